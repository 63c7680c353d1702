/*
 * Drives the real main window's editor through its keys and one menu item, checking what each
 * leaves in the text, the caret, the settings page and the font. The fixture starts the app,
 * clears the context's prompter, enters a title, presses start and types two characters. Every
 * test therefore begins with the editor holding 章, a line break, then 风雨, with the caret at the
 * end.
 */
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every comparison below expects this exact stamp text, and its length fixes the caret positions
// checked after a stamp.
const QString kStamp = QStringLiteral("2026年12月11日 9：5：7");

class EditorKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.start();
        ctx.prompter().clear();
        ui(w()).titleField->setText(QStringLiteral("章"));
        QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
        // Typing lands at the end, after the title line that the start button left in the editor.
        ui(w()).editor->moveCursor(QTextCursor::End);
        typeText(ui(w()).editor, QStringLiteral("风雨"));
    }
    MainWindow &w() { return run.window(); }

    TestContext ctx;
    // Declared after ctx, so ctx is constructed first and destroyed last, outliving the harness it
    // is handed to.
    AppHarness run{ctx};
};

}  // namespace

// Each key's work is its controller's, tested in the logic tests; here the keys of the real
// editor reach it.

TEST_F(EditorKeysTest, F5PutsTheTimeInBeforeTheSelectionAndTheCaretAfterIt)
{
    QTest::keyClick(ui(w()).editor, Qt::Key_F5);
    EXPECT_EQ(ui(w()).editor->toPlainText(), QStringLiteral("章\n风雨") + kStamp);
    // With no selection the caret ends past the stamp, which here is the end of the text.
    EXPECT_EQ(ui(w()).editor->textCursor().position(), ui(w()).editor->toPlainText().size());

    QTextCursor select = ui(w()).editor->textCursor();
    // Positions count characters: 0 is 章 and 1 the line break, so 2 to 4 spans 风雨.
    select.setPosition(2);
    select.setPosition(4, QTextCursor::KeepAnchor);  // 风雨
    ui(w()).editor->setTextCursor(select);
    QTest::keyClick(ui(w()).editor, Qt::Key_F5);
    EXPECT_EQ(ui(w()).editor->toPlainText(), QStringLiteral("章\n") + kStamp + QStringLiteral("风雨") + kStamp);
    // The stamp goes in at position 2, ahead of the selection, and the caret stops right after it,
    // at 2 plus the stamp's length, not after 风雨.
    EXPECT_EQ(ui(w()).editor->textCursor().position(), 2 + kStamp.size());
}

TEST_F(EditorKeysTest, TheMenuItemStampsWithoutMovingTheCaretAndF12EndsWriting)
{
    QTextCursor select = ui(w()).editor->textCursor();
    select.setPosition(2);
    select.setPosition(4, QTextCursor::KeepAnchor);  // 风雨
    ui(w()).editor->setTextCursor(select);
    menuItem(w(), QStringLiteral("添加时间"))->trigger();
    EXPECT_EQ(ui(w()).editor->toPlainText(), QStringLiteral("章\n") + kStamp + QStringLiteral("风雨"));
    // Unlike F5, the menu item leaves the selection as it was, so it still covers 风雨, now shifted
    // past the stamp.
    EXPECT_EQ(ui(w()).editor->textCursor().selectedText(), QStringLiteral("风雨"));

    // Queues two accepting answers for the prompts the F12 path may raise, so no real dialog
    // blocks the test.
    ctx.prompter().script(PromptAnswer::Ok);
    ctx.prompter().script(PromptAnswer::Ok);
    QTest::keyClick(ui(w()).editor, Qt::Key_F12);
    EXPECT_FALSE(ui(w()).editor->isEnabled());
    EXPECT_EQ(ui(w()).editor->toPlainText(), QStringLiteral("感谢您的使用"));
}

TEST_F(EditorKeysTest, CtrlASelectsAllF1ShowsSupportAndF2TogglesTheLargeFont)
{
    // With Shift added the chord is not select all: the caret, left at the end by the fixture,
    // stays without a selection.
    QTest::keyClick(ui(w()).editor, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(ui(w()).editor->textCursor().hasSelection());
    QTest::keyClick(ui(w()).editor, Qt::Key_A, Qt::ControlModifier);
    // QTextCursor::selectedText reports a line break as U+2029, so the expected text joins the
    // lines with QChar::ParagraphSeparator.
    EXPECT_EQ(ui(w()).editor->textCursor().selectedText(), QStringLiteral("章") + QChar::ParagraphSeparator + QStringLiteral("风雨"));

    QTest::keyClick(ui(w()).editor, Qt::Key_F1);
    EXPECT_TRUE(ui(w()).settingsPage->isVisible());
    EXPECT_EQ(settingsControls(w()).tabs->currentIndex(), int(SettingsTab::Support));

    QTest::keyClick(ui(w()).editor, Qt::Key_F2);
    // The first F2 sets the large size of 25 points and checks both the settings checkbox and the
    // menu item; the second returns to 16 and unchecks the menu item.
    EXPECT_EQ(ui(w()).editor->font().pointSize(), 25);
    EXPECT_TRUE(settingsControls(w()).largeFont->isChecked());
    EXPECT_TRUE(menuItem(w(), QStringLiteral("大字号模式"))->isChecked());
    QTest::keyClick(ui(w()).editor, Qt::Key_F2);
    EXPECT_EQ(ui(w()).editor->font().pointSize(), 16);
    EXPECT_FALSE(menuItem(w(), QStringLiteral("大字号模式"))->isChecked());
}
