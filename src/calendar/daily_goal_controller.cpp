/*
 * Loads the stored goal into a DailyGoal. On each refresh it feeds the goal the clock's date and
 * the recorder's characters for today, sends the progress text to the view, and sends a notice to
 * the tip field when the goal is reached.
 */
#include "calendar/daily_goal_controller.h"

#include "calendar/calendar_texts.h"
#include "calendar/daily_goal_view.h"
#include "calendar/writing_day_recorder.h"
#include "core/clock.h"
#include "settings/setting_keys.h"
#include "settings/tip_view.h"

DailyGoalController::DailyGoalController(Settings settings, const Clock &clock, const WritingDayRecorder &recorder,
                                         DailyGoalView &view, TipView &tips, QObject *parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , clock_(clock)
    , recorder_(recorder)
    , view_(view)
    , tips_(tips)
{
}

void DailyGoalController::reloadGoal()
{
    // A changed goal forgets the seen-below day, so a goal newly set under what is already written
    // is not announced.
    goal_.setGoal(settings_.readNumber(SettingSection::software, SettingKey::dailyGoal));
    refresh();
}

void DailyGoalController::refresh()
{
    const DailyGoal::Step step = goal_.update(clock_.now().date(), recorder_.charactersToday());
    // The view is called only when the text differs from the last one shown, so an unchanged text
    // makes no call.
    if (step.progress != shown_) {
        shown_ = step.progress;
        view_.showGoalProgress(shown_);
    }
    if (step.reached)
        tips_.showTip(CalendarTexts::goalReachedText(goal_.goal()));
}
