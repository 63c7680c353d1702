/*
 * Checks CalendarFigures::of, which turns a WritingDays record, a today date and a year into a
 * grid of day squares, streaks, week, month and year totals and the last thirty days. It also
 * checks levelOf's thresholds and the lines CalendarTexts writes. Each record is built through
 * add, as a real record is, so the figures depend only on add and on the dates given. Most cases
 * are tables run in a loop, and each expectation carries the case name so a failure points at its
 * row.
 */
#include "calendar/calendar_figures.h"
#include "calendar/calendar_texts.h"

#include <gtest/gtest.h>

namespace {

// Each day goes through add rather than being stored directly, so a date repeated in a case would
// be summed the way the record itself sums it.
WritingDays recordOf(const std::vector<WritingDay> &days)
{
    WritingDays record;
    for (const WritingDay &day : days)
        record.add(day.date, day.characters, day.minutes);
    return record;
}

// A linear search; null means the grid has no square for that date, which the caller turns into a
// failed assertion before any dereference.
const CalendarCell *cellOf(const CalendarFigures &figures, QDate date)
{
    for (const CalendarCell &cell : figures.cells) {
        if (cell.date == date)
            return &cell;
    }
    return nullptr;
}

}  // namespace

TEST(CalendarFiguresTest, TheGridOfAYearForAPlantedRecord)
{
    const struct {
        const char *name;
        std::vector<WritingDay> days;
        QDate today;
        int year;
        int cells;
        int columns;
        QDate probe;  // a day whose square is checked
        int probeColumn;
        int probeRow;
        int probeLevel;
        // Counts only days inside the grid's year: in the leap-Monday case the 2025 day lies
        // outside 2024, so the total is 600, not 609.
        qint64 yearCharacters;
    } cases[] = {
        {"an empty record", {}, QDate(2026, 12, 13), 2026, 365, 53, QDate(2026, 1, 1), 0, 3, 0, 0},
        {"a leap year beginning on a Monday", {{QDate(2024, 2, 29), 600, 30}, {QDate(2025, 1, 1), 9, 1}},
         QDate(2026, 12, 13), 2024, 366, 53, QDate(2024, 2, 29), 8, 3, 2, 600},
        {"a leap year beginning on a Sunday takes 54 weeks", {{QDate(2012, 12, 31), 5000, 200}},
         QDate(2026, 12, 13), 2012, 366, 54, QDate(2012, 12, 31), 53, 0, 4, 5000},
        {"today's square this year", {{QDate(2026, 12, 13), 1999, 60}, {QDate(2026, 12, 12), 1, 0}},
         QDate(2026, 12, 13), 2026, 365, 53, QDate(2026, 12, 13), 49, 6, 2, 2000},
    };
    // Worked example, the leap year beginning on a Monday: 29 February is day 60, index 59 from
    // the first column's Monday, so column 59 / 7 = 8 and row 59 % 7 = 3 (Thursday), and 600
    // characters give level 2. In 2012, 1 January is a Sunday (row 6), so 31 December lies 365 + 6
    // = 371 squares in, at column 53, and a 54th column is needed.
    for (const auto &c : cases) {
        const CalendarFigures figures = CalendarFigures::of(recordOf(c.days), c.today, c.year);
        EXPECT_EQ(figures.year, c.year) << c.name;
        EXPECT_EQ(int(figures.cells.size()), c.cells) << c.name;
        EXPECT_EQ(figures.columns, c.columns) << c.name;
        EXPECT_EQ(figures.yearCharacters, c.yearCharacters) << c.name;
        const CalendarCell *probe = cellOf(figures, c.probe);
        ASSERT_NE(probe, nullptr) << c.name;
        EXPECT_EQ(probe->column, c.probeColumn) << c.name;
        EXPECT_EQ(probe->row, c.probeRow) << c.name;
        EXPECT_EQ(probe->level, c.probeLevel) << c.name;
        // Twelve month starting columns, the first always 0 because 1 January falls in the first
        // week's column.
        ASSERT_EQ(figures.monthColumns.size(), 12u) << c.name;
        EXPECT_EQ(figures.monthColumns.front(), 0) << c.name;
        // Every day once, a week a column, and only today marked.
        int marked = 0;
        for (const CalendarCell &cell : figures.cells) {
            // Rows run from Monday as 0 to Sunday as 6, one less than QDate::dayOfWeek's 1 to 7.
            EXPECT_EQ(cell.row, cell.date.dayOfWeek() - 1) << c.name;
            EXPECT_LT(cell.column, figures.columns) << c.name;
            marked += cell.today ? 1 : 0;
        }
        // Only a grid of today's own year holds a today square; the 2024 and 2012 grids hold none.
        EXPECT_EQ(marked, c.today.year() == c.year ? 1 : 0) << c.name;
    }
}

