/*
 * Drives the real main window through AppHarness to check writing mode: the idle start with its
 * locked welcome text, starting by button or Shift+Enter, the diary's colours and locked colour
 * choice until cleared, and closing during a diary. Each test and each table case builds its own
 * TestContext and harness, so no state carries between them. Prompter answers are scripted before
 * the action that raises the dialogs, in the order the dialogs appear. expectWriting checks five
 * controls together, so every test asserts the mode as one state.
 */
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "documents/document_messages.h"
#include "platform/colour_value.h"
#include "settings/colour_picker.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// End to end through the real window: what only the widgets can show. The controller's rules are
// tested on fake views in tests/documents.

namespace {

// The title expected when writing starts with an empty title field, as the first case of the start
// test uses it.
const QString kTemporaryTitle = QStringLiteral("临时文本： 产生于2026年12月11日9时5分7秒    by：Penmoor");

// The controls that make up writing mode, checked together.
void expectWriting(MainWindow &w, bool writing, const char *name = "")
{
    // Writing mode means the title field is locked, the editor is open, the button reads 立刻保存 and
    // both menu items are off; idle is the reverse of each. The name tags failures with the table
    // case that made them.
    EXPECT_EQ(ui(w).titleField->isEnabled(), !writing) << name;
    EXPECT_EQ(ui(w).editor->isEnabled(), writing) << name;
    EXPECT_EQ(ui(w).startButton->text(), writing ? QStringLiteral("立刻保存") : QStringLiteral("开始书写")) << name;
    EXPECT_EQ(menuItem(w, QStringLiteral("新建日记"))->isEnabled(), !writing) << name;
    EXPECT_EQ(menuItem(w, QStringLiteral("打开文件"))->isEnabled(), !writing) << name;
}

}  // namespace

TEST(WritingModeWindow, StartsIdleWithTheLockedWelcomeText)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    expectWriting(w, false);
    // A substring check, so other welcome lines may come before or after the drag hint and its
    // 30-space line.
    EXPECT_TRUE(ui(w).editor->toPlainText().contains(QStringLiteral("将文件拖入本软件中可以快速打开\n") + QString(30, QLatin1Char(' '))));
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("Penmoor，你的原创写作助手\n")));
    EXPECT_EQ(ui(w).startButton->toolTip(), QStringLiteral("点击这个按钮可以开始书写和停止书写。"));
}

TEST(WritingModeWindow, TheStartButtonOrEnterInTheTitleFieldStartsWritingWithTheCaretAfterTheTitle)
{
    enum class How { StartButton, EnterInTitle };
    const struct {
        const char *name;
        How how;
        QString typed;
        QString title;
    } cases[] = {
        {"start button, no title", How::StartButton, QString(), kTemporaryTitle},
        {"Shift+Enter in the title field", How::EnterInTitle, QStringLiteral("第三章 夜雨"), QStringLiteral("第三章 夜雨")},
    };
    for (const auto &c : cases) {
        TestContext ctx;
        AppHarness run(ctx);
        run.start();
        MainWindow &w = run.window();
        // Either way must give the same writing state; only the title differs, the temporary one
        // when nothing was typed.
        if (c.how == How::StartButton) {
            QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
        } else {
            ui(w).titleField->setFocus();
            typeText(ui(w).titleField, c.typed);
            QTest::keyClick(ui(w).titleField, Qt::Key_Return, Qt::ShiftModifier);
        }
        expectWriting(w, true, c.name);
        EXPECT_EQ(ui(w).titleField->text(), c.title) << c.name;
        // The editor holds the title plus one line break, with the caret after it, so text typed
        // next lands on the second line.
        EXPECT_EQ(ui(w).editor->toPlainText(), c.title + QLatin1Char('\n')) << c.name;
        EXPECT_EQ(ui(w).editor->textCursor().position(), ui(w).editor->toPlainText().size()) << c.name;
        EXPECT_TRUE(ui(w).editor->hasFocus()) << c.name;
        typeText(ui(w).editor, QStringLiteral("雨声"));
        EXPECT_EQ(ui(w).editor->toPlainText(), c.title + QStringLiteral("\n雨声")) << c.name;
        // Starting to write must raise no dialog on either path.
        EXPECT_TRUE(ctx.prompter().records().empty()) << c.name;
    }
}

