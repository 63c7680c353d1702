/*
 * Table-driven checks of TextSearch on GBK bytes: findNext steps from the current selection in one
 * direction, replaceAll rewrites every match in a single left-to-right pass, and characterLengthAt
 * measures one character. Offsets and lengths are byte counts, and a match must begin and end on
 * character boundaries. That is why trail bytes that look like ASCII letters never match them. The
 * last test has replaceAll weigh the result's size and line feeds against the editor's limits
 * before building any text.
 */
#include "core/editor_limits.h"
#include "find/text_search.h"
#include "support/gbk_text.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// One findNext call and its expected outcome; selections are a byte start and a byte length.
struct FindCase {
    const char *name;
    QByteArray text;
    ByteSelection selection;
    QByteArray search;
    SearchDirection direction;
    bool matchCase;
    SearchOutcome expected;
};

const auto Down = SearchDirection::Down;
const auto Up = SearchDirection::Up;

SearchOutcome found(qsizetype start, qsizetype length)
{
    return {true, {start, length}};
}

// A miss selects nothing and leaves the caret at the end of the text going down and at its start
// going up, as the cases show.
SearchOutcome missedAt(qsizetype caret)
{
    return {false, {caret, 0}};
}

}  // namespace

TEST(TextSearch, FindNextFollowsTheSelectionAndTheCharacters)
{
    // 丂 is 81 41 and 乣 is 81 61 ("A" and "a" as trail bytes); 你好 is C4 E3 BA C3, and E3 BA is a
    // character of its own; 81 30 89 38 and 81 30 89 39 are four-byte codes, 89 38 81 30 too.
    const FindCase cases[] = {
        {"down from the caret", "abcabc", {0, 0}, "abc", Down, false, found(0, 3)},
        {"down from the selection's end", "abcabc", {0, 3}, "abc", Down, false, found(3, 3)},
        {"a match overlapping the selection's end is skipped", "xabcx abc", {0, 2}, "abc", Down, false, found(6, 3)},
        {"a match at the selection's end is found", "xxabc", {0, 2}, "abc", Down, false, found(2, 3)},
        {"down misses: caret at the end", "abc abc", {5, 0}, "abc", Down, false, missedAt(7)},
        {"no wrap-around after a miss", "abc", {3, 0}, "abc", Down, false, missedAt(3)},
        {"up from the end", "abc abc", {7, 0}, "abc", Up, false, found(4, 3)},
        {"up inside a word skips that word", "abc abc", {5, 0}, "abc", Up, false, found(0, 3)},
        {"up finds a match ending at the caret", "abc abc", {3, 0}, "abc", Up, false, found(0, 3)},
        {"up from a selection looks before its start", "abc abc", {4, 3}, "abc", Up, false, found(0, 3)},
        {"up misses: caret at the start", "abc abc", {2, 0}, "abc", Up, false, missedAt(0)},
        {"Chinese in byte offsets", gbk(u"风雨abc风雨abc"), {7, 0}, gbk(u"风雨"), Down, false, found(7, 4)},
        {"a trail byte equal to the search's first byte", "\x81\x41" "b", {0, 0}, "Ab", Down, true, missedAt(3)},
        {"a trail byte is no letter without match case", "\x81\x41" "b", {0, 0}, "ab", Down, false, missedAt(3)},
        {"a character made of two characters' halves", gbk(u"你好"), {0, 0}, "\xE3\xBA", Down, true, missedAt(4)},
        {"the same halves going up", gbk(u"你好"), {4, 0}, "\xE3\xBA", Up, true, missedAt(0)},
        {"halves of four-byte codes", "\x81\x30\x89\x38\x81\x30\x89\x39", {0, 0}, "\x89\x38\x81\x30", Down, true,
         missedAt(8)},
        {"a four-byte code found whole", "\x81\x30\x89\x38\x81\x30\x89\x39", {0, 0}, "\x81\x30\x89\x39", Down, true,
         found(4, 4)},
        {"an emoji", gbk(u"笑😂哭😂"), {2, 0}, gbk(u"😂"), Down, true, found(2, 4)},
        {"the euro byte 80 is one character", "\x80" "30", {0, 0}, "30", Down, true, found(1, 2)},
        {"abc finds ABC without match case", "xxABC", {0, 0}, "abc", Down, false, found(2, 3)},
        {"abc misses ABC with match case", "xxABC", {0, 0}, "abc", Down, true, missedAt(5)},
        {"mixed case both ways", "aBc", {0, 0}, "AbC", Down, false, found(0, 3)},
        {"@ is not ` in either case", "`", {0, 0}, "@", Down, false, missedAt(1)},
        {"[ is not {", "{", {0, 0}, "[", Down, false, missedAt(1)},
        {"trail bytes keep their case", "\x81\x61", {0, 0}, "\x81\x41", Down, false, missedAt(2)},
        {"full-width letters keep their case", gbk(u"ａ"), {0, 0}, gbk(u"Ａ"), Down, false, missedAt(2)},
        {"an empty search misses", "abc", {0, 0}, "", Down, false, missedAt(3)},
        {"a search longer than the text misses", "ab", {0, 0}, "abc", Down, false, missedAt(2)},
        {"a search longer than the text going up", "ab", {2, 0}, "abc", Up, false, missedAt(0)},
    };
    // Down searches from the selection's end, so a selected match is skipped. Up wants a match
    // ending at or before the selection's start, so from caret 5 in "abc abc" the word at 4 to 7
    // is passed over and 0 to 3 is found.
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SearchOutcome outcome = TextSearch::findNext(c.text, c.selection, c.search, c.direction, c.matchCase);
        EXPECT_EQ(outcome.found, c.expected.found);
        EXPECT_EQ(outcome.selection.start, c.expected.selection.start);
        EXPECT_EQ(outcome.selection.length, c.expected.selection.length);
    }
}

