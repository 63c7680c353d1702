#pragma once

#include <QDate>
#include <QString>

// The daily goal: the day's progress toward it, and the moment it is reached. Reaching it is said
// once: when the day's writing, seen below the goal that day, comes up to it. A day begun
// already past the goal (an earlier run reached it), or a goal lowered below what is written, is
// not announced.
class DailyGoal {
public:
    static constexpr int kLargestGoal = 1'000'000;

    struct Step {
        QString progress;      // the status bar's text; empty while the goal is off
        bool reached = false;  // the goal was reached just now: say so
    };

    // 0 (or less) turns the goal off.
    void setGoal(int goal);
    int goal() const { return goal_; }

    Step update(QDate date, qint64 characters);

private:
    int goal_ = 0;
    QDate seenBelowOn_;  // the day the writing was last seen below the goal
};
