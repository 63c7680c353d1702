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
    void SetUp() override { session.setMode(SessionMode::Writing); }

    WritingSession session;
    FakeSearchEditor editor;
    FakeFindWindow window;
    SearchMemory memory;
    ScriptedPrompter prompter;
    FindController controller{session, editor, window, memory, prompter};
};

}  // namespace

TEST_F(FindControllerTest, SelectsTheNextMatchInEditorIndexes)
{
    editor.text = QStringLiteral("风雨abc风雨ABC风雨");
    editor.selection = {1, 1};
    window.searchBox = QStringLiteral("风雨");
    controller.findNext();
    EXPECT_EQ(editor.selection.start, 5);
    EXPECT_EQ(editor.selection.end, 7);
    EXPECT_EQ(memory.searchText, QStringLiteral("风雨"));
    EXPECT_GE(editor.focusCount, 1);
    EXPECT_TRUE(prompter.records().empty());

    window.searchDirection = SearchDirection::Up;
    window.searchBox = QStringLiteral("abc");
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
    editor.text = QStringLiteral("abc 风雨");
    editor.selection = {2, 3};
    window.searchBox = QStringLiteral("abc");
    controller.findNext();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().caption, QStringLiteral("记事本"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “abc”"));
    EXPECT_EQ(editor.selection.start, 6);
    EXPECT_EQ(editor.selection.end, 6);

    // No wrap-around: going on down misses again.
    controller.findNext();
    EXPECT_EQ(prompter.records().size(), 2u);
    EXPECT_EQ(editor.selection.start, 6);

    window.searchDirection = SearchDirection::Up;
    window.searchBox = QStringLiteral("雨");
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
    controller.cancel();
    EXPECT_TRUE(window.hidden);
    EXPECT_EQ(window.searchBox, QStringLiteral("abc"));
    EXPECT_EQ(memory.searchText, QStringLiteral("abc"));

    memory.searchText = QStringLiteral("from the replace window");
    controller.windowShown();
    EXPECT_EQ(window.searchBox, QStringLiteral("from the replace window"));
}

TEST_F(FindControllerTest, AnEmptyBoxOrALockedEditorDoNothing)
{
    editor.text = QStringLiteral("abc");
    editor.selection = {1, 2};
    memory.searchText = QStringLiteral("b");
    window.searchBox.clear();
    controller.findNext();
    window.searchBox = QStringLiteral("abc");
    session.setMode(SessionMode::Idle);
    controller.findNext();
    EXPECT_TRUE(prompter.records().empty());
    EXPECT_EQ(editor.selection.start, 1);
    EXPECT_EQ(editor.selection.end, 2);
    EXPECT_EQ(memory.searchText, QStringLiteral("b"));
}
