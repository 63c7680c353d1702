/*
 * Clamps the goal to its range and turns each day's count into progress text plus a reached flag,
 * raised once for each crossing of the goal.
 */
#include "calendar/daily_goal.h"

#include "calendar/calendar_texts.h"

#include <algorithm>

void DailyGoal::setGoal(int goal)
{
    goal = std::clamp(goal, 0, kLargestGoal);
    if (goal == goal_)
        return;
    goal_ = goal;
    seenBelowOn_ = QDate();
}

DailyGoal::Step DailyGoal::update(QDate date, qint64 characters)
{
    Step step;
    if (goal_ <= 0)
        return step;
    step.progress = CalendarTexts::goalProgressText(characters, goal_);
    if (characters < goal_) {
        seenBelowOn_ = date;
        return step;
    }
    // Reached only if this same day was seen below the goal; a new day, or a changed goal, clears
    // the seen-below day.
    step.reached = seenBelowOn_.isValid() && seenBelowOn_ == date;
    seenBelowOn_ = QDate();
    return step;
}
