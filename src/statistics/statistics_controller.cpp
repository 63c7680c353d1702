#include "statistics/statistics_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "core/url_opener.h"
#include "documents/writing_session.h"
#include "points/points_total.h"
#include "settings/settings_model.h"
#include "statistics/statistics_view.h"

#include <QDir>
#include <QUrl>

StatisticsController::StatisticsController(AppContext &context, const WritingSession &session,
                                           const SettingsModel &choices, const PointsTotal &points,
                                           StatisticsView &view)
    : session_(session)
    , choices_(choices)
    , points_(points)
    , view_(view)
    , urls_(context.urls)
    , prompter_(context.prompter)
    , clock_(context.clock)
    , handler_(context.paths, context.clock)
    , backup_(context.paths.programDir, [&view] { return view.editorText(); })
{
    // The title, the mode and the farewell line change before the editor's text does: the text
    // the backup is due for is still there to be written under its own title.
    connect(&session_, &WritingSession::titleChanged, this, &StatisticsController::writeBackupNow);
    connect(&session_, &WritingSession::farewellStarting, this, &StatisticsController::writeBackupNow);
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
    connect(&backup_.copy(), &BackupCopy::problemFound, this, &StatisticsController::showBackupProblem,
            Qt::QueuedConnection);
}

void StatisticsController::updateStatistics()
{
    TextChange change;
    change.figures = view_.editorFigures();
    change.pointsTotal = points_.value();
    change.autoBackup = choices_.choices().autoBackup;
    change.farewellText = session_.showingFarewell();
    change.documentOpened = session_.documentOpened();
    const TextChangeOutcome outcome = handler_.handle(change);
    if (outcome.backupDue) {
        BackupSubject subject{session_.title(), clock_.now(), std::nullopt};
        if (session_.openedFormat().encrypted)
            subject.documentKey = session_.documentKey();
        if (session_.openedFormat().sealed)
            subject.sealingKey = session_.sealingKey();
        backup_.noteChange(std::move(subject));
    }
    view_.showCountStatus(outcome.statusText);
    QString windowText = outcome.windowText;
    windowText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    view_.showDetailedCounts(windowText);
}

BackupResult StatisticsController::flushBackup()
{
    return backup_.flush();
}

void StatisticsController::writeBackupNow()
{
    backup_.writeNow();
}

void StatisticsController::openBackupFolder()
{
    backup().ensureBackupFolder();
    urls_.open(QUrl::fromLocalFile(backup().backupFolderPath()));
}

void StatisticsController::showBackupProblem()
{
    const std::optional<BackupResult> problem = backup().takeProblem();
    if (!problem)
        return;
    view_.showBackupProblem(backupProblemStatus(*problem));
    prompter_.inform(kProgramCaption, backupProblemMessage(backup().backupFolderPath(), *problem));
}

QString StatisticsController::backupProblemStatus(const BackupResult &problem)
{
    return QStringLiteral("自动备份失败：") + problem.error;
}

QString StatisticsController::backupProblemMessage(const QString &folder, const BackupResult &problem)
{
    return QStringLiteral("自动备份没能写入备份文件夹“%1”。\r\n原因：%2\r\n"
                          "正在书写的文本还在编辑框里，可以继续书写，请记得保存；这次书写中再出错将不再提示。")
        .arg(QDir::toNativeSeparators(folder), problem.error);
}
