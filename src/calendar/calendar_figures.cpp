/*
 * Builds a CalendarFigures snapshot: one cell per day of the asked year, placed by week column and
 * weekday row, plus streaks and recent totals measured from today. Single dates are read through
 * WritingDays::day, and the streak scan goes through days().
 */
#include "calendar/calendar_figures.h"

#include <algorithm>
#include <map>

namespace {

qint64 charactersBetween(const WritingDays &record, QDate first, QDate last)
{
    // Both ends are counted; when first is later than last the sum is 0.
    qint64 sum = 0;
    for (QDate date = first; date <= last; date = date.addDays(1))
        sum += record.day(date).characters;
    return sum;
}

}  // namespace

int CalendarFigures::levelOf(qint64 characters)
{
    static constexpr qint64 kFrom[kLevels] = {0, 1, 500, 2000, 5000};
    int level = 0;
    // Climbs the thresholds while the next one is reached: 1999 characters pass 1 and 500 but not
    // 2000, which gives level 2.
    while (level + 1 < kLevels && characters >= kFrom[level + 1])
        ++level;
    return level;
}

int CalendarFigures::rowOf(QDate date)
{
    return date.dayOfWeek() - 1;
}

int CalendarFigures::columnOf(QDate date)
{
    const int firstRow = rowOf(QDate(date.year(), 1, 1));
    // Offsets by the weekday of 1 January. In a year starting on a Wednesday (row 2), 5 January, a
    // Sunday, gives (4 + 2) / 7 = 0 and 6 January, a Monday, gives 1.
    return (date.dayOfYear() - 1 + firstRow) / 7;
}

CalendarFigures CalendarFigures::of(const WritingDays &record, QDate today, int year)
{
    CalendarFigures figures;
    figures.year = year;
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // A 365-day year starting on a Wednesday ends in column (364 + 2) / 7 = 52, which makes 53
    // columns; a leap year starting on a Sunday reaches (365 + 6) / 7 = 53, which makes 54.
    figures.columns = columnOf(last) + 1;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const WritingDay day = record.day(date);
        figures.cells.push_back(CalendarCell{date, columnOf(date), rowOf(date), day.characters, day.minutes,
                                             levelOf(day.characters), date == today});
        figures.yearCharacters += day.characters;
    }
    for (int month = 1; month <= 12; ++month)
        figures.monthColumns.push_back(columnOf(QDate(year, month, 1)));

    // Streaks run over the whole record, across the ends of years.
    const std::vector<WritingDay> days = record.days();
    int run = 0;
    QDate previous;
    for (const WritingDay &day : days) {
        if (day.characters <= 0) {
            run = 0;
            continue;
        }
        // A day extends the run only when it directly follows the last written day. After a gap or
        // an unwritten day the count starts again at 1, so writing on days 1, 2 and 4 gives runs
        // 1, 2 and 1.
        run = previous.isValid() && previous.addDays(1) == day.date && run > 0 ? run + 1 : 1;
        previous = day.date;
        figures.longestStreak = std::max(figures.longestStreak, run);
    }
    // An unwritten today does not break the streak: counting then starts from yesterday.
    QDate back = record.day(today).characters > 0 ? today : today.addDays(-1);
    while (record.day(back).characters > 0) {
        ++figures.currentStreak;
        back = back.addDays(-1);
    }

    // Starts on this week's Monday: on a Thursday (row 3) the span begins three days back.
    figures.weekCharacters = charactersBetween(record, today.addDays(-rowOf(today)), today);
    figures.monthCharacters = charactersBetween(record, QDate(today.year(), today.month(), 1), today);
    for (int ago = kRecentDays - 1; ago >= 0; --ago)
        figures.recentDays.push_back(record.day(today.addDays(-ago)));
    return figures;
}
