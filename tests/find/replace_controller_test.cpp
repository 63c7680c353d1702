/*
 * Drives the replace controller against the fake editor and replace window, with prompts recorded
 * by a scripted prompter. Tests set text, selection and window fields, then call windowCreated,
 * findNext, replaceSelection or replaceAll. They check the editor's text and edit counters, the
 * shared search memory, the prompts and the replacedAll signal. replaceAll takes its match-case
 * choice from memory, which only findNext updates in these tests, so call order matters.
 */
#include "documents/writing_session.h"
#include "fake_search_views.h"
#include "find/replace_controller.h"
#include "find/search_memory.h"
#include "support/scripted_prompter.h"

#include "points/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

class ReplaceControllerTest : public ::testing::Test {
protected:
    void SetUp() override { session.setMode(SessionMode::Writing); }

    WritingSession session;
    FakeSearchEditor editor;
    FakeReplaceWindow window;
    SearchMemory memory;
    ScriptedPrompter prompter;
    ReplaceController controller{session, editor, window, memory, prompter};
};

}  // namespace

TEST_F(ReplaceControllerTest, TheNewWindowShowsTheLastSearchText)
{
    memory.searchText = QStringLiteral("风雨");
    // The box is filled from the memory that the find window also uses.
    controller.windowCreated();
    EXPECT_EQ(window.searchBox, QStringLiteral("风雨"));
}

TEST_F(ReplaceControllerTest, FindNextTakesTheMatchCaseChoiceAndTellsAMissAsPenmoor)
{
    editor.text = QStringLiteral("ABC abc");
    window.searchBox = QStringLiteral("abc");
    window.matchCase = true;
    // With case matched, ABC at 0 is skipped and abc at 4 selected; the ticked choice is also
    // stored for replaceAll.
    controller.findNext();
    EXPECT_TRUE(memory.replaceMatchCase);
    EXPECT_EQ(memory.searchText, QStringLiteral("abc"));
    EXPECT_EQ(editor.selection.start, 4);

    // Searching down from 7, the end, misses, and the selection collapses there.
    controller.findNext();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("找不到 “abc”"));
    EXPECT_EQ(editor.selection.start, 7);
}

TEST_F(ReplaceControllerTest, ReplaceWithoutASelectionFindsAndWithOneReplacesWhateverItHolds)
{
    editor.text = QStringLiteral("她说雨停了，雨");
    window.searchBox = QStringLiteral("雨");
    window.replacement = QStringLiteral("风");
    // With nothing selected, the first call only selects 雨 at 2–3 and makes no edit.
    controller.replaceSelection();
    EXPECT_EQ(editor.selectionEdits, 0);
    EXPECT_EQ(editor.selection.start, 2);
    EXPECT_EQ(editor.selection.end, 3);

    // Now the selection holds 雨, so it is replaced and the caret collapses at 2 + 1 = 3.
    controller.replaceSelection();
    EXPECT_EQ(editor.text, QStringLiteral("她说风停了，雨"));
    // The next match is not searched for.
    EXPECT_EQ(editor.selection.start, 3);
    EXPECT_EQ(editor.selection.end, 3);

    // Any selection, matching or not.
    editor.selection = {0, 2};
    // 她说 at 0–2 does not match 雨 but is replaced all the same.
    controller.replaceSelection();
    EXPECT_EQ(editor.text, QStringLiteral("风风停了，雨"));
    EXPECT_EQ(editor.selectionEdits, 2);
}

TEST_F(ReplaceControllerTest, ReplaceAllGoesByTheMatchCaseOfTheLastFindNext)
{
    editor.text = QStringLiteral("ABC abc Abc");
    window.searchBox = QStringLiteral("abc");
    window.replacement = QStringLiteral("x");
    window.matchCase = true;  // ticked, but no find-next has taken it
    // memory.replaceMatchCase is still false, so all three case variants are replaced.
    EXPECT_EQ(controller.replaceAll(), 3);
    EXPECT_EQ(editor.text, QStringLiteral("x x x"));

    editor.text = QStringLiteral("ABC abc Abc");
    // This findNext stores the ticked match case in memory; unticking afterwards does not change
    // it, so only abc is replaced.
    controller.findNext();
    window.matchCase = false;  // unticked after the find-next
    EXPECT_EQ(controller.replaceAll(), 1);
    EXPECT_EQ(editor.text, QStringLiteral("ABC x Abc"));
}

TEST_F(ReplaceControllerTest, ReplaceAllSetsTheTextEvenWithoutAMatchAndKeepsTheSearchText)
{
    editor.text = QStringLiteral("风雨");
    memory.searchText = QStringLiteral("earlier");
    window.searchBox = QStringLiteral("雪");
    window.replacement = QStringLiteral("雨");
    // No match still counts as one whole-text edit, and replaceAll does not store 雪 as the search
    // text.
    EXPECT_EQ(controller.replaceAll(), 0);
    EXPECT_EQ(editor.wholeTextEdits, 1);
    EXPECT_EQ(editor.text, QStringLiteral("风雨"));
    EXPECT_EQ(memory.searchText, QStringLiteral("earlier"));
    EXPECT_TRUE(prompter.records().empty());
}

