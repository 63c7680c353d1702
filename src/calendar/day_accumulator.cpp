/*
 * Adds up one run's writing by day. Begin, note and end move a session's byte counts, and second
 * adds writing seconds. Whenever the date changes, moveTo closes the segment on its old day.
 * amounts() then reports bytes halved into characters and seconds floored into minutes.
 */
#include "calendar/day_accumulator.h"

void DayAccumulator::begin(qint64 bytes, QDate date)
{
    // Ending first settles any earlier session's growth with its days before the counts restart.
    end();
    inSession_ = true;
    segmentDate_ = date;
    base_ = last_ = bytes;
}

void DayAccumulator::rebase(qint64 bytes, QDate date)
{
    if (!inSession_)
        return;
    segmentDate_ = date;
    base_ = last_ = bytes;
}

void DayAccumulator::note(qint64 bytes, QDate date)
{
    if (!inSession_)
        return;
    moveTo(date);
    last_ = bytes;
}

void DayAccumulator::end()
{
    if (!inSession_)
        return;
    days_[segmentDate_].bytes += segmentBytes();
    inSession_ = false;
    base_ = last_ = 0;
}

void DayAccumulator::second(QDate date)
{
    moveTo(date);
    ++days_[date].seconds;
}

void DayAccumulator::moveTo(QDate date)
{
    if (!inSession_ || date == segmentDate_)
        return;
    days_[segmentDate_].bytes += segmentBytes();
    segmentDate_ = date;
    // The new day's part starts at the bytes last seen, so the change noted after midnight is
    // credited to the new day.
    base_ = last_;
}

std::map<QDate, DayAccumulator::Amount> DayAccumulator::amounts() const
{
    std::map<QDate, Amount> amounts;
    for (const auto &[date, day] : days_) {
        const qint64 bytes = day.bytes + (inSession_ && date == segmentDate_ ? segmentBytes() : 0);
        // Halving and flooring: 301 bytes and 119 seconds give 150 characters and 1 minute.
        amounts[date] = Amount{bytes / 2, day.seconds / 60};
    }
    // A session whose day has had no second and no closed segment has no entry yet, yet its day is
    // still reported.
    if (inSession_ && !days_.contains(segmentDate_))
        amounts[segmentDate_] = Amount{segmentBytes() / 2, 0};
    return amounts;
}
