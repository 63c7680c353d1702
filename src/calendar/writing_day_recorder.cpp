/*
 * Feeds a DayAccumulator from the writing session and the editor's stripped byte count, and keeps
 * the record's file in step with it. flush compares this run's amounts with those already written
 * and adds only the differences to the file. It keeps the new amounts as written only when the
 * save succeeds. days() and charactersToday() lay the unwritten differences over the record, so
 * they stay current between writes.
 */
#include "calendar/writing_day_recorder.h"

#include "core/app_paths.h"
#include "core/clock.h"
#include "documents/writing_session.h"
#include "statistics/statistics_view.h"

WritingDayRecorder::WritingDayRecorder(const AppPaths &paths, const Clock &clock, const WritingSession &session,
                                       const StatisticsView &figures, QObject *parent)
    : QObject(parent)
    , file_(WritingDaysFile::in(paths))
    , clock_(clock)
    , session_(session)
    , figures_(figures)
    , record_(file_.load().days)
{
}

QDate WritingDayRecorder::today() const
{
    return clock_.now().date();
}

qint64 WritingDayRecorder::bytesNow() const
{
    return figures_.editorFigures().strippedBytes;
}

void WritingDayRecorder::noteTextChanged()
{
    // Changes count only while a session is open and writing mode is on.
    if (accumulator_.inSession() && session_.isWriting())
        accumulator_.note(bytesNow(), today());
}

void WritingDayRecorder::beginWriting()
{
    accumulator_.begin(bytesNow(), today());
}

void WritingDayRecorder::takeTextAsFound()
{
    accumulator_.rebase(bytesNow(), today());
}

void WritingDayRecorder::creditReceivedText()
{
    const QDate date = today();
    // Does nothing unless a session was begun. Counting from zero bytes makes the whole received
    // text this session's growth: 500 bytes received count as 250 characters today.
    accumulator_.rebase(0, date);
    accumulator_.note(bytesNow(), date);
}

void WritingDayRecorder::endWriting()
{
    accumulator_.end();
    flush();
}

void WritingDayRecorder::tick()
{
    if (session_.isWriting())
        accumulator_.second(today());
    // Every timer second counts toward the next write, writing or not; every flush, from here or
    // from endWriting, restarts the count.
    if (++ticksSinceWrite_ >= kSecondsBetweenWrites)
        flush();
}

std::map<QDate, DayChange> WritingDayRecorder::unwritten() const
{
    std::map<QDate, DayChange> changes;
    const auto amounts = accumulator_.amounts();
    for (const auto &[date, amount] : amounts) {
        const auto written = written_.find(date);
        // A day this run has not yet written counts from zero, so its whole amount is the change.
        const DayAccumulator::Amount before = written == written_.end() ? DayAccumulator::Amount{} : written->second;
        // The file already holds the earlier runs' totals and this run's written part, so only the
        // difference is added: written 120 characters and now 150 adds 30.
        if (amount != before)
            changes[date] = DayChange{amount.characters - before.characters, amount.minutes - before.minutes};
    }
    return changes;
}

bool WritingDayRecorder::flush()
{
    ticksSinceWrite_ = 0;
    const std::map<QDate, DayChange> changes = unwritten();
    if (changes.empty())
        return true;
    WritingDaysFile::Saved saved = file_.add(changes);
    record_ = std::move(saved.days);
    lastFailure_ = saved.reason;
    // On failure written_ is left as it was, so the next flush adds the same differences again
    // together with whatever has accrued since.
    if (saved.ok)
        written_ = accumulator_.amounts();
    return saved.ok;
}

WritingDays WritingDayRecorder::days() const
{
    WritingDays days = record_;
    for (const auto &[date, change] : unwritten())
        days.add(date, change.characters, change.minutes);
    return days;
}

qint64 WritingDayRecorder::charactersToday() const
{
    const QDate date = today();
    qint64 characters = record_.day(date).characters;
    const std::map<QDate, DayChange> changes = unwritten();
    if (const auto change = changes.find(date); change != changes.end())
        characters += change->second.characters;
    // A rebase can shrink this run's amount below what was already written, making the change
    // negative, so the result is held at zero or above.
    return qMax(qint64(0), characters);
}
