#include "app/app_harness.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/backup_controller.h"
#include "documents/backup_copy.h"
#include "documents/recovery_messages.h"
#include "documents/session_record.h"
#include "documents/writing_mode.h"
#include "support/main_window_controls.h"
#include "support/plain_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

// The offer of a backup at the start of writing, through the real window: a run that died while
// writing leaves its backup and its session record, and the next run, started again on the same
// file or on nothing, asks before anything of the backup reaches the editor.

namespace {

using Kind = ScriptedPrompter::Kind;
using Choice = ScriptedPrompter::Choice;

const QString kTitle = QStringLiteral("第三章");
const QString kSaved = QStringLiteral("第三章\n雨夜。\n");
const QString kTyped = QStringLiteral("第三章\n雨夜。\n她推开门，风灌进来。");

QByteArray systemBytes(const QString &text)
{
    return GbkCodec::encode(QString(text).replace(u'\n', QStringLiteral("\r\n")));
}

// The program folder as a run killed while writing leaves it: the file as last saved, written
// an hour before the backup, and the backup holding what was typed since.
class KilledRun {
public:
    explicit KilledRun(TestContext &ctx, const QString &backupText = kTyped)
        : ctx_(ctx)
    {
        QDir(ctx.programDir()).mkpath(BackupCopy::kFolderName);
        filePath = ctx.programFile(kTitle + QStringLiteral(".txt"));
        writePlainFile(filePath, systemBytes(kSaved));
        setTime(filePath, QDateTime::currentDateTime().addSecs(-3600));
        writePlainFile(backupPath(kTitle), systemBytes(backupText));
        SessionRecord(ctx.programDir()).write(RecordedSession{kTitle, filePath, BackupKind::PlainText});
    }
    QString backupPath(const QString &title) const
    {
        return QDir(ctx_.programFile(BackupCopy::kFolderName)).filePath(BackupCopy::fileNameFor(title));
    }
    static void setTime(const QString &path, const QDateTime &time)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    QString filePath;

private:
    TestContext &ctx_;
};

std::vector<ScriptedPrompter::Record> offersIn(const ScriptedPrompter &prompter)
{
    std::vector<ScriptedPrompter::Record> offers;
    for (const auto &record : prompter.records()) {
        if (record.kind == Kind::Choice)
            offers.push_back(record);
    }
    return offers;
}

void undo(QPlainTextEdit *editor)
{
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
}

bool markedUnsaved(MainWindow &window)
{
    return ui(window).titleBar->text().startsWith(u'*');
}

}  // namespace

