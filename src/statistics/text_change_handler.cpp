/*
 * Turns one text change into the status and window texts and the day's marks, working from the
 * figures alone; the marks' stamp comes from the clock's current date.
 */
#include "text_change_handler.h"

#include "core/clock.h"
#include "core/day_stamp.h"
#include "statistics/word_count_text.h"

// marks_ takes settings_, which is declared before it and so is already built.
TextChangeHandler::TextChangeHandler(AppPaths paths, const Clock &clock)
    : settings_(paths)
    , clock_(clock)
    , marks_(settings_)
{
}

TextChangeOutcome TextChangeHandler::handle(const TextChange &change)
{
    TextChangeOutcome outcome;
    outcome.statusText = WordCountText::statusText(change.figures.current());
    outcome.windowText = WordCountText::windowText(change.figures, change.pointsTotal);
    outcome.marks = marks_.record(dayStamp(clock_.now().date()), change.figures.spacelessHalf(), change.documentOpened);
    return outcome;
}