TEST(TextSearch, ReplaceAllScansOnceFromTheStart)
{
    struct Case {
        const char *name;
        QByteArray text;
        QByteArray search;
        QByteArray replacement;
        bool matchCase;
        QByteArray expected;
        qsizetype count;
    } cases[] = {
        {"every comma", "a,b,c,", ",", gbk(u"，"), true, gbk(u"a，b，c，"), 3},
        {"no match leaves the text", gbk(u"风雨"), "x", "y", false, gbk(u"风雨"), 0},
        {"matches do not overlap", "aaaaa", "aa", "b", true, "bba", 2},
        {"replaced text is not searched again", "ab", "a", "aa", true, "aab", 1},
        {"an empty replacement deletes", "a-b-c", "-", "", true, "abc", 2},
        {"case ignored as asked", "Abc aBC abc", "abc", "x", false, "x x x", 3},
        {"case kept as asked", "Abc aBC abc", "abc", "x", true, "Abc aBC x", 1},
        {"never in the middle of a character", "\x81\x41" "A", "A", "a", true, "\x81\x41" "a", 1},
        {"Chinese for Chinese", gbk(u"他说他来了"), gbk(u"他"), gbk(u"她"), true, gbk(u"她说她来了"), 2},
        {"halves of two characters stay", gbk(u"你好"), "\xE3\xBA", "x", true, gbk(u"你好"), 0},
        {"an empty search changes nothing", "abc", "", "x", true, "abc", 0},
        {"the whole text", "abc", "abc", "", true, "", 1},
        {"an empty text", "", "a", "b", true, "", 0},
    };
    // Matches are taken left to right without overlap and replacements are not rescanned: in aaaaa
    // the pairs at 0 and 2 become b and the last a stays, giving bba.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReplaceAllResult result = TextSearch::replaceAll(c.text, c.search, c.replacement, c.matchCase);
        EXPECT_EQ(result.text, c.expected);
        EXPECT_EQ(result.count, c.count);
    }
}

TEST(TextSearch, CharactersAreOneTwoOrFourBytes)
{
    // ASCII, the euro byte, a stray FF, a pair, a four-byte code, a lead byte cut off at the end.
    const QByteArray text = "a\x80\xFF" "\xC4\xE3" "\x81\x30\x89\x38" "\xC4";
    QList<qsizetype> lengths;
    // Each step advances by the length just read, so one wrong length would shift every later
    // result.
    for (qsizetype offset = 0; offset < text.size(); offset += lengths.back())
        lengths << TextSearch::characterLengthAt(text, offset);
    // Traced: a, 80 and FF are one byte each, C4 E3 is two, 81 30 89 38 is four, and the lone C4
    // at the end is one.
    EXPECT_EQ(lengths, (QList<qsizetype>{1, 1, 1, 2, 4, 1}));
    // At the end of the text there is no character left, so the length is 0.
    EXPECT_EQ(TextSearch::characterLengthAt(text, text.size()), 0);
}