// Started again on the same file: "恢复" (Enter) puts the backup's text in as one edit, the file
// untouched and the text marked unsaved; one Ctrl+Z gives the file's text back.
TEST(RecoveryAtStart, RestoringTheBackupOfTheFileNamedAgainIsOneUndoableEdit)
{
    TestContext ctx;
    KilledRun killed(ctx);
    ctx.prompter().script(Choice{RecoveryMessages::kRestore});
    AppHarness run(ctx, killed.filePath);
    run.start();

    const auto offers = offersIn(ctx.prompter());
    ASSERT_EQ(offers.size(), 1u);
    const ChoiceRequest &offer = offers[0].choice;
    EXPECT_EQ(offer.caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(offer.choices, (QStringList{QStringLiteral("恢复"), QStringLiteral("不恢复")}));
    EXPECT_EQ(offer.defaultChoice, 0);
    EXPECT_EQ(offer.escapeChoice, 1);
    EXPECT_TRUE(offer.text.contains(kTitle));
    EXPECT_TRUE(offer.text.contains(QStringLiteral("字节")));
    EXPECT_TRUE(offer.preview.endsWith(QStringLiteral("风灌进来。")));

    QPlainTextEdit *editor = ui(run.window()).editor;
    EXPECT_EQ(editor->toPlainText(), kTyped);
    EXPECT_EQ(ui(run.window()).titleField->text(), kTitle);
    EXPECT_TRUE(markedUnsaved(run.window()));
    EXPECT_EQ(readPlainFile(killed.filePath), systemBytes(kSaved));

    undo(editor);
    EXPECT_EQ(editor->toPlainText(), kSaved);
    EXPECT_FALSE(markedUnsaved(run.window()));
    EXPECT_EQ(readPlainFile(killed.filePath), systemBytes(kSaved));
}

// "不恢复" (Esc): the file's text is what is written, the file and the backup stay as they were;
// the backup written next keeps the declined text as a generation beside it.
TEST(RecoveryAtStart, DecliningLeavesTheFileAndKeepsTheBackupAsAGeneration)
{
    TestContext ctx;
    KilledRun killed(ctx);
    ctx.prompter().script(Choice{RecoveryMessages::kKeepBackup});
    AppHarness run(ctx, killed.filePath);
    run.start();
    ASSERT_EQ(offersIn(ctx.prompter()).size(), 1u);

    QPlainTextEdit *editor = ui(run.window()).editor;
    EXPECT_EQ(editor->toPlainText(), kSaved);
    EXPECT_FALSE(markedUnsaved(run.window()));
    EXPECT_EQ(readPlainFile(killed.filePath), systemBytes(kSaved));

    editor->moveCursor(QTextCursor::End);
    typeText(editor, QStringLiteral("另起一段"));
    run.app->backupController().flush();
    EXPECT_EQ(readPlainFile(killed.backupPath(kTitle)), systemBytes(kSaved + QStringLiteral("另起一段")));
    const QStringList generations = run.app->backupController().copy().generationsOf(BackupCopy::fileNameFor(kTitle));
    ASSERT_EQ(generations.size(), 1);
    EXPECT_EQ(readPlainFile(QDir(ctx.programFile(BackupCopy::kFolderName)).filePath(generations[0])), systemBytes(kTyped));
    EXPECT_EQ(readPlainFile(killed.filePath), systemBytes(kSaved));
}

// Nothing is offered that the writer would see anyway, or that is older than the file; and the
// same rules hold for a document opened later through the open command, without any record.
TEST(RecoveryAtStart, NothingIsAskedForABackupEqualToTheFileOrOlderThanIt)
{
    enum class Arrives { CommandLine, OpenCommand };
    struct Case {
        const char *name;
        QString backupText;
        bool backupOlder;
    } cases[] = {
        {"the backup holds the file's text", kSaved, false},
        {"the file was saved after the backup", kTyped, true},
    };
    for (const Case &c : cases) {
        for (const Arrives arrives : {Arrives::CommandLine, Arrives::OpenCommand}) {
            TestContext ctx;
            KilledRun killed(ctx, c.backupText);
            if (c.backupOlder)
                KilledRun::setTime(killed.filePath, QDateTime::currentDateTime().addSecs(3600));
            if (arrives == Arrives::OpenCommand)
                SessionRecord(ctx.programDir()).remove();
            AppHarness run(ctx, arrives == Arrives::CommandLine ? std::optional(killed.filePath) : std::nullopt);
            run.start();
            if (arrives == Arrives::OpenCommand) {
                ctx.prompter().script(killed.filePath);
                menuItem(run.window(), QStringLiteral("打开文件"))->trigger();
            }
            EXPECT_TRUE(offersIn(ctx.prompter()).empty()) << c.name;
            EXPECT_EQ(ui(run.window()).editor->toPlainText(), kSaved) << c.name;
        }
    }
}

// Opened through the open command, with no record of the last run: the backup newer than the file
// and differing from it is offered all the same.
TEST(RecoveryAtOpening, TheOpenCommandOffersANewerDifferingBackup)
{
    TestContext ctx;
    KilledRun killed(ctx);
    SessionRecord(ctx.programDir()).remove();
    AppHarness run(ctx);
    run.start();
    EXPECT_TRUE(offersIn(ctx.prompter()).empty());
    ctx.prompter().script(killed.filePath);
    ctx.prompter().script(Choice{RecoveryMessages::kRestore});
    menuItem(run.window(), QStringLiteral("打开文件"))->trigger();
    ASSERT_EQ(offersIn(ctx.prompter()).size(), 1u);
    EXPECT_EQ(ui(run.window()).editor->toPlainText(), kTyped);
    undo(ui(run.window()).editor);
    EXPECT_EQ(ui(run.window()).editor->toPlainText(), kSaved);
}

// A temporary text has no file: a run that dies while writing one leaves its title in the record,
// and the next start, with nothing named, offers its backup; "恢复" goes on writing under that
// title, one Ctrl+Z away from its bare title line.
TEST(RecoveryAtStart, ATemporaryTextKilledWhileWrittenIsOfferedAtTheNextStart)
{
    TestContext ctx;
    QString title;
    {
        AppHarness first(ctx);
        first.start();
        menuItem(first.window(), QStringLiteral("新建临时文本"))->trigger();
        title = ui(first.window()).titleField->text();
        QPlainTextEdit *editor = ui(first.window()).editor;
        editor->moveCursor(QTextCursor::End);
        typeText(editor, QStringLiteral("半夜想到的一句话"));
        first.app->backupController().flush();
        const auto recorded = SessionRecord(ctx.programDir()).read();
        ASSERT_TRUE(recorded);
        EXPECT_EQ(recorded->title, title);
        EXPECT_TRUE(recorded->filePath.isEmpty());
        // Gone without its shut-down, as a killed process goes.
    }
    const QString written = title + QStringLiteral("\n半夜想到的一句话");
    for (const QString &answer : {RecoveryMessages::kKeepBackup, RecoveryMessages::kRestore}) {
        // The record of the dead run is read once: declined, it is not asked again.
        if (answer == RecoveryMessages::kRestore)
            SessionRecord(ctx.programDir()).write(RecordedSession{title, QString(), BackupKind::PlainText});
        ctx.prompter().clear();
        ctx.prompter().script(Choice{answer});
        AppHarness next(ctx);
        next.start();
        const auto offers = offersIn(ctx.prompter());
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_TRUE(offers[0].choice.text.contains(title));
        EXPECT_FALSE(offers[0].choice.text.contains(QStringLiteral("文件：")));
        QPlainTextEdit *editor = ui(next.window()).editor;
        if (answer == RecoveryMessages::kKeepBackup) {
            EXPECT_FALSE(editor->isEnabled());
            EXPECT_EQ(editor->toPlainText(), WritingMode::welcomeText());
            EXPECT_FALSE(SessionRecord(ctx.programDir()).read());
            continue;
        }
        EXPECT_TRUE(editor->isEnabled());
        EXPECT_EQ(ui(next.window()).titleField->text(), title);
        EXPECT_EQ(editor->toPlainText(), written);
        EXPECT_TRUE(markedUnsaved(next.window()));
        undo(editor);
        EXPECT_EQ(editor->toPlainText(), WritingMode::titleLine(title));
    }
}

// Writing that ends as the writer chose leaves nothing unfinished: the record goes with it, and
// the next start asks nothing.
TEST(RecoveryAtStart, ATextClearedOrQuitWithoutSavingIsNotOfferedAgain)
{
    TestContext ctx;
    {
        AppHarness first(ctx);
        first.start();
        menuItem(first.window(), QStringLiteral("新建临时文本"))->trigger();
        EXPECT_TRUE(QFileInfo::exists(SessionRecord(ctx.programDir()).path()));
        typeText(ui(first.window()).editor, QStringLiteral("不要了"));
        ctx.prompter().script(Choice{DocumentMessages::kQuitUnsaved});
        first.app->requestExit();
        ASSERT_TRUE(first.exitCode);
        EXPECT_FALSE(QFileInfo::exists(SessionRecord(ctx.programDir()).path()));
    }
    ctx.prompter().clear();
    AppHarness next(ctx);
    next.start();
    EXPECT_TRUE(offersIn(ctx.prompter()).empty());
    EXPECT_FALSE(ui(next.window()).editor->isEnabled());
}

// A run the system ended (a termination signal) while the text was unsaved is unfinished too.
TEST(RecoveryAtStart, ATextTheSystemEndedIsOfferedAtTheNextStart)
{
    TestContext ctx;
    QString title;
    {
        AppHarness first(ctx);
        first.start();
        ui(first.window()).titleField->setText(QStringLiteral("夜稿"));
        QTest::mouseClick(ui(first.window()).startButton, Qt::LeftButton);
        typeText(ui(first.window()).editor, QStringLiteral("写到一半"));
        first.app->terminate();
        ASSERT_TRUE(first.exitCode);
    }
    ctx.prompter().clear();
    ctx.prompter().script(Choice{RecoveryMessages::kRestore});
    AppHarness next(ctx);
    next.start();
    ASSERT_EQ(offersIn(ctx.prompter()).size(), 1u);
    EXPECT_EQ(ui(next.window()).editor->toPlainText(), QStringLiteral("夜稿\n写到一半"));
}
