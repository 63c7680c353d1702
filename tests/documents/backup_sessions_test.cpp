/*
 * Tests the backup controller across writing sessions, with the application's wiring rebuilt in
 * BackupRun: a WritingRig drives the writing controllers on fake views, each change of the
 * editor's text is copied into the statistics and backup views, and the statistics controller's
 * textChanged signal reaches the backup controller. Each test starts, opens or drops documents
 * through the rig, types one character at a time, then flushes the backup and compares every file
 * of the backup folder. The checks are that a new session under a title keeps the previous
 * session's text in one generation, that a .qmf is backed up encrypted under its key with
 * owner-only permissions while other documents are backed up plain, and that a failing backup is
 * reported once per session while writing and counting go on. BackupObstacle sets up one kind of
 * failure for as long as it lives.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/backup_controller.h"
#include "documents/document_key.h"
#include "documents/text_cipher.h"
#include "documents/writing_rig.h"
#include "points/points_total.h"
#include "statistics/statistics_controller.h"
#include "support/fake_views.h"
#include "support/full_disk.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>

#include <unistd.h>

namespace {

// One run of the program with the backup switched on: the writing controllers on fake views, the
// statistics controller seeing every change of the editor's text and the backup controller told
// of each, as the application wires them.
class BackupRun {
public:
    // Switches automatic backup on before any session starts, so the first change is already
    // backed up.
    BackupRun()
    {
        SettingsChoices choices = rig.choices.choices();
        choices.autoBackup = true;
        rig.choices.setChoices(choices);
        // Changes the rig makes itself, not only typed ones, also reach both controllers through
        // changed().
        rig.view.onTextChanged = [this] { changed(); };
        // Mirrors the application: the backup controller learns of a change only through the
        // statistics controller's signal, so updateStatistics in changed() is what triggers a
        // backup.
        QObject::connect(&statistics, &StatisticsController::textChanged, &backupController,
                         &BackupController::noteTextChanged);
    }
    // The writer types, one character at a time.
    void type(const QString &text)
    {
        // Each character is its own change: the rig types it, then changed() runs once, so typing
        // n characters notifies the controllers n times.
        for (QChar c : text) {
            rig.type(QString(c));
            changed();
        }
    }
    BackupCopy &backup() { return backupController.copy(); }
    QDir backupFolder() { return QDir(backup().backupFolderPath()); }
    // Every file of the backup folder by name, once every scheduled write is done.
    std::map<QString, QByteArray> backupFiles()
    {
        // Flushing first waits for every write scheduled so far, so the listing below shows all of
        // them and no half-written state.
        backupController.flush();
        std::map<QString, QByteArray> files;
        for (const QString &name : backupFolder().entryList(QDir::Files))
            files[name] = readWholeFile(backupFolder().filePath(name)).value_or("<unreadable>");
        return files;
    }

    // Declared first: members are built in declaration order, and points, backupController and
    // statistics take parts of rig, so rig must exist before them.
    WritingRig rig;
    PointsTotal points{rig.prompter()};
    FakeStatisticsView view;
    FakeBackupView backupView;
    BackupController backupController{rig.ctx.context(), rig.session, rig.choices, backupView};
    StatisticsController statistics{rig.ctx.context(), rig.session, points, view};

private:
    // Copies the editor's text into both fake views before updating statistics, because the backup
    // controller reads backupView.text when textChanged reaches it during updateStatistics.
    void changed()
    {
        view.text = rig.view.text;
        backupView.text = rig.view.text;
        statistics.updateStatistics();
    }
};

}  // namespace

// A run killed after writing leaves a backup under the title; a new run that starts that title in
// any of three ways must keep that text as a generation instead of overwriting it.
TEST(BackupSessions, StartingAgainUnderTheSameTitleKeepsTheLastRunsText)
{
    const QString title = QStringLiteral("第三章");
    const QByteArray document = GbkCodec::encode(QStringLiteral("第三章\r\n存档的旧稿"));
    const QByteArray rightKey = documentKey(GbkCodec::encode(QStringLiteral("对")));
    enum class Start { StartButton, DropDocument, OpenQmfWithWrongPassword };
    const struct {
        const char *name;
        Start start;
    } cases[] = {
        {"the start button with the same title", Start::StartButton},
        {"a dropped document of that name", Start::DropDocument},
        {"a .qmf of that name with a wrong password", Start::OpenQmfWithWrongPassword},
    };
    // The last run lives in its own scope so all of its objects are destroyed before the new run
    // is built, as after a killed program.
    for (const auto &c : cases) {
        const bool encrypted = c.start == Start::OpenQmfWithWrongPassword;
        const QString backupName = encrypted ? QStringLiteral("第三章.qmf") : QStringLiteral("第三章.txt");
        // The last run wrote under the title (in the encrypted document, for the .qmf) and was
        // killed; its backup stays as it was.
        QByteArray lastRunText;
        {
            BackupRun lastRun;
            if (encrypted) {
                lastRun.rig.put(QStringLiteral("第三章.qmf"), encryptText(document, rightKey));
                lastRun.rig.openByMenu(QStringLiteral("第三章.qmf"), {QStringLiteral("对")});
            } else {
                lastRun.rig.startNew(title, QString());
            }
            lastRun.type(QStringLiteral("写到半夜的一段"));
            lastRunText = lastRun.backupFiles().at(backupName);
        }
        // The .qmf case's backup is encrypted under the right key, so it is decrypted before its
        // tail is checked.
        const QByteArray lastRunPlain = encrypted ? decryptText(lastRunText, rightKey) : lastRunText;
        ASSERT_TRUE(lastRunPlain.endsWith(GbkCodec::encode(QStringLiteral("写到半夜的一段")))) << c.name;

        BackupRun run;
        // Places the last run's backup byte for byte in the new run's backup folder, where the new
        // session will find it.
        ASSERT_TRUE(run.backupFolder().mkpath(QStringLiteral(".")));
        ASSERT_TRUE(writeFileAtomically(run.backupFolder().filePath(backupName), lastRunText).ok);
        switch (c.start) {
        case Start::StartButton:
            run.rig.startNew(title, QString());
            break;
        case Start::DropDocument:
            run.rig.put(QStringLiteral("第三章.txt"), document);
            run.rig.drop({QStringLiteral("第三章.txt")});
            break;
        case Start::OpenQmfWithWrongPassword:
            run.rig.put(QStringLiteral("第三章.qmf"), encryptText(document, rightKey));
            // The wrong password still has to end in a writing session (checked below), under the
            // title whose .qmf backup already exists.
            run.rig.openByMenu(QStringLiteral("第三章.qmf"), {QStringLiteral("错")});
            break;
        }
        ASSERT_TRUE(run.rig.writing()) << c.name;
        run.type(QStringLiteral("新写的句子"));

        // Three checks follow: the current backup now holds the new session, some file still holds
        // the last run's bytes unchanged, and exactly one file name starts with the title and the
        // generation's time stamp, because the generation is made when the session starts and not
        // on each keystroke.
        const std::map<QString, QByteArray> files = run.backupFiles();
        EXPECT_NE(files.at(backupName), lastRunText) << c.name << ": the new session is backed up";
        int generations = 0;
        bool lastRunTextKept = false;
        for (const auto &[name, bytes] : files) {
            if (name.startsWith(QStringLiteral("第三章 2026-12-11 09.05")))
                ++generations;
            lastRunTextKept = lastRunTextKept || bytes == lastRunText;
        }
        EXPECT_TRUE(lastRunTextKept) << c.name;
        EXPECT_EQ(generations, 1) << c.name << ": one generation for the new session, none per keystroke";
    }
}

// Two sessions of the same title in one run: clearing ends the first, and the second must move the
// first session's text into a generation.
TEST(BackupSessions, EachNewSessionOfATitleKeepsThePreviousOnesText)
{
    BackupRun run;
    const QString title = QStringLiteral("笔记");
    run.rig.startNew(title, QString());
    run.type(QStringLiteral("第一次"));
    // Two scripted answers for the prompts that clearing the editor may show.
    run.rig.prompter().script(PromptAnswer::Ok);
    run.rig.prompter().script(PromptAnswer::Ok);
    run.rig.writingMode.clearEditing();
    run.rig.startNew(title, QString());
    run.type(QStringLiteral("第二次"));

    const std::map<QString, QByteArray> files = run.backupFiles();
    // Backups are GBK with a CRLF after the title line; the map must hold exactly these two files,
    // with no second generation and no leftovers.
    const std::map<QString, QByteArray> expected = {
        {QStringLiteral("笔记.txt"), GbkCodec::encode(QStringLiteral("笔记\r\n第二次"))},
        {QStringLiteral("笔记 2026-12-11 09.05.txt"), GbkCodec::encode(QStringLiteral("笔记\r\n第一次"))},
    };
    EXPECT_EQ(files, expected);
}

// The kind of backup follows how the current session began, not whatever document came before it.
TEST(BackupSessions, AnEncryptedDocumentIsBackedUpEncryptedWithItsKeyAndAPlainOnePlain)
{
    const QByteArray key = documentKey(GbkCodec::encode(QStringLiteral("芝麻")));
    const QByteArray stored = GbkCodec::encode(QStringLiteral("稿\r\n旧"));
    enum class Start { NewDocument, OpenedText, OpenedQmf, DroppedQmf, NewDocumentAfterAQmf };
    const struct {
        const char *name;
        Start start;
        bool encrypted;
    } cases[] = {
        {"a new document", Start::NewDocument, false},
        {"an opened .txt", Start::OpenedText, false},
        {"an opened .qmf", Start::OpenedQmf, true},
        {"a dropped .qmf", Start::DroppedQmf, true},
        {"a new document after a .qmf was written", Start::NewDocumentAfterAQmf, false},
    };
    for (const auto &c : cases) {
        BackupRun run;
        // Both files are put in place in every case, so each case differs only in how it starts.
        run.rig.put(QStringLiteral("稿.txt"), stored);
        run.rig.put(QStringLiteral("稿.qmf"), encryptText(stored, key));
        switch (c.start) {
        case Start::NewDocument:
            run.rig.startNew(QStringLiteral("稿"), QString());
            break;
        case Start::OpenedText:
            run.rig.openByMenu(QStringLiteral("稿.txt"));
            break;
        case Start::OpenedQmf:
            run.rig.openByMenu(QStringLiteral("稿.qmf"), {QStringLiteral("芝麻")});
            break;
        case Start::DroppedQmf:
            run.rig.prompter().script(QStringLiteral("芝麻"));
            run.rig.drop({QStringLiteral("稿.qmf")});
            break;
        case Start::NewDocumentAfterAQmf:
            run.rig.openByMenu(QStringLiteral("稿.qmf"), {QStringLiteral("芝麻")});
            run.rig.prompter().script(PromptAnswer::Ok);
            run.rig.prompter().script(PromptAnswer::Ok);
            run.rig.writingMode.clearEditing();
            // Not a trace of the cleared document is left.
            run.backupController.flush();
            ASSERT_TRUE(QFile::remove(run.backup().backupFilePath(QStringLiteral("稿"), BackupKind::Encrypted)));
            run.rig.startNew(QStringLiteral("稿"), QString());
            break;
        }
        ASSERT_TRUE(run.rig.writing()) << c.name;
        run.type(QStringLiteral("字"));

        const std::map<QString, QByteArray> files = run.backupFiles();
        // Exactly one file: a plain session writes no encrypted copy, and the reverse.
        ASSERT_EQ(files.size(), 1u) << c.name;
        const auto &[name, bytes] = *files.begin();
        const QString path = run.backupFolder().filePath(name);
        // New documents begin with just the title line; opened ones keep their stored text, so the
        // typed character follows it.
        const QByteArray text = GbkCodec::encode(c.start == Start::NewDocument || c.start == Start::NewDocumentAfterAQmf
                                                     ? QStringLiteral("稿\r\n字")
                                                     : QStringLiteral("稿\r\n旧字"));
        if (c.encrypted) {
            EXPECT_EQ(name, QStringLiteral("稿.qmf")) << c.name;
            EXPECT_EQ(bytes, encryptText(text, key)) << c.name;
            // Masking out Qt's current-user bits, which mirror the owner's for a file the test
            // owns, leaves the requirement of exactly owner read and write: no group, other or
            // execute bits.
            EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                << c.name;
        } else {
            EXPECT_EQ(name, QStringLiteral("稿.txt")) << c.name;
            EXPECT_EQ(bytes, text) << c.name;
        }
    }
}

namespace {

// Makes the program's backups fail in one way while it lives.
class BackupObstacle {
public:
    // One kind of failure per obstacle: a regular file where the backup folder should be, a full
    // disk, or a folder without write permission.
    enum class Kind { FileInPlaceOfTheFolder, DiskFull, ReadOnlyFolder };

    // The obstacle is set up before the session starts; the disk-full case holds its FullDisk in
    // fullDisk_ for as long as the obstacle exists.
    BackupObstacle(Kind kind, const QString &folder)
        : kind_(kind)
        , folder_(folder)
    {
        switch (kind_) {
        case Kind::FileInPlaceOfTheFolder:
            EXPECT_TRUE(writeFileAtomically(folder_, "挡路的文件").ok);
            break;
        case Kind::DiskFull:
            fullDisk_.emplace();
            break;
        case Kind::ReadOnlyFolder:
            EXPECT_TRUE(QDir().mkpath(folder_));
            EXPECT_TRUE(QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            break;
        }
    }
    // Only the read-only folder is undone here, giving back write permission so later backups can
    // succeed; the file standing in place of the folder is left where it is.
    ~BackupObstacle()
    {
        if (kind_ == Kind::ReadOnlyFolder) {
            QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    // Not copyable: a copy would undo the same obstacle again when it is destroyed.
    BackupObstacle(const BackupObstacle &) = delete;
    BackupObstacle &operator=(const BackupObstacle &) = delete;

private:
    Kind kind_;
    QString folder_;
    std::optional<FullDisk> fullDisk_;
};

}  // namespace

// For each obstacle, the first failing write in a session raises one message and sets the view's
// problem text; later failures in that session stay quiet, and a new session is told again.
TEST(BackupSessions, AFailingBackupIsToldOnceASessionAndWritingGoesOn)
{
    const struct {
        const char *name;
        BackupObstacle::Kind kind;
        QString reason;  // empty: the system's own words, whatever they are
    } cases[] = {
        {"a file named 备份", BackupObstacle::Kind::FileInPlaceOfTheFolder, QStringLiteral("“备份”是一个文件，不是文件夹")},
        {"no room on the disk", BackupObstacle::Kind::DiskFull, {}},
        {"a read-only folder", BackupObstacle::Kind::ReadOnlyFolder, {}},
    };
    for (const auto &c : cases) {
        // The superuser ignores file permissions, so a read-only folder would not make the write
        // fail and the case would check nothing.
        if (c.kind == BackupObstacle::Kind::ReadOnlyFolder && geteuid() == 0) {
            std::cout << "skipped \"" << c.name << "\": permissions do not stop the superuser\n";
            continue;
        }
        BackupRun run;
        const QString folder = run.backup().backupFolderPath();
        // Counts every message that starts with the failure text, not only the last one, so a
        // repeated message is noticed.
        const auto problemMessages = [&run] {
            int found = 0;
            for (const QString &text : run.rig.prompter().texts())
                found += text.startsWith(QStringLiteral("自动备份没能写入备份文件夹")) ? 1 : 0;
            return found;
        };
        // What the controller learns once the writer has tried.
        const auto settle = [&run] {
            run.backupController.flush();
            QCoreApplication::processEvents();
        };
        {
            // The obstacle's scope ends before the final typing, so the last check runs with the
            // way clear again.
            const BackupObstacle obstacle(c.kind, folder);
            run.rig.startNew(QStringLiteral("稿"), QString());
            run.type(QStringLiteral("一二三"));
            settle();
            ASSERT_EQ(problemMessages(), 1) << c.name;
            const ScriptedPrompter::Record &told = run.rig.prompter().last();
            EXPECT_EQ(told.caption, QStringLiteral("Penmoor")) << c.name;
            EXPECT_TRUE(told.text.contains(QStringLiteral("“") + QDir::toNativeSeparators(folder) + QStringLiteral("”")))
                << c.name << ": " << told.text.toStdString();
            EXPECT_TRUE(run.backupView.backupProblem.startsWith(QStringLiteral("自动备份失败："))) << c.name;
            // The reason is whatever follows the prefix; for the disk and permission cases it is
            // the system's message, so only its presence is checked.
            const QString reason = run.backupView.backupProblem.mid(QStringLiteral("自动备份失败：").size());
            EXPECT_FALSE(reason.isEmpty()) << c.name;
            if (!c.reason.isEmpty()) {
                EXPECT_EQ(reason, c.reason) << c.name;
            }
            EXPECT_TRUE(told.text.contains(QStringLiteral("原因：") + reason)) << c.name;

            // Writing goes on, counted as ever, and the session says nothing more.
            run.type(QStringLiteral("四五"));
            settle();
            EXPECT_TRUE(run.rig.writing()) << c.name;
            // The word count is unaffected by the failing backup.
            EXPECT_EQ(run.view.countStatus, QStringLiteral("当前字数：  6")) << c.name;
            EXPECT_EQ(problemMessages(), 1) << c.name;

            // A new session is told again.
            run.rig.prompter().script(PromptAnswer::Ok);
            run.rig.prompter().script(PromptAnswer::Ok);
            run.rig.writingMode.clearEditing();
            run.rig.startNew(QStringLiteral("稿"), QString());
            run.type(QStringLiteral("六"));
            settle();
            EXPECT_EQ(problemMessages(), 2) << c.name;
        }
        // Once the way is clear the next change is backed up.
        run.type(QStringLiteral("七"));
        if (c.kind == BackupObstacle::Kind::FileInPlaceOfTheFolder) {
            continue;  // the file is still there: nothing can be written until the writer moves it
        }
        // operator[] gives an empty array for a missing file, so a backup that was never written
        // fails this comparison instead of throwing; only the second session's text is expected,
        // with the title line.
        EXPECT_EQ(run.backupFiles()[QStringLiteral("稿.txt")], GbkCodec::encode(QStringLiteral("稿\r\n六七"))) << c.name;
    }
}
