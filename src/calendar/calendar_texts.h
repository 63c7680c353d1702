#pragma once

#include <QDate>
#include <QString>

// The words of the calendar window and of the daily goal, in one place.
class CalendarTexts {
public:
    static inline const QString kWindowTitle = QStringLiteral("写作日历");

    static QString yearText(int year, qint64 characters);        // "2026年 · 全年 123456 字"
    static QString currentStreakText(int days);                  // "当前连续 5 天"
    static QString longestStreakText(int days);                  // "最长连续 12 天"
    static QString weekText(qint64 characters);                  // "本周 3456 字"
    static QString monthText(qint64 characters);                 // "本月 12345 字"
    // What pointing at a day shows: its date and weekday, characters and minutes.
    static QString dayTip(QDate date, qint64 characters, qint64 minutes);
    static QString weekdayName(QDate date);                      // "星期一" ... "星期日"

    // The status bar's progress toward the daily goal: "今日 1234 / 3000".
    static QString goalProgressText(qint64 characters, int goal);
    // Said once when the day's writing reaches the goal.
    static QString goalReachedText(int goal);
};