TEST(TextSearch, SearchesThatRepeatThemselvesAreFoundOnCharacterStartsOnly)
{
    // 乣 is 81 61: a trail byte "a" can begin a partial match that only a later start completes.
    const FindCase cases[] = {
        {"a search overlapping its own start", "aaab", {0, 0}, "aab", Down, true, found(1, 3)},
        {"a period of two", "abababc", {0, 0}, "ababc", Down, true, found(2, 5)},
        {"a match begun in a trail byte ends at a start", "\x81" "aaab", {0, 0}, "aab", Down, true, found(2, 3)},
        {"the only match begins in a trail byte", "\x81" "aab", {0, 0}, "aab", Down, true, missedAt(4)},
        {"folded letters repeat too", "AaAb", {0, 0}, "aab", Down, false, found(1, 3)},
        {"a folded letter is no trail byte", "\x81" "Aab", {0, 0}, "aab", Down, false, missedAt(4)},
        {"the last of overlapping matches going up", "aaaa", {4, 0}, "aa", Up, true, found(2, 2)},
        {"going up, a match must end before the caret", "aaaa", {3, 0}, "aa", Up, true, found(1, 2)},
        {"a search as long as the text", "abc", {0, 0}, "ABC", Down, false, found(0, 3)},
        {"the worst case in small", "aaaaaaaaab", {0, 0}, "aaaab", Down, true, found(5, 5)},
    };
    // Worst case traced: in aaaaaaaaab the starts 0 to 4 each fail at their fifth byte, an a
    // instead of b, and the match at 5 is the first to end in b. In the bytes 81 61 61 62 the only
    // aab starts at 1, inside the two-byte character, so the search misses.
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SearchOutcome outcome = TextSearch::findNext(c.text, c.selection, c.search, c.direction, c.matchCase);
        // Here whole outcomes are compared, found flag and selection together.
        EXPECT_EQ(outcome, c.expected);
    }
}

TEST(TextSearch, ReplaceAllRefusesAResultLargerThanTheEditorTakesBeforeBuildingIt)
{
    // The byte limit is reached exactly by half that many a's, each doubled into xx; one more a
    // overshoots it by 2.
    const qsizetype half = qsizetype(kLargestDocumentFile / 2);
    const QByteArray manyX(32'767, 'x');
    // Worked numbers: kMostDocumentLines a's each replaced by CRLF give twice that many bytes and
    // exactly kMostDocumentLines line feeds, which passes; one more LF fails. A text already over
    // the limit may be rewritten at the same size, but turning its single c into cc takes it from
    // kLargestDocumentFile + 11 bytes to + 12, so it is refused.
    struct Case {
        const char *name;
        QByteArray text;
        QByteArray search;
        QByteArray replacement;
        ReplaceAllOutcome outcome;
        qint64 size;       // of the result, built or not
        qint64 lineFeeds;  // of the result, built or not
    } cases[] = {
        {"a letter for 32,767 in 200 KB", QByteArray(200'000, 'a'), "a", manyX, ReplaceAllOutcome::TooLarge,
         200'000 * qint64(32'767), 0},
        {"exactly the largest text", QByteArray(half, 'a'), "a", "xx", ReplaceAllOutcome::Replaced, kLargestDocumentFile, 0},
        {"one match too many", QByteArray(half + 1, 'a'), "a", "xx", ReplaceAllOutcome::TooLarge,
         kLargestDocumentFile + 2, 0},
        {"exactly the most lines", QByteArray(kMostDocumentLines, 'a'), "a", "\r\n", ReplaceAllOutcome::Replaced,
         2 * kMostDocumentLines, kMostDocumentLines},
        {"one line too many", QByteArray(kMostDocumentLines, 'a') + "\n", "a", "\r\n", ReplaceAllOutcome::TooManyLines,
         2 * kMostDocumentLines + 1, kMostDocumentLines + 1},
        {"a text already too large may stay as large", QByteArray(kLargestDocumentFile + 10, 'a'), "a", "b",
         ReplaceAllOutcome::Replaced, kLargestDocumentFile + 10, 0},
        {"but may not grow", QByteArray(kLargestDocumentFile + 10, 'a') + "c", "c", "cc", ReplaceAllOutcome::TooLarge,
         kLargestDocumentFile + 12, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReplaceAllResult result = TextSearch::replaceAll(c.text, c.search, c.replacement, true);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.size, c.size);
        EXPECT_EQ(result.lineFeeds, c.lineFeeds);
        // Only a Replaced outcome builds text; a refused one holds no text but still reports the
        // size and line feeds the result would have had.
        EXPECT_EQ(result.text.size(), result.replaced() ? c.size : 0);
        // The count is of every match, whether or not the result was built.
        EXPECT_EQ(result.count, c.text.count(c.search));
    }
}
