#pragma once

#include "calendar/daily_goal.h"
#include "settings/settings.h"

#include <QObject>

class Clock;
class DailyGoalView;
class TipView;
class WritingDayRecorder;

// Shows the day's progress toward the goal stored in setting.ini, once a second, and says in the
// status bar's tip field (no message box) when the goal is reached.
class DailyGoalController : public QObject {
    Q_OBJECT
public:
    DailyGoalController(Settings settings, const Clock &clock, const WritingDayRecorder &recorder,
                        DailyGoalView &view, TipView &tips, QObject *parent = nullptr);

    // The goal as stored: at start and whenever the settings are confirmed.
    void reloadGoal();
    // Once a second: the progress, and the goal reached.
    void refresh();

private:
    Settings settings_;
    const Clock &clock_;
    const WritingDayRecorder &recorder_;
    DailyGoalView &view_;
    TipView &tips_;
    DailyGoal goal_;
    QString shown_;
};
