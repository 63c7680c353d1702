#include "text_change_handler.h"

#include "core/clock.h"
#include "core/day_stamp.h"
#include "statistics/word_count_text.h"

TextChangeHandler::TextChangeHandler(AppPaths paths, const Clock &clock)
    : settings_(paths)
    , clock_(clock)
    , backup_(paths.programDir)
{
}

TextChangeOutcome TextChangeHandler::handle(const TextChange &change)
{
    TextChangeOutcome outcome;
    outcome.figures = TextStatistics::countFigures(change.editorText, LineBreaks::EditorCrLf);
    outcome.statusText = WordCountText::statusText(outcome.figures.current());
    outcome.windowText = WordCountText::windowText(outcome.figures, change.pointsTotal);

    const QDateTime now = clock_.now();
    // The farewell text is not the user's: the backup keeps the document just saved or cleared.
    if (change.autoBackup && !change.farewellText) {
        backup_.schedule(BackupRequest{change.title, change.editorText, now, change.documentKey});
        outcome.backupScheduled = true;
    }

    outcome.marks = DailyWordMarks::record(settings_, dayStamp(now.date()), outcome.figures.spacelessHalf(),
                                           change.documentOpened);
    return outcome;
}
