/*
 * Each tick advances the writing clock and shows its text when it moved on; once an hour is
 * reached, it stores today's day stamp under the writing-hour setting.
 */
#include "statistics/writing_time_controller.h"

#include "core/clock.h"
#include "core/day_stamp.h"
#include "documents/writing_session.h"
#include "settings/setting_keys.h"
#include "statistics/statistics_view.h"

WritingTimeController::WritingTimeController(Settings settings, const Clock &clock, const WritingSession &session,
                                             StatisticsView &view)
    : settings_(std::move(settings))
    , clock_(clock)
    , session_(session)
    , view_(view)
{
}

void WritingTimeController::tick()
{
    if (writingClock_.tick(session_.isWriting()))
        view_.showWritingTime(writingClock_.statusText());
    // hourReached stays true for the rest of the run, so this check runs on every later tick,
    // including ticks outside writing mode.
    if (writingClock_.hourReached()) {
        // Rewritten only when it changes: the file then holds the same stamp after every tick.
        const QByteArray today = dayStamp(clock_.now().date());
        if (settings_.read(SettingSection::software, SettingKey::writingHour) != today)
            settings_.write(SettingSection::software, SettingKey::writingHour, today);
    }
}
