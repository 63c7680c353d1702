/*
 * Drives the real main window through AppHarness to check that editor changes, clicks and timer
 * ticks reach the status bar, the word-count window and the backup window. Each StatisticsTest
 * case gets a started harness with the prompter emptied. The two tool cases compare the word-count
 * window's text with what the PENMOOR_TOOL stats command prints for the same file. The
 * backup-failure case builds its own context, because the settings and the blocking file must
 * exist before the harness starts.
 */
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "documents/backup_window.h"
#include "settings/settings_page.h"
#include "statistics/word_count_window.h"
#include "support/main_window_controls.h"
#include "support/widget_lookup.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class StatisticsTest : public ::testing::Test {
protected:
    // Starting comes before clearing, so anything the prompter held from startup is dropped and
    // later record checks see only this test's prompts.
    void SetUp() override
    {
        run.start();
        ctx.prompter().clear();
    }
    MainWindow &w() { return run.window(); }

    // ctx must stay declared before run: members are built in declaration order, and run is
    // constructed from a reference to ctx.
    TestContext ctx;
    AppHarness run{ctx};
};

}  // namespace

// The figures, the backup, the daily marks and the writing time are the statistics logic tests';
// here the real editor's changes reach them and the real windows show them.

TEST_F(StatisticsTest, EveryChangeOfTheEditorUpdatesTheStatusBarAndTheWordCountWindow)
{
    // Before writing starts, the field shows its label with no number.
    EXPECT_EQ(ui(w()).statusFields[0]->text(), QStringLiteral("当前字数"));
    ui(w()).titleField->setText(QStringLiteral("中"));
    QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
    EXPECT_EQ(ui(w()).statusFields[0]->text(), QStringLiteral("当前字数：  1"));
    // Moving to the end makes the typed text append after what the start button put in the editor.
    ui(w()).editor->moveCursor(QTextCursor::End);
    typeText(ui(w()).editor, QStringLiteral("，文abc"));
    EXPECT_EQ(ui(w()).statusFields[0]->text(), QStringLiteral("当前字数：  4"));
    // The hidden word-count window shows the latest counts once it is shown, and follows while shown.
    QPlainTextEdit *counts = run.app->wordCountWindow().counts;
    EXPECT_EQ(counts->toPlainText(), WordCountWindow::kInitialText);
    // Pressing the second status field is what opens the word-count window.
    QTest::mousePress(ui(w()).statusFields[1], Qt::LeftButton);
    ASSERT_TRUE(run.app->wordCountWindow().isVisible());
    // Only the first lines are compared, so the rest of the report can change without breaking
    // this check.
    EXPECT_TRUE(counts->toPlainText().startsWith(QStringLiteral("字数统计\n汉字数量：3\n")));
    typeText(ui(w()).editor, QStringLiteral("字"));
    EXPECT_TRUE(counts->toPlainText().startsWith(QStringLiteral("字数统计\n汉字数量：4\n")));
}

TEST_F(StatisticsTest, TheRecoveryButtonShowsTheBackupsWhoseWindowOpensTheBackupFolder)
{
    // A reference, so it shows opens that happen later in the test.
    const QList<QUrl> &opened = ctx.urls().opened;
    // The recovery button sits on the AppCentre tab, so that page is shown first.
    run.app->settingsController().showSettingsPage(SettingsTab::AppCentre);
    QTest::mouseClick(settingsControls(w()).recoveryButton, Qt::LeftButton);
    ASSERT_TRUE(run.app->backupWindow().isVisible());
    // Showing the backup window opens nothing; only its folder button does.
    EXPECT_TRUE(opened.isEmpty());
    click(&run.app->backupWindow(), u"打开备份文件夹按钮");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toLocalFile(), ctx.programFile(QStringLiteral("备份")));
}

TEST_F(StatisticsTest, ClickingTheStatusBarShowsTheWordCountWindowBesideTheMainWindow)
{
    EXPECT_FALSE(run.app->wordCountWindow().isVisible());
    QTest::mousePress(ui(w()).statusFields[1], Qt::LeftButton);
    EXPECT_TRUE(run.app->wordCountWindow().isVisible());
    const QRect main = w().geometry();
    // Moving after showing checks that the word-count window follows. For example, with the main
    // window at x=100 and width=800, it must land at x=900 with the bottoms aligned.
    w().move(main.topLeft() + QPoint(30, 20));
    EXPECT_EQ(run.app->wordCountWindow().x(), w().x() + w().width());
    EXPECT_EQ(run.app->wordCountWindow().frameGeometry().bottom(), w().geometry().bottom());
}

