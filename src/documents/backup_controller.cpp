#include "documents/backup_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "core/url_opener.h"
#include "documents/backup_view.h"
#include "documents/writing_session.h"
#include "settings/settings_model.h"

#include <QDir>
#include <QUrl>

namespace {

QString backupProblemStatus(const BackupResult &problem)
{
    return QStringLiteral("自动备份失败：") + problem.error;
}

QString backupProblemMessage(const QString &folder, const BackupResult &problem)
{
    return QStringLiteral("自动备份没能写入备份文件夹“%1”。\r\n原因：%2\r\n"
                          "正在书写的文本还在编辑框里，可以继续书写，请记得保存；这次书写中再出错将不再提示。")
        .arg(QDir::toNativeSeparators(folder), problem.error);
}

}  // namespace

BackupController::BackupController(AppContext &context, const WritingSession &session, const SettingsModel &choices,
                                   BackupView &view)
    : session_(session)
    , choices_(choices)
    , view_(view)
    , urls_(context.urls)
    , prompter_(context.prompter)
    , clock_(context.clock)
    , backup_(context.paths.programDir, view)
{
    // The title, the mode and the farewell line change before the editor's text does: the text
    // the backup is due for is still there to be written under its own title.
    connect(&session_, &WritingSession::titleChanged, this, &BackupController::writeNow);
    connect(&session_, &WritingSession::farewellStarting, this, &BackupController::writeNow);
    // Whatever comes after the end of a session (a dropped document brings its text before
    // writing mode begins) is the next session's, whose first backup of a title keeps the text
    // the last one left there.
    connect(&session_, &WritingSession::modeChanged, this, [this](SessionMode mode) {
        if (mode == SessionMode::Idle)
            backup_.beginSession();
        else
            backup_.writeNow();
    });
    // The backup is written on a thread of its own; what went wrong is shown on this one.
    connect(&backup_.copy(), &BackupCopy::problemFound, this, &BackupController::showProblem, Qt::QueuedConnection);
}

void BackupController::noteTextChanged()
{
    // The farewell text is not the writer's: the backup keeps the document just saved or cleared.
    if (!choices_.choices().autoBackup || session_.showingFarewell())
        return;
    BackupSubject subject{session_.title(), clock_.now(), std::nullopt};
    if (session_.openedFormat().encrypted)
        subject.documentKey = session_.documentKey();
    if (session_.openedFormat().sealed)
        subject.sealingKey = session_.sealingKey();
    backup_.noteChange(std::move(subject));
}

BackupResult BackupController::flush()
{
    return backup_.flush();
}

bool BackupController::keepsTextNow()
{
    return choices_.choices().autoBackup && flush().ok();
}

void BackupController::writeNow()
{
    backup_.writeNow();
}

bool BackupController::openBackupFolder()
{
    const bool made = copy().ensureBackupFolder();
    return urls_.open(QUrl::fromLocalFile(copy().backupFolderPath())) && made;
}

void BackupController::showProblem()
{
    const std::optional<BackupResult> problem = copy().takeProblem();
    if (!problem)
        return;
    view_.showBackupProblem(backupProblemStatus(*problem));
    prompter_.inform(kProgramCaption, backupProblemMessage(copy().backupFolderPath(), *problem));
}
