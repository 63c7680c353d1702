/*
 * Drives the find controller against the fake editor and find window, with a scripted prompter
 * recording every message instead of showing it. Each test sets the editor text, selection and
 * window choices directly, then calls findNext, cancel or windowShown. It checks where the
 * selection lands, what the shared search memory holds and which prompts were raised. The fixture
 * starts in writing mode; one test switches to idle to check that searching is then refused.
 */
#include "documents/writing_session.h"
#include "fake_search_views.h"
#include "find/find_controller.h"
#include "find/search_memory.h"
#include "support/scripted_prompter.h"

#include "points/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

class FindControllerTest : public ::testing::Test {
protected:
    // Searching is expected to work only in writing mode, so every test starts there.
    void SetUp() override { session.setMode(SessionMode::Writing); }

    WritingSession session;
    FakeSearchEditor editor;
    FakeFindWindow window;
    SearchMemory memory;
    ScriptedPrompter prompter;
    // Members are built in declaration order, so the controller, listed last, is built after every
    // object it is given.
    FindController controller{session, editor, window, memory, prompter};
};

}  // namespace

TEST_F(FindControllerTest, SelectsTheNextMatchInEditorIndexes)
{
    editor.text = QStringLiteral("风雨abc风雨ABC风雨");
    editor.selection = {1, 1};
    window.searchBox = QStringLiteral("风雨");
    // Indexes count UTF-16 units, one per character here: 风雨 sits at 0–2, 5–7 and 10–12, so
    // searching down from 1 selects 5–7.
    controller.findNext();
    EXPECT_EQ(editor.selection.start, 5);
    EXPECT_EQ(editor.selection.end, 7);
    EXPECT_EQ(memory.searchText, QStringLiteral("风雨"));
    EXPECT_GE(editor.focusCount, 1);
    EXPECT_TRUE(prompter.records().empty());

    window.searchDirection = SearchDirection::Up;
    window.searchBox = QStringLiteral("abc");
    // An upward search runs from the selection start, 5, so the case-ignored abc at 2 is found
    // rather than ABC at 7.
    controller.findNext();
    EXPECT_EQ(editor.selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(editor.selection.start, 2);

    window.matchCase = true;
    window.searchDirection = SearchDirection::Down;
    window.searchBox = QStringLiteral("ABC");
    controller.findNext();
    EXPECT_EQ(editor.selection.start, 7);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("ABC"));
}