TEST(CalendarFiguresTest, StreaksAndTotals)
{
    const struct {
        const char *name;
        std::vector<WritingDay> days;
        QDate today;
        int current;
        int longest;
        qint64 week;
        qint64 month;
    } cases[] = {
        {"an empty record", {}, QDate(2026, 12, 13), 0, 0, 0, 0},
        {"a streak across the year's end",
         {{QDate(2025, 12, 30), 10, 1}, {QDate(2025, 12, 31), 20, 1}, {QDate(2026, 1, 1), 30, 1}, {QDate(2026, 1, 2), 40, 1}},
         QDate(2026, 1, 2), 4, 4, 30 + 40 + 20 + 10, 30 + 40},
        {"today not written yet keeps yesterday's streak",
         {{QDate(2026, 12, 11), 5, 1}, {QDate(2026, 12, 12), 5, 1}}, QDate(2026, 12, 13), 2, 2, 10, 10},
        {"a day missed ends the streak", {{QDate(2026, 12, 10), 5, 1}, {QDate(2026, 12, 11), 5, 1}}, QDate(2026, 12, 13),
         0, 2, 10, 10},
        {"a day of minutes without characters is no written day",
         {{QDate(2026, 12, 1), 5, 1}, {QDate(2026, 12, 2), 0, 30}, {QDate(2026, 12, 3), 5, 1}, {QDate(2026, 12, 4), 5, 1}},
         QDate(2026, 12, 4), 2, 2, 15, 15},
        {"the longest streak of an earlier year",
         {{QDate(2024, 2, 27), 1, 0}, {QDate(2024, 2, 28), 1, 0}, {QDate(2024, 2, 29), 1, 0}, {QDate(2024, 3, 1), 1, 0},
          {QDate(2026, 12, 13), 8, 1}},
         QDate(2026, 12, 13), 1, 4, 8, 8},
        {"the week from Monday, the month from the first",
         {{QDate(2026, 11, 30), 100, 1}, {QDate(2026, 12, 6), 20, 1}, {QDate(2026, 12, 7), 3, 1}, {QDate(2026, 12, 13), 4, 1}},
         QDate(2026, 12, 13), 1, 2, 7, 27},
    };
    for (const auto &c : cases) {
        WritingDays record;
        for (const WritingDay &day : c.days)
            record.add(day.date, day.characters, day.minutes);
        // Year-end case: 2 January 2026 is a Friday, so the week starts on Monday 29 December and
        // takes all four days (100), while the month takes only January's 70. An unwritten today
        // keeps yesterday's run, but one whole missed day sets current to 0 while longest keeps 2.
        const CalendarFigures figures = CalendarFigures::of(record, c.today, c.today.year());
        // A day with minutes but no characters breaks the run: 1 December stands alone, and 3 to 4
        // December give a current and longest of 2.
        EXPECT_EQ(figures.currentStreak, c.current) << c.name;
        EXPECT_EQ(figures.longestStreak, c.longest) << c.name;
        EXPECT_EQ(figures.weekCharacters, c.week) << c.name;
        EXPECT_EQ(figures.monthCharacters, c.month) << c.name;
    }
}

TEST(CalendarFiguresTest, TheLastThirtyDaysEndToday)
{
    WritingDays record;
    record.add(QDate(2024, 3, 1), 50, 5);
    record.add(QDate(2024, 2, 1), 7, 1);  // the 30th day back
    record.add(QDate(2024, 1, 31), 9, 1);  // a day before them
    const CalendarFigures figures = CalendarFigures::of(record, QDate(2024, 3, 1), 2024);
    // Thirty days ending with today: counting back from 1 March 2024 through February's 29 days
    // puts 1 February first and 29 February at index 28. Days with no entry appear as zero days,
    // and 31 January is left out.
    ASSERT_EQ(figures.recentDays.size(), 30u);
    EXPECT_EQ(figures.recentDays.front(), (WritingDay{QDate(2024, 2, 1), 7, 1}));
    EXPECT_EQ(figures.recentDays[28], (WritingDay{QDate(2024, 2, 29), 0, 0}));
    EXPECT_EQ(figures.recentDays.back(), (WritingDay{QDate(2024, 3, 1), 50, 5}));
}

TEST(CalendarFiguresTest, TheColourDeepensWithTheCharacters)
{
    const struct {
        qint64 characters;
        int level;
    } cases[] = {{0, 0}, {1, 1}, {499, 1}, {500, 2}, {1999, 2}, {2000, 3}, {4999, 3}, {5000, 4}, {1'000'000, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(CalendarFigures::levelOf(c.characters), c.level) << c.characters;
}

TEST(CalendarTextsTest, WhatTheWindowAndTheStatusBarSay)
{
    // Numbers appear as plain integers without digit grouping (12345, 3456), so any change to the
    // wording or the number format shows up here.
    EXPECT_EQ(CalendarTexts::dayTip(QDate(2024, 2, 29), 1234, 45), QStringLiteral("2024年2月29日 星期四\n1234 字 · 45 分钟"));
    EXPECT_EQ(CalendarTexts::currentStreakText(5), QStringLiteral("当前连续 5 天"));
    EXPECT_EQ(CalendarTexts::longestStreakText(12), QStringLiteral("最长连续 12 天"));
    EXPECT_EQ(CalendarTexts::weekText(3456), QStringLiteral("本周 3456 字"));
    EXPECT_EQ(CalendarTexts::monthText(12345), QStringLiteral("本月 12345 字"));
    EXPECT_EQ(CalendarTexts::goalProgressText(1234, 3000), QStringLiteral("今日 1234 / 3000"));
}
