/*
 * Tests CarriedPosition::carry, which maps an index in a text to the index of the same words after
 * the whole text has been rewritten, as by indenting, removing blank lines or replacing words.
 */
#include "core/carried_position.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The caret and the selection after a whole-text change stay on the same words.
TEST(CarriedPosition, LandsOnTheSameText)
{
    struct Case {
        const char *name;
        const char16_t *before;
        const char16_t *after;
        qsizetype position;
        qsizetype carried;
    } cases[] = {
        {"same length: character for character", u"头发长了", u"頭髮長了", 3, 3},
        {"an indent put before the paragraph", u"他来了。\n她笑了。", u"\u3000\u3000他来了。\n\u3000\u3000她笑了。", 6, 10},
        {"blank lines taken out before it", u"甲。\n\n\n\n乙丙丁戊", u"甲。\n\n乙丙丁戊", 8, 6},
        {"a word replaced by a longer one before it", u"小明说：我来了，小明走了。", u"王小二说：我来了，王小二走了。", 10, 12},
        {"the start stays the start", u"甲乙丙", u"\u3000\u3000甲乙丙", 0, 0},
        {"the end stays the end", u"甲乙丙丁戊己", u"\u3000\u3000甲乙丙丁戊己", 6, 8},
        {"inside a replaced stretch: as far into its replacement", u"前文前文ABCDEFG后文后文", u"前文前文XY后文后文", 6, 6},
        {"past the end is the end", u"甲乙", u"甲乙丙", 9, 2},
        {"an emptied text", u"甲乙丙", u"", 2, 0},
    };
    // Worked example, the indent case: position 6 is the second character of the second sentence.
    // Each paragraph gained two ideographic spaces before it, so the position moves by 4 to 10. A
    // position past the end clamps to the new length.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CarriedPosition::carry(QStringView(c.before), QStringView(c.after), c.position), c.carried);
    }
}

TEST(CarriedPosition, ATextChangedThroughoutStaysWithinItsBounds)
{
    QString before;
    QString after;
    for (int i = 0; i < 2000; ++i) {
        before += u"  第%1段,他说.\n\n"_s.arg(i);
        after += u"\u3000\u3000第%1段，他说。\n"_s.arg(i);
    }
    // Every line differs here (blanks become ideographic spaces, punctuation changes, doubled
    // blank lines become single), yet the middle paragraph must still be found at its new place in
    // a text of 2000 paragraphs.
    const qsizetype middle = before.indexOf(u"第1000段");
    EXPECT_EQ(CarriedPosition::carry(before, after, middle), after.indexOf(u"第1000段"));
}