TEST_F(FindControllerTest, AMissIsToldUnderItsCaptionAndMovesTheCaretToWhereTheSearchRanOut)
{
    // In abc 风雨 (length 6) the only abc starts before the selection end 3, so a downward search
    // misses and the caret goes to 6, the end.
    editor.text = QStringLiteral("abc 风雨");
    editor.selection = {2, 3};
    window.searchBox = QStringLiteral("abc");
    controller.findNext();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().caption, QStringLiteral("记事本"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “abc”"));
    EXPECT_TRUE(prompter.last().informationIcon);
    EXPECT_EQ(editor.selection.start, 6);
    EXPECT_EQ(editor.selection.end, 6);

    // No wrap-around: going on down misses again.
    controller.findNext();
    EXPECT_EQ(prompter.records().size(), 2u);
    EXPECT_EQ(editor.selection.start, 6);

    window.searchDirection = SearchDirection::Up;
    window.searchBox = QStringLiteral("雨");
    // 雨 starts at the caret, 5, and a match starting there does not count upward, so the search
    // runs out at 0.
    editor.selection = {5, 5};
    controller.findNext();
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “雨”"));
    EXPECT_EQ(editor.selection.start, 0);
    EXPECT_EQ(editor.selection.end, 0);
}

TEST_F(FindControllerTest, CancelPutsTheLastSearchTextBackAndHides)
{
    editor.text = QStringLiteral("abc");
    window.searchBox = QStringLiteral("abc");
    controller.findNext();
    window.searchBox = QStringLiteral("typed but not searched");
    // Cancel is expected to restore the box from the memory written by the last findNext, dropping
    // the unsearched text.
    controller.cancel();
    EXPECT_TRUE(window.hidden);
    EXPECT_EQ(window.searchBox, QStringLiteral("abc"));
    EXPECT_EQ(memory.searchText, QStringLiteral("abc"));

    memory.searchText = QStringLiteral("from the replace window");
    // windowShown reloads the box from the shared memory, which the replace window writes too.
    controller.windowShown();
    EXPECT_EQ(window.searchBox, QStringLiteral("from the replace window"));
}

TEST_F(FindControllerTest, AnEmptyBoxOrALockedEditorDoNothing)
{
    editor.text = QStringLiteral("abc");
    editor.selection = {1, 2};
    memory.searchText = QStringLiteral("b");
    window.searchBox.clear();
    // An empty box must not overwrite the remembered search text b.
    controller.findNext();
    window.searchBox = QStringLiteral("abc");
    session.setMode(SessionMode::Idle);
    controller.findNext();
    EXPECT_TRUE(prompter.records().empty());
    EXPECT_EQ(editor.selection.start, 1);
    EXPECT_EQ(editor.selection.end, 2);
    EXPECT_EQ(memory.searchText, QStringLiteral("b"));
}

TEST_F(FindControllerTest, WithWrapTickedTheSearchGoesOnFromTheOtherEnd)
{
    editor.text = QStringLiteral("风雨abc风雨");
    window.wrap = true;
    window.searchBox = QStringLiteral("风雨");
    editor.selection = {5, 7};
    // Down from 7 reaches the end, so the search restarts at 0 and selects the first 风雨.
    controller.findNext();
    EXPECT_EQ(editor.selection.start, 0);
    EXPECT_EQ(editor.selection.end, 2);
    EXPECT_TRUE(prompter.records().empty());

    window.searchDirection = SearchDirection::Up;
    // Up from 0 wraps to the end and finds the second 风雨 at 5.
    controller.findNext();
    EXPECT_EQ(editor.selection.start, 5);
    EXPECT_TRUE(prompter.records().empty());

    // Nowhere in the text: a miss still, wrapped or not.
    window.searchBox = QStringLiteral("晴");
    controller.findNext();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “晴”"));
}

TEST_F(FindControllerTest, ARegularExpressionFindsBothWaysAndABadOneIsToldAsSuch)
{
    editor.text = QStringLiteral("第一章 风\n第二十章 雨\nabc");
    window.regex = true;
    window.searchBox = QStringLiteral("第.+?章");
    controller.findNext();
    EXPECT_EQ(editor.selectedText(), QStringLiteral("第一章"));
    // Each find starts after the last match, so the second call gets 第二十章 at 6–10 and the upward
    // one goes back to 0–3.
    controller.findNext();
    EXPECT_EQ(editor.selectedText(), QStringLiteral("第二十章"));
    window.searchDirection = SearchDirection::Up;
    controller.findNext();
    EXPECT_EQ(editor.selectedText(), QStringLiteral("第一章"));
    EXPECT_TRUE(prompter.records().empty());

    // The syntax of the counts: \\u escapes, classes; case ignored unless ticked.
    window.searchDirection = SearchDirection::Down;
    window.searchBox = QStringLiteral("[\\u96e8]");
    controller.findNext();
    EXPECT_EQ(editor.selectedText(), QStringLiteral("雨"));
    window.searchBox = QStringLiteral("^ABC$");
    // ^ and $ are expected to match at line ends, so the last line abc matches while case is
    // ignored.
    controller.findNext();
    EXPECT_EQ(editor.selectedText(), QStringLiteral("abc"));
    window.matchCase = true;
    // Reset to the start so that the miss comes from case, not from position.
    editor.selection = {};
    controller.findNext();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “^ABC$”"));
    EXPECT_TRUE(prompter.last().informationIcon);

    // An invalid pattern is named as such; the selection stays.
    editor.selection = {1, 2};
    window.searchBox = QStringLiteral("第(一");
    controller.findNext();
    // Unlike a miss, this message carries a different caption from the find window's.
    EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("“第(一” 不是有效的正则表达式。"));
    EXPECT_EQ(editor.selection.start, 1);
    EXPECT_EQ(editor.selection.end, 2);

    // A pattern that matches only empty text finds nothing to select rather than standing still.
    window.searchBox = QStringLiteral("x*");
    controller.findNext();
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “x*”"));
}

TEST_F(FindControllerTest, APatternThatWouldRunOnOverANovelIsStopped)
{
    // Nested repetition over a long run that cannot match: the engine would take ages.
    editor.text = QString(30000, u'a') + QStringLiteral("!");
    window.regex = true;
    window.searchBox = QStringLiteral("(a+)+b");
    controller.findNext();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("正则表达式 “(a+)+b” 在这篇文字上要找太久，已经停下。请换一个简单些的写法。"));
}