TEST(WritingModeWindow, TheDiaryPaintsTheRealWindowAndLocksTheColourChoiceUntilCleared)
{
    TestContext ctx(fixedDateTime(2026, 12, 13));
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    // A colour is chosen and confirmed first so the test can see the diary override it and
    // clearing bring it back.
    settingsControls(w).colour->setColour(0x336699);
    QTest::mouseClick(settingsControls(w).confirmButton, Qt::LeftButton);
    // Cleared so that the one prompt counted below is the diary's own.
    ctx.prompter().clear();

    menuItem(w, QStringLiteral("新建日记"))->trigger();
    expectWriting(w, true);
    EXPECT_EQ(ui(w).titleField->text(), QStringLiteral("2026年12月13日星期日     by：Penmoor日记"));
    EXPECT_EQ(ui(w).hintLabel->text(), QStringLiteral("日记时间："));
    EXPECT_FALSE(settingsControls(w).colour->isEnabled());
    // The diary paints 0x0080FF over the chosen 0x336699 and stops the tip timer while it lasts.
    EXPECT_EQ(w.palette().color(QPalette::Window), colourFromValue(0x0080FF));
    EXPECT_EQ(ui(w).editor->palette().color(QPalette::Base), colourFromValue(0x0080FF));
    EXPECT_EQ(ui(w).editor->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_FALSE(ui(w).tipTimer->isActive());
    EXPECT_EQ(ui(w).statusFields[2]->text(), QStringLiteral("日记模式"));
    EXPECT_EQ(ctx.prompter().texts().size(), 1);

    // Two Ok answers, one for each prompt the clear raises; scriptDone at the end proves both were
    // used.
    ctx.prompter().script(PromptAnswer::Ok);
    ctx.prompter().script(PromptAnswer::Ok);
    menuItem(w, QStringLiteral("清空正在编辑"))->trigger();
    expectWriting(w, false);
    EXPECT_TRUE(settingsControls(w).colour->isEnabled());
    EXPECT_EQ(settingsControls(w).colour->colour(), 0x336699u);
    EXPECT_EQ(w.palette().color(QPalette::Window), colourFromValue(0x336699));
    EXPECT_EQ(ui(w).editor->palette().color(QPalette::Base), colourFromValue(0x336699));
    // Back to idle, the tips run again every 7500 ms.
    EXPECT_TRUE(ui(w).tipTimer->isActive());
    EXPECT_EQ(ui(w).tipTimer->interval(), 7500);
    EXPECT_EQ(ui(w).editor->toPlainText(), QStringLiteral("感谢您的使用"));
    EXPECT_TRUE(ui(w).titleField->text().isEmpty());
    EXPECT_TRUE(ctx.prompter().scriptDone());
}

// Closing the window during a diary asks first. Back to writing, the diary goes on as it was;
// saved, the diary's look and day stamp come back as at any end of a diary, but the settings are
// not confirmed on the way out: an edit left unconfirmed on the settings page is not stored.
TEST(WritingModeWindow, ClosingDuringADiaryKeepsItWhenCancelledAndEndsItWhenSaved)
{
    TestContext ctx(fixedDateTime(2026, 12, 13));
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    Settings &settings = run.app->settings();
    menuItem(w, QStringLiteral("新建日记"))->trigger();
    typeText(ui(w).editor, QStringLiteral("今天下雨"));
    // Checked but never confirmed, so the final check can show the exit does not store it.
    settingsControls(w).alwaysOnTop->setChecked(true);
    ctx.prompter().clear();

    // Answering kBackToWriting cancels the exit: no exit code, the diary colours stay, and no
    // diary day is stamped yet.
    ctx.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kBackToWriting});
    menuItem(w, QStringLiteral("退出"))->trigger();
    EXPECT_FALSE(run.exitCode.has_value());
    expectWriting(w, true);
    EXPECT_FALSE(settingsControls(w).colour->isEnabled());
    EXPECT_EQ(w.palette().color(QPalette::Window), colourFromValue(0x0080FF));
    EXPECT_FALSE(ui(w).tipTimer->isActive());
    EXPECT_TRUE(settings.readText(QStringLiteral("日记"), QStringLiteral("最后一次日记")).isEmpty());

    const QString file = ctx.programFile(QStringLiteral("日记.txt"));
    // kSaveNew is followed by the path answered to the save dialog.
    ctx.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kSaveNew});
    ctx.prompter().script(file);
    menuItem(w, QStringLiteral("退出"))->trigger();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(ctx.prompter().scriptDone());
    EXPECT_TRUE(QFileInfo::exists(file));
    // The stamp is the fixed day as year, month and day digits: 2026-12-13 gives 20261213.
    EXPECT_EQ(settings.readText(QStringLiteral("日记"), QStringLiteral("最后一次日记")), QStringLiteral("20261213"));
    EXPECT_FALSE(settings.readFlag(QStringLiteral("软件设置"), QStringLiteral("总在最前")));
}