TEST_F(StatisticsTest, TheToolPrintsWhatTheWindowShowsForTheSameText)
{
    // The text mixes a heading, a full-width indent, full-width punctuation, a Latin word, a time
    // with a colon, an empty line, full-width letters and digits, a tab and an emoji, so many
    // counting cases meet at once.
    const QString text = QStringLiteral("第一章 归来\n　　他说：“走吧，Tom！”时间是 9:30。\n\n全角ＡＢＣ１２３\t结束😀");
    QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
    ui(w()).editor->setPlainText(text);
    run.app->wordCountWindow().show();
    const QString window = run.app->wordCountWindow().counts->toPlainText();

    const QString file = ctx.programFile(QStringLiteral("same.txt"));
    QString withCrLf = text;
    // The file gets CR LF endings while the editor holds LF, so the tool's line-ending handling
    // must still give the window's counts.
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    ASSERT_TRUE(writeFileAtomically(file, GbkCodec::encode(withCrLf)).ok);
    QProcess tool;
    tool.start(QStringLiteral(PENMOOR_TOOL), {QStringLiteral("stats"), file});
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0);
    const QString printed = QString::fromUtf8(tool.readAllStandardOutput());
    // The tool prints the window's text followed by exactly one newline.
    EXPECT_EQ(printed, window + QLatin1Char('\n'));
    EXPECT_TRUE(window.startsWith(QStringLiteral("字数统计\n汉字数量：")));
}

TEST_F(StatisticsTest, TheToolCountsALoneCrAsTheWindowDoesAfterOpeningTheFile)
{
    // Old line breaks: a lone CR, then CR LF, then two lone CRs (an empty line between).
    const QByteArray bytes = GbkCodec::encode(QStringLiteral("第一行\r第二行 abc\r\n第三行\r\r末行12"));
    const QString file = ctx.programFile(QStringLiteral("旧稿.txt"));
    ASSERT_TRUE(writeFileAtomically(file, bytes).ok);
    // The scripted answer stands in for the user choosing this file in the open dialog.
    ctx.prompter().script(file);
    menuItem(w(), QStringLiteral("打开文件"))->trigger();
    // There are five blocks: a lone CR, a CR LF and two CRs give 第一行, 第二行 abc, 第三行, an empty line
    // and 末行12.
    ASSERT_EQ(ui(w()).editor->blockCount(), 5);
    run.app->wordCountWindow().show();
    const QString window = run.app->wordCountWindow().counts->toPlainText();

    QProcess tool;
    tool.start(QStringLiteral(PENMOOR_TOOL), {QStringLiteral("stats"), file});
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), window + QLatin1Char('\n'));
}

TEST_F(StatisticsTest, TheWritingTimeShowsInTheStatusBar)
{
    QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
    // One tick stands for one second without waiting in real time.
    run.app->tickWritingTimer();
    EXPECT_EQ(ui(w()).statusFields[1]->text(), QStringLiteral("你已经连续书写：00:00:01"));
}

TEST(StatisticsWindowTest, AFailingBackupShowsInTheStatusBarAndInAMessageWhileWritingGoesOn)
{
    TestContext ctx;
    // The flag is written before the harness starts, so the app reads it at startup.
    ASSERT_TRUE(Settings(ctx.context().paths).writeFlag(SettingSection::software, SettingKey::autoBackup, true));
    // A file stands where the backup folder should be.
    ASSERT_TRUE(writeFileAtomically(ctx.programFile(QStringLiteral("备份")), "挡路").ok);
    AppHarness run{ctx};
    run.start();
    ctx.prompter().clear();
    MainWindow &w = run.window();

    ui(w).titleField->setText(QStringLiteral("稿"));
    QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
    ui(w).editor->moveCursor(QTextCursor::End);
    typeText(ui(w).editor, QStringLiteral("一二"));
    // The backup is written on its own thread; its failure reaches the window through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ctx.prompter().records().empty(); }, 10'000));
    EXPECT_EQ(ui(w).statusFields[3]->text(), QStringLiteral("自动备份失败：“备份”是一个文件，不是文件夹"));
    // There must be exactly one message for the failed backup.
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("Penmoor"));
    EXPECT_TRUE(ctx.prompter().last().text.contains(QDir::toNativeSeparators(ctx.programFile(QStringLiteral("备份")))));

    typeText(ui(w).editor, QStringLiteral("三"));
    // Processing events lets any further backup result arrive before the record count is checked
    // again.
    QCoreApplication::processEvents();
    // The title stays as the first line, and typing continues after the failure.
    EXPECT_EQ(ui(w).editor->toPlainText(), QStringLiteral("稿\n一二三"));
    EXPECT_EQ(ui(w).statusFields[0]->text(), QStringLiteral("当前字数：  4"));
    EXPECT_EQ(ctx.prompter().records().size(), 1u);
}
