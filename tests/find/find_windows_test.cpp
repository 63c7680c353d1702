/*
 * Runs the whole application through a harness and exercises the real find and replace windows
 * with simulated keys, clicks and menu actions. The fixture starts writing with the title 章 and
 * types 风雨abc风雨ABC at the end. Each test therefore begins with 章\n风雨abc风雨ABC and the caret at its
 * end. Controls are found by their object names, prompts go to the test context's scripted
 * prompter, and SearchWindows reports which windows currently exist. Tests check editor text,
 * selection, undo steps, clipboard, title mark and status bar after each action.
 */
#include "app/app_harness.h"
#include "app/search_windows.h"
#include "app/start_menu.h"
#include "find/find_window.h"
#include "find/replace_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "points/qstring_printer.h"

#include "support/main_window_controls.h"
#include "support/widget_lookup.h"

#include <gtest/gtest.h>

namespace {

class FindWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.start();
        // Drops any prompts raised during startup, so tests count only their own.
        ctx.prompter().clear();
        ui(w()).titleField->setText(QStringLiteral("章"));
        QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
        ui(w()).editor->moveCursor(QTextCursor::End);
        // The title becomes the first line, so the body starts at index 2: 风雨 at 2 and 7, abc at
        // 4, ABC at 9, end at 12.
        typeText(ui(w()).editor, QStringLiteral("风雨abc风雨ABC"));
    }
    MainWindow &w() { return run.window(); }
    SearchWindows &search() { return run.app->searchWindows(); }
    QString editorText() { return ui(w()).editor->toPlainText(); }
    // Reads the real widget's cursor, so it shows what the controllers selected in the editor.
    QString selectedText() { return ui(w()).editor->textCursor().selectedText(); }

    TestContext ctx;
    AppHarness run{ctx};
};

}  // namespace

TEST_F(FindWindowsTest, CtrlHReplaceAllIsUndoneInOneStepAndLeavesTheClipboard)
{
    // Seeded so the test can tell whether replace-all went through the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("剪贴板"));
    QTest::keyClick(ui(w()).editor, Qt::Key_H, Qt::ControlModifier);
    ReplaceWindow *window = search().replaceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("替换"));
    auto *replaceAll = control<QPushButton>(window, u"按钮3");
    // Expected to stay disabled until the search box holds text.
    EXPECT_FALSE(replaceAll->isEnabled());

    typeText(control<QLineEdit>(window, u"编辑框1"), QStringLiteral("风雨"));
    EXPECT_TRUE(replaceAll->isEnabled());
    typeText(control<QLineEdit>(window, u"编辑框2"), QStringLiteral("晴"));
    QTest::mouseClick(replaceAll, Qt::LeftButton);
    EXPECT_EQ(editorText(), QStringLiteral("章\n晴abc晴ABC"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("剪贴板"));
    // No prompt: replace-all reports its count in the status bar instead.
    EXPECT_TRUE(ctx.prompter().records().empty());

    // One undo must bring back both replaced occurrences, and one redo must reapply both.
    QTest::keyClick(ui(w()).editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorText(), QStringLiteral("章\n风雨abc风雨ABC"));
    QTest::keyClick(ui(w()).editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editorText(), QStringLiteral("章\n晴abc晴ABC"));
}

