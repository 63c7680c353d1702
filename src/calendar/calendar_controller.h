#pragma once

#include <QObject>

class CalendarView;
class Clock;
class WritingDayRecorder;

// The calendar window's behaviour: it opens on this year with the record as it stands (what this
// run has not written to the file yet included) and steps through the years up to this one.
class CalendarController : public QObject {
    Q_OBJECT
public:
    CalendarController(const Clock &clock, const WritingDayRecorder &recorder, CalendarView &view,
                       QObject *parent = nullptr);

    // The start menu's item and the app centre's button.
    void openCalendar();
    void showPreviousYear();
    void showNextYear();
    int shownYear() const { return year_; }

private:
    void showYear(int year);

    const Clock &clock_;
    const WritingDayRecorder &recorder_;
    CalendarView &view_;
    int year_ = 0;
};
