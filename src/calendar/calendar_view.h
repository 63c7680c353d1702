#pragma once

struct CalendarFigures;

// The calendar window as its controller sees it.
class CalendarView {
public:
    virtual ~CalendarView() = default;
    virtual void showFigures(const CalendarFigures &figures) = 0;
    // Brings the window up (and in front when it is already open).
    virtual void showCalendar() = 0;
};