TEST_F(ReplaceControllerTest, NothingChangesOutsideWriting)
{
    editor.text = QStringLiteral("感谢您的使用");
    editor.selection = {0, 2};
    window.searchBox = QStringLiteral("感谢");
    window.replacement = QStringLiteral("x");
    session.setMode(SessionMode::Idle);
    // In idle mode all three calls are expected to do nothing, with replaceAll returning 0.
    controller.replaceSelection();
    EXPECT_EQ(controller.replaceAll(), 0);
    controller.findNext();
    EXPECT_EQ(editor.text, QStringLiteral("感谢您的使用"));
    EXPECT_EQ(editor.wholeTextEdits + editor.selectionEdits, 0);
    EXPECT_TRUE(prompter.records().empty());
}

TEST_F(ReplaceControllerTest, ReplaceAllRefusesAResultLargerThanTheEditorTakesAndChangesNothing)
{
    const struct Case {
        const char *name;
        QString text;
        QString search;
        QString replacement;
        QString message;
    } cases[] = {
        {"too many bytes", QString(200'000, u'a'), QStringLiteral("a"), QString(32'767, u'x'),
         QStringLiteral("全部替换后文本会有 6249.8 MB，超过了编辑器能容纳的 16 MB，没有替换。")},
        {"too many lines", QStringLiteral("风").repeated(250'001), QStringLiteral("风"), QStringLiteral("\r\n"),
         QStringLiteral("全部替换后文本会有 250001 行，超过了编辑器能容纳的 250000 行，没有替换。")},
    };
    // 200,000 matches × 32,767 x make 6,553,400,000, which over 1,048,576 gives 6249.8 against the
    // 16 limit; the second case turns each 风 into a line break.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.text = c.text;
        // Reset for each case so the check below sees only this case's edits.
        editor.wholeTextEdits = 0;
        window.searchBox = c.search;
        window.replacement = c.replacement;
        EXPECT_EQ(controller.replaceAll(), 0);
        EXPECT_EQ(editor.wholeTextEdits, 0);
        EXPECT_EQ(editor.text, c.text);
        // Records pile up across cases, so only the last one is checked.
        ASSERT_FALSE(prompter.records().empty());
        EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
        EXPECT_EQ(prompter.last().text, c.message);
    }
}

TEST_F(ReplaceControllerTest, ReplaceAllByARegularExpressionCountsInTheStatusBarNote)
{
    editor.text = QStringLiteral("第1章 甲\n第22章 乙\n第333章");
    window.regex = true;
    window.searchBox = QStringLiteral("第(\\d+)章");
    // $1 stands for the first captured group, the digits.
    window.replacement = QStringLiteral("Chapter $1");
    QStringList notes;
    // Collects each note emitted through replacedAll.
    QObject::connect(&controller, &ReplaceController::replacedAll, [&notes](const QString &note) { notes << note; });
    EXPECT_EQ(controller.replaceAll(), 3);
    EXPECT_EQ(editor.text, QStringLiteral("Chapter 1 甲\nChapter 22 乙\nChapter 333"));
    EXPECT_EQ(editor.wholeTextEdits, 1);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0), QStringLiteral("全部替换：替换了 3 处"));
    EXPECT_TRUE(prompter.records().empty());

    // A bad pattern changes nothing and says so.
    window.searchBox = QStringLiteral("[");
    // An invalid pattern returns 0 without a whole-text edit, so the counter stays at 1 from
    // before.
    EXPECT_EQ(controller.replaceAll(), 0);
    EXPECT_EQ(editor.wholeTextEdits, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("“[” 不是有效的正则表达式。"));
}

TEST_F(ReplaceControllerTest, ReplaceAllWithoutARegularExpressionCountsToo)
{
    editor.text = QStringLiteral("风雨abc风雨");
    window.searchBox = QStringLiteral("风雨");
    window.replacement = QStringLiteral("晴");
    QStringList notes;
    QObject::connect(&controller, &ReplaceController::replacedAll, [&notes](const QString &note) { notes << note; });
    EXPECT_EQ(controller.replaceAll(), 2);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0), QStringLiteral("全部替换：替换了 2 处"));
}

TEST_F(ReplaceControllerTest, ReplacingAMatchedSelectionByARegularExpressionFillsItsGroups)
{
    editor.text = QStringLiteral("第7章");
    editor.selection = {0, 3};
    window.regex = true;
    window.searchBox = QStringLiteral("第(\\d)章");
    window.replacement = QStringLiteral("[$1]");
    // The selection 0–3 matches the pattern, so $1 takes 7 from it.
    controller.replaceSelection();
    EXPECT_EQ(editor.text, QStringLiteral("[7]"));
}
