/*
 * Tests WritingDays at three levels: readLine for one line, and parse and toBytes for a whole file
 * that must round-trip every line they cannot read. It also tests add for its clamping, and
 * WritingDaysFile for the copy on disk, which merges each change into what the file holds at that
 * moment. The file tests run in a fresh TestContext folder, so each starts with no record.
 */
#include "calendar/writing_days.h"
#include "calendar/writing_days_file.h"
#include "core/atomic_file.h"
#include "support/test_context.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(WritingDaysTest, EachLineIsADayOrKeptAsItWas)
{
    const struct {
        const char *name;
        QByteArray line;
        std::optional<WritingDay> day;
    } cases[] = {
        {"a day", "2026-12-13 1234 56", WritingDay{QDate(2026, 12, 13), 1234, 56}},
        {"blanks and tabs around and between", "  2026-12-13\t1234   56 ", WritingDay{QDate(2026, 12, 13), 1234, 56}},
        {"ended by CR", "2026-12-13 1 0\r", WritingDay{QDate(2026, 12, 13), 1, 0}},
        {"29 February of a leap year", "2024-02-29 7 1", WritingDay{QDate(2024, 2, 29), 7, 1}},
        {"29 February of another year", "2026-02-29 7 1", std::nullopt},
        {"no such month", "2026-13-01 5 5", std::nullopt},
        {"the date written otherwise", "2026-1-3 5 5", std::nullopt},
        {"a figure that is no number", "2026-12-13 x 1", std::nullopt},
        {"a negative figure", "2026-12-13 -5 1", std::nullopt},
        {"a figure beyond any day", "2026-12-13 99999999999999 1", std::nullopt},
        {"a field missing", "2026-12-13 5", std::nullopt},
        {"a field too many", "2026-12-13 5 1 9", std::nullopt},
        {"words", "我今天写了很多", std::nullopt},
        {"empty", "", std::nullopt},
    };
    // A readable line is a zero-padded YYYY-MM-DD date followed by exactly two non-negative
    // counts, separated by any mix of blanks and tabs. A trailing CR is allowed; anything else,
    // including an impossible date or an oversized count, makes the line unreadable.
    for (const auto &c : cases)
        EXPECT_EQ(WritingDays::readLine(c.line), c.day) << c.name;
}

TEST(WritingDaysTest, DamagedAndForeignLinesAreKeptInPlaceAndSkipped)
{
    const QByteArray planted = "2026-12-11 100 5\n"
                               "垃圾 行\n"
                               "2026-13-01 5 5\n"
                               "\n"
                               "2026-12-11 7 7\n"
                               "2026-12-12 30 2\r\n"
                               "# 写作日历";
    // The second 11 December repeats a date: the first line counts, and the later one joins the
    // skipped lines rather than being summed.
    WritingDays days = WritingDays::parse(planted);
    // The words, the 13th month, the empty line, the second 11th and the comment.
    EXPECT_EQ(days.skippedLines(), 5);
    ASSERT_EQ(days.days().size(), 2u);
    EXPECT_EQ(days.day(QDate(2026, 12, 11)), (WritingDay{QDate(2026, 12, 11), 100, 5}));
    EXPECT_EQ(days.day(QDate(2026, 12, 12)), (WritingDay{QDate(2026, 12, 12), 30, 2}));
    EXPECT_EQ(days.day(QDate(2026, 12, 13)), (WritingDay{QDate(2026, 12, 13), 0, 0}));

    // Adding to 11 December updates its first line in place (100 + 1, 5 + 1), and a new date goes
    // at the end. Skipped lines come back byte for byte in their places, the 12th's CR is dropped,
    // and the last line gains a line feed.
    days.add(QDate(2026, 12, 11), 1, 1);
    days.add(QDate(2026, 12, 13), 9, 3);
    EXPECT_EQ(days.toBytes(), QByteArray("2026-12-11 101 6\n"
                                         "垃圾 行\n"
                                         "2026-13-01 5 5\n"
                                         "\n"
                                         "2026-12-11 7 7\n"
                                         "2026-12-12 30 2\n"
                                         "# 写作日历\n"
                                         "2026-12-13 9 3\n"));
}

TEST(WritingDaysTest, ADayNeverGoesBelowZeroAndNothingMakesNoLine)
{
    WritingDays days;
    // An add that leaves nothing on a new day, whether zero or negative, makes no entry at all.
    days.add(QDate(2026, 12, 13), 0, 0);
    days.add(QDate(2026, 12, 14), -5, 0);
    EXPECT_TRUE(days.isEmpty());
    days.add(QDate(2026, 12, 13), 10, 2);
    // Taking more than a day holds stops at zero: characters 10 - 25 give 0 and minutes 2 - 1 give
    // 1, and parsing the result of toBytes gives back the same days.
    days.add(QDate(2026, 12, 13), -25, -1);
    EXPECT_EQ(days.day(QDate(2026, 12, 13)), (WritingDay{QDate(2026, 12, 13), 0, 1}));
    EXPECT_EQ(WritingDays::parse(days.toBytes()).days(), days.days());
}

TEST(WritingDaysFileTest, AChangeIsAddedToWhatTheFileHoldsAndAnUnreadableFileIsLeftAlone)
{
    TestContext ctx;
    const WritingDaysFile file = WritingDaysFile::in(ctx.context().paths);
    EXPECT_EQ(QDir(ctx.programDir()).filePath(QStringLiteral("写作日历.txt")), file.path());
    // Missing: an empty record, and the first change makes the file.
    EXPECT_TRUE(file.load().ok());
    EXPECT_TRUE(file.load().days.isEmpty());
    // A missing file loads as an empty record without error, and the first add creates the file.
    ASSERT_TRUE(file.add({{QDate(2026, 12, 13), DayChange{12, 1}}}).ok);
    // Another copy of the program added its own meanwhile: both stay.
    ASSERT_TRUE(writeFileAtomically(file.path(), "2026-12-13 20 2\n").ok);
    // add rereads the file before adding, so the 20 and 2 that another writer stored meanwhile are
    // kept: 20 + 5 characters and 2 + 1 minutes.
    const WritingDaysFile::Saved saved = file.add({{QDate(2026, 12, 13), DayChange{5, 1}}});
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.days.day(QDate(2026, 12, 13)).characters, 25);
    EXPECT_EQ(file.load().days.day(QDate(2026, 12, 13)), (WritingDay{QDate(2026, 12, 13), 25, 3}));

    // A folder where the file should be: nothing is written and the reason is said.
    TestContext other;
    // A directory where the file should be makes add fail with a reason instead of being replaced.
    ASSERT_TRUE(QDir(other.programDir()).mkdir(WritingDaysFile::kFileName));
    const WritingDaysFile::Saved refused = WritingDaysFile::in(other.context().paths).add({{QDate(2026, 12, 13), DayChange{5, 1}}});
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.reason.isEmpty());
}
