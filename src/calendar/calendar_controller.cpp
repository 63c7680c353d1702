/*
 * Keeps the shown year. Each time it changes, CalendarFigures::of builds that year's figures from
 * the recorder's days and the clock's date, and openCalendar fills the view before it shows the
 * window.
 */
#include "calendar/calendar_controller.h"

#include "calendar/calendar_figures.h"
#include "calendar/calendar_view.h"
#include "calendar/writing_day_recorder.h"
#include "core/clock.h"

CalendarController::CalendarController(const Clock &clock, const WritingDayRecorder &recorder, CalendarView &view,
                                       QObject *parent)
    : QObject(parent)
    , clock_(clock)
    , recorder_(recorder)
    , view_(view)
{
}

void CalendarController::openCalendar()
{
    showYear(clock_.now().date().year());
    view_.showCalendar();
}

void CalendarController::showPreviousYear()
{
    // Year 1 is the earliest that can be reached.
    if (year_ > 1)
        showYear(year_ - 1);
}

void CalendarController::showNextYear()
{
    // Nothing is written in the years to come.
    if (year_ < clock_.now().date().year())
        showYear(year_ + 1);
}

void CalendarController::showYear(int year)
{
    // The clock is read on every change, so today's mark and the streaks follow the current date.
    year_ = year;
    view_.showFigures(CalendarFigures::of(recorder_.days(), clock_.now().date(), year));
}