TEST_F(FindWindowsTest, ReplaceFindsThenReplacesTheSelectionAsOneEdit)
{
    QApplication::clipboard()->setText(QStringLiteral("剪贴板"));
    menuItem(w(), QStringLiteral("替换文本"))->trigger();
    ReplaceWindow *window = search().replaceWindow();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(control<QLineEdit>(window, u"编辑框1"), QStringLiteral("abc"));
    QTest::keyClicks(control<QLineEdit>(window, u"编辑框2"), QStringLiteral("xyz"));
    QTextCursor caret = ui(w()).editor->textCursor();
    caret.setPosition(0);
    ui(w()).editor->setTextCursor(caret);

    auto *replace = control<QPushButton>(window, u"按钮2");
    QTest::mouseClick(replace, Qt::LeftButton);  // nothing selected: finds abc
    EXPECT_EQ(selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(editorText(), QStringLiteral("章\n风雨abc风雨ABC"));
    // The second click sees abc selected and replaces it in place.
    QTest::mouseClick(replace, Qt::LeftButton);
    EXPECT_EQ(editorText(), QStringLiteral("章\n风雨xyz风雨ABC"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("剪贴板"));

    // Case ignored: the next find-next selects ABC; a miss after it is told as Penmoor.
    QTest::mouseClick(control<QPushButton>(window, u"按钮1"), Qt::LeftButton);
    EXPECT_EQ(selectedText(), QStringLiteral("ABC"));
    // Searching down from the end of ABC finds nothing more.
    QTest::mouseClick(control<QPushButton>(window, u"按钮1"), Qt::LeftButton);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(ctx.prompter().last().text, QStringLiteral("找不到 “abc”"));

    QTest::keyClick(ui(w()).editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorText(), QStringLiteral("章\n风雨abc风雨ABC"));

    // Cancel destroys the window; the next one starts afresh with the last search text.
    QTest::mouseClick(control<QPushButton>(window, u"按钮4"), Qt::LeftButton);
    // Cancel is expected to delete the window later, so deferred deletions are flushed before
    // checking that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(search().replaceWindow(), nullptr);
    menuItem(w(), QStringLiteral("替换文本"))->trigger();
    ASSERT_NE(search().replaceWindow(), nullptr);
    EXPECT_EQ(control<QLineEdit>(search().replaceWindow(), u"编辑框1")->text(), QStringLiteral("abc"));
    // The replacement box is not carried over to the new window.
    EXPECT_TRUE(control<QLineEdit>(search().replaceWindow(), u"编辑框2")->text().isEmpty());
}

TEST_F(FindWindowsTest, TheFindWindowHiddenAndShownAgainKeepsItsChoices)
{
    QTest::keyClick(ui(w()).editor, Qt::Key_F, Qt::ControlModifier);
    FindWindow *window = search().findWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("查找"));
    auto *box = control<QLineEdit>(window, u"编辑框1");
    auto *findNext = control<QPushButton>(window, u"按钮1");
    auto *matchCase = control<QCheckBox>(window, u"选择框1");
    auto *up = control<QRadioButton>(window, u"单选框1");
    auto *down = control<QRadioButton>(window, u"单选框2");
    EXPECT_FALSE(findNext->isEnabled());
    EXPECT_FALSE(matchCase->isChecked());
    EXPECT_TRUE(down->isChecked());

    QTest::keyClicks(box, QStringLiteral("abc"));
    clickBox(matchCase);
    QTest::mouseClick(up, Qt::LeftButton, {}, QPoint(8, up->height() / 2));
    ASSERT_TRUE(up->isChecked());
    QTest::keyClick(box, Qt::Key_Return);  // Enter searches, up from the end
    EXPECT_EQ(selectedText(), QStringLiteral("abc"));
    // From the end, 12, going up with case matched skips ABC at 9 and lands on abc at 4.
    EXPECT_EQ(ui(w()).editor->textCursor().selectionStart(), 4);
    QTest::mouseClick(findNext, Qt::LeftButton);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("记事本"));
    // The second upward search runs out, and the caret moves to where it ran out, the start.
    EXPECT_EQ(ui(w()).editor->textCursor().position(), 0);

    box->setText(QStringLiteral("typed, never searched"));
    // Cancel hides the find window without deleting it, so the same object comes back below.
    QTest::mouseClick(control<QPushButton>(window, u"按钮2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());

    menuItem(w(), QStringLiteral("查找文本"))->trigger();
    EXPECT_EQ(search().findWindow(), window);
    EXPECT_TRUE(window->isVisible());
    // The unsearched text was dropped, and the ticked choices survive the hide.
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
    EXPECT_TRUE(matchCase->isChecked());
    EXPECT_TRUE(up->isChecked());

    // Closing only hides it too.
    box->setText(QStringLiteral("again"));
    // close() reports false because the close is refused; the window is hidden and its box reset
    // as with Cancel.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("abc"));
}

TEST_F(FindWindowsTest, OnlyExactlyCtrlFAndCtrlHOpenTheWindows)
{
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool find;
        bool replace;
    } cases[] = {
        {"Ctrl+Shift+F", Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {"Ctrl+Shift+H", Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, true, false},
        {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, true, true},
    };
    const QString text = editorText();
    // Cases run in order against one app, so windows opened by an earlier case stay open: Ctrl+H
    // expects the find window still visible from Ctrl+F.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(ui(w()).editor, c.key, c.modifiers);
        // The find window is checked for visibility as well, since hiding it keeps the object.
        EXPECT_EQ(search().findWindow() != nullptr && search().findWindow()->isVisible(), c.find);
        EXPECT_EQ(search().replaceWindow() != nullptr, c.replace);
    }
    // None of the shortcuts may insert characters into the text.
    EXPECT_EQ(editorText(), text);
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST_F(FindWindowsTest, EndingWritingPutsTheWindowsAway)
{
    menuItem(w(), QStringLiteral("查找文本"))->trigger();
    menuItem(w(), QStringLiteral("替换文本"))->trigger();
    ASSERT_TRUE(search().findWindow()->isVisible());
    // Queues two Ok answers for prompts that the F12 path may raise.
    ctx.prompter().script(PromptAnswer::Ok);
    ctx.prompter().script(PromptAnswer::Ok);
    QTest::keyClick(ui(w()).editor, Qt::Key_F12);
    ASSERT_FALSE(ui(w()).editor->isEnabled());
    // The find window is only hidden, while the replace window is gone once deferred deletions
    // run.
    EXPECT_FALSE(search().findWindow()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(search().replaceWindow(), nullptr);
}

TEST(FindWindowsOutsideWriting, TheMenuItemsSayToStartWritingFirst)
{
    TestContext ctx;
    AppHarness run{ctx};
    run.start();
    ctx.prompter().clear();
    menuItem(run.window(), QStringLiteral("查找文本"))->trigger();
    menuItem(run.window(), QStringLiteral("替换文本"))->trigger();
    // Both menu items are refused with the same message and create no window.
    EXPECT_EQ(ctx.prompter().texts(), (QStringList{QStringLiteral("开始书写后再使用吧。"), QStringLiteral("开始书写后再使用吧。")}));
    EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(run.app->searchWindows().findWindow(), nullptr);
    EXPECT_EQ(run.app->searchWindows().replaceWindow(), nullptr);
}

TEST_F(FindWindowsTest, ReplaceAllTooLargeForTheEditorIsRefusedAndTheTextStays)
{
    // "a" for 32,767 "x" in 200,000 "a" (and the two of "abc" and "ABC"): 6.5 GB, which would end
    // the program for want of memory.
    ui(w()).editor->insertPlainText(QString(200'000, u'a'));
    const QString before = editorText();
    QTest::keyClick(ui(w()).editor, Qt::Key_H, Qt::ControlModifier);
    ReplaceWindow *window = search().replaceWindow();
    ASSERT_NE(window, nullptr);
    control<QLineEdit>(window, u"编辑框1")->setText(QStringLiteral("a"));
    control<QLineEdit>(window, u"编辑框2")->setText(QString(32'767, u'x'));
    QTest::mouseClick(control<QPushButton>(window, u"按钮3"), Qt::LeftButton);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(ctx.prompter().last().text,
              QStringLiteral("全部替换后文本会有 6249.9 MB，超过了编辑器能容纳的 16 MB，没有替换。"));
    EXPECT_TRUE(editorText() == before);
}

TEST_F(FindWindowsTest, TextTypedAfterAReplacementIsAnUndoStepOfItsOwn)
{
    menuItem(w(), QStringLiteral("替换文本"))->trigger();
    ReplaceWindow *window = search().replaceWindow();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(control<QLineEdit>(window, u"编辑框1"), QStringLiteral("abc"));
    QTest::keyClicks(control<QLineEdit>(window, u"编辑框2"), QStringLiteral("xyz"));
    ui(w()).editor->moveCursor(QTextCursor::Start);
    auto *replace = control<QPushButton>(window, u"按钮2");
    QTest::mouseClick(replace, Qt::LeftButton);
    QTest::mouseClick(replace, Qt::LeftButton);
    ASSERT_EQ(editorText(), QStringLiteral("章\n风雨xyz风雨ABC"));
    // The caret sits just after xyz, so !! lands before 风雨ABC.
    QTest::keyClicks(ui(w()).editor, QStringLiteral("!!"));
    ASSERT_EQ(editorText(), QStringLiteral("章\n风雨xyz!!风雨ABC"));

    // Typing must not merge into the replacement's undo step, so the first undo removes only !!.
    QTest::keyClick(ui(w()).editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorText(), QStringLiteral("章\n风雨xyz风雨ABC"));
    QTest::keyClick(ui(w()).editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorText(), QStringLiteral("章\n风雨abc风雨ABC"));
}

TEST_F(FindWindowsTest, ReplaceAllMarksTheTextKeepsTheCaretOnItAndCountsInTheStatusBar)
{
    // The caret after the second 风雨, before ABC.
    QTextCursor caret = ui(w()).editor->textCursor();
    // ABC starts at 9 before the replacement.
    caret.setPosition(int(editorText().indexOf(QStringLiteral("ABC"))));
    ui(w()).editor->setTextCursor(caret);
    // Clears the unsaved mark so that the star added by replace-all can be seen.
    w().markTextSaved();
    ASSERT_FALSE(w().windowTitle().startsWith(u'*'));

    QTest::keyClick(ui(w()).editor, Qt::Key_H, Qt::ControlModifier);
    ReplaceWindow *window = search().replaceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(control<QCheckBox>(window, u"正则表达式框")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(window, u"循环查找框")->isChecked());
    typeText(control<QLineEdit>(window, u"编辑框1"), QStringLiteral("风雨"));
    typeText(control<QLineEdit>(window, u"编辑框2"), QStringLiteral("晴朗的天"));
    QTest::mouseClick(control<QPushButton>(window, u"按钮3"), Qt::LeftButton);
    EXPECT_EQ(editorText(), QStringLiteral("章\n晴朗的天abc晴朗的天ABC"));
    // Each 风雨 grows by two characters, so ABC moves from 9 to 13 and the caret is expected to move
    // with it.
    EXPECT_EQ(ui(w()).editor->textCursor().position(), editorText().indexOf(QStringLiteral("ABC")));
    EXPECT_TRUE(w().windowTitle().startsWith(u'*'));
    // The fourth status field carries the replace-all count note.
    EXPECT_EQ(ui(w()).statusFields[3]->text(), QStringLiteral("全部替换：替换了 2 处"));
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST_F(FindWindowsTest, TheFindWindowOffersRegularExpressionsAndWrappingBothOffAtFirst)
{
    QTest::keyClick(ui(w()).editor, Qt::Key_F, Qt::ControlModifier);
    FindWindow *window = search().findWindow();
    ASSERT_NE(window, nullptr);
    auto *regex = control<QCheckBox>(window, u"正则表达式框");
    auto *wrap = control<QCheckBox>(window, u"循环查找框");
    EXPECT_EQ(regex->text(), QStringLiteral("正则表达式"));
    EXPECT_EQ(wrap->text(), QStringLiteral("循环查找"));
    EXPECT_FALSE(regex->isChecked());
    EXPECT_FALSE(wrap->isChecked());

    // The caret is at the end: without wrapping a miss, with it the first match.
    typeText(control<QLineEdit>(window, u"编辑框1"), QStringLiteral("风."));
    regex->setChecked(true);
    QTest::mouseClick(control<QPushButton>(window, u"按钮1"), Qt::LeftButton);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_TRUE(ctx.prompter().last().informationIcon);
    wrap->setChecked(true);
    // With wrap on, the search restarts at 0 and finds 风雨 at 2, and no new prompt is raised.
    QTest::mouseClick(control<QPushButton>(window, u"按钮1"), Qt::LeftButton);
    EXPECT_EQ(selectedText(), QStringLiteral("风雨"));
    EXPECT_EQ(ui(w()).editor->textCursor().selectionStart(), 2);
    EXPECT_EQ(ctx.prompter().records().size(), 1u);
}
