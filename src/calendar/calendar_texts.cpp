/*
 * Formats the display strings of the calendar and the daily goal. Each fills QString::arg
 * placeholders in order with plain decimal numbers, without grouping separators.
 */
#include "calendar/calendar_texts.h"

QString CalendarTexts::yearText(int year, qint64 characters)
{
    return QStringLiteral("%1年 · 全年 %2 字").arg(year).arg(characters);
}

QString CalendarTexts::currentStreakText(int days)
{
    return QStringLiteral("当前连续 %1 天").arg(days);
}

QString CalendarTexts::longestStreakText(int days)
{
    return QStringLiteral("最长连续 %1 天").arg(days);
}

QString CalendarTexts::weekText(qint64 characters)
{
    return QStringLiteral("本周 %1 字").arg(characters);
}

QString CalendarTexts::monthText(qint64 characters)
{
    return QStringLiteral("本月 %1 字").arg(characters);
}

QString CalendarTexts::weekdayName(QDate date)
{
    static const QString names[] = {QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
                                    QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"),
                                    QStringLiteral("星期日")};
    const int day = date.dayOfWeek();
    // An invalid date has dayOfWeek 0 and gets an empty name instead of an index outside the
    // table.
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}

QString CalendarTexts::dayTip(QDate date, qint64 characters, qint64 minutes)
{
    // Month and day are not padded, so the third month's fifth day reads 3月5日; the weekday comes
    // from weekdayName.
    return QStringLiteral("%1年%2月%3日 %4\n%5 字 · %6 分钟")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(weekdayName(date))
        .arg(characters)
        .arg(minutes);
}

QString CalendarTexts::goalProgressText(qint64 characters, int goal)
{
    return QStringLiteral("今日 %1 / %2").arg(characters).arg(goal);
}

QString CalendarTexts::goalReachedText(int goal)
{
    return QStringLiteral("今日已写满 %1 字，达成每日目标").arg(goal);
}
