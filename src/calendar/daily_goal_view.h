#pragma once

#include <QString>

// Where the day's progress toward the goal shows (the status bar).
class DailyGoalView {
public:
    virtual ~DailyGoalView() = default;
    // "今日 1234 / 3000"; an empty text: the goal is off and nothing shows.
    virtual void showGoalProgress(const QString &text) = 0;
};
