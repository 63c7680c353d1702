#pragma once

#include "calendar/calendar_colours.h"
#include "calendar/calendar_figures.h"
#include "calendar/calendar_view.h"

#include <QWidget>

class DayBars;
class DayGrid;
class QLabel;
class QPushButton;

// The window "写作日历": a year of days as a grid, the streaks, this week's and this month's
// totals and the last 30 days as bars. It draws in the colours it is given (the main window's),
// and reports the writer's steps through the years.
class CalendarWindow : public QWidget, public CalendarView {
    Q_OBJECT
public:
    explicit CalendarWindow(QWidget *parent = nullptr);

    // The background and text colours to draw in.
    void followColours(QColor background, QColor text);

    void showFigures(const CalendarFigures &figures) override;
    void showCalendar() override;

    DayGrid &grid() const { return *grid_; }
    DayBars &bars() const { return *bars_; }

Q_SIGNALS:
    void previousYearRequested();  // 上一年
    void nextYearRequested();      // 下一年

private:
    void paintAll();

    CalendarFigures figures_;
    CalendarColours colours_{Qt::black, Qt::white};
    QPushButton *previousYear_;
    QLabel *yearLabel_;
    QPushButton *nextYear_;
    DayGrid *grid_;
    QLabel *currentStreak_;
    QLabel *longestStreak_;
    QLabel *week_;
    QLabel *month_;
    QLabel *recentHeading_;
    DayBars *bars_;
};
