#pragma once

#include "calendar/writing_days.h"

#include <QDate>

#include <vector>

// One day of the year's grid: weeks are columns (Monday to Sunday top to bottom), the first
// column holding 1 January.
struct CalendarCell {
    QDate date;
    int column = 0;
    int row = 0;    // 0 Monday ... 6 Sunday
    qint64 characters = 0;
    qint64 minutes = 0;
    int level = 0;  // depth of colour, 0 (nothing written) to kLevels - 1
    bool today = false;
};

// What the calendar window shows, computed from the record and today's date alone.
struct CalendarFigures {
    static constexpr int kLevels = 5;
    static constexpr int kRecentDays = 30;

    int year = 0;
    int columns = 0;                  // weeks the year touches: 53, or 54
    std::vector<CalendarCell> cells;  // every day of the year, in order
    std::vector<int> monthColumns;    // the column of each month's first day, January first
    qint64 yearCharacters = 0;
    int currentStreak = 0;  // days written in a row up to today (or up to yesterday, today still open)
    int longestStreak = 0;  // the most days written in a row, ever
    qint64 weekCharacters = 0;   // Monday to today
    qint64 monthCharacters = 0;  // the 1st to today
    std::vector<WritingDay> recentDays;  // today and the 29 days before it, oldest first

    static CalendarFigures of(const WritingDays &record, QDate today, int year);
    // The depth of colour for a day's characters: 1 from 1 character, 2 from 500, 3 from 2000,
    // 4 from 5000.
    static int levelOf(qint64 characters);
    static int rowOf(QDate date);
    static int columnOf(QDate date);
};
