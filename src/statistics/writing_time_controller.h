#pragma once

#include "settings/settings.h"
#include "statistics/writing_clock.h"

#include <QObject>

class Clock;
class StatisticsView;
class WritingSession;

// The one-second timer's work: the writing time in the status bar while writing, and the day's
// 60-minute mark once an hour has been written.
class WritingTimeController : public QObject {
    Q_OBJECT
public:
    WritingTimeController(Settings settings, const Clock &clock, const WritingSession &session, StatisticsView &view);

    void tick();

private:
    Settings settings_;
    const Clock &clock_;
    const WritingSession &session_;
    StatisticsView &view_;
    WritingClock writingClock_;
};
