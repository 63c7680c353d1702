#pragma once

#include "calendar/day_accumulator.h"
#include "calendar/writing_days_file.h"

#include <QObject>

class Clock;
class StatisticsView;
class WritingSession;
struct AppPaths;

// Keeps the day-by-day record of writing from the figures the statistics keep anyway: on a change
// of the text it reads the editor's totals (no pass over the text) and the date. The record's
// file is brought up to date at most once a minute while writing, at the end of writing and at
// exit, so a kill loses at most the last minute.
class WritingDayRecorder : public QObject {
    Q_OBJECT
public:
    // Seconds of the writing timer between two writes of the file.
    static constexpr int kSecondsBetweenWrites = 60;

    WritingDayRecorder(const AppPaths &paths, const Clock &clock, const WritingSession &session,
                       const StatisticsView &figures, QObject *parent = nullptr);

    // The editor's text changed.
    void noteTextChanged();
    // Writing has begun: the text it begins with is not counted.
    void beginWriting();
    // A document's or a backup's text has arrived in the editor: it is not counted either.
    void takeTextAsFound();
    // Writing began with a text received from another program: that text counts as written.
    void creditReceivedText();
    // Writing is ending (its farewell line is about to replace the text): the file is written.
    void endWriting();
    // One second of the writing timer.
    void tick();
    // Writes what is not in the file yet; true when nothing was left to write or it was written.
    bool flush();

    // The record as it stands, what this run has not written yet included.
    WritingDays days() const;
    qint64 charactersToday() const;
    // Why the last write failed; empty after a good one.
    const QString &lastFailure() const { return lastFailure_; }

private:
    QDate today() const;
    qint64 bytesNow() const;
    std::map<QDate, DayChange> unwritten() const;

    WritingDaysFile file_;
    const Clock &clock_;
    const WritingSession &session_;
    const StatisticsView &figures_;
    DayAccumulator accumulator_;
    WritingDays record_;                                // as last read or written
    std::map<QDate, DayAccumulator::Amount> written_;   // this run's amounts the file holds
    int ticksSinceWrite_ = 0;
    QString lastFailure_;
};
