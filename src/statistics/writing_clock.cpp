/*
 * Counts writing seconds, carrying them into minutes and hours with one second per tick while
 * writing, and formats the total for the status bar.
 */
#include "statistics/writing_clock.h"

bool WritingClock::tick(bool writing)
{
    if (!writing)
        return false;
    if (++seconds_ == 60) {
        seconds_ = 0;
        ++minutes_;
    }
    if (minutes_ == 60) {
        minutes_ = 0;
        ++hours_;
    }
    return true;
}

QString WritingClock::twoDigits(int value)
{
    // Pads with a zero and keeps the last two characters: 5 gives "05", 123 gives "23".
    const QString padded = QStringLiteral("0") + QString::number(value);
    return padded.right(2);
}

QString WritingClock::statusText() const
{
    return QStringLiteral("你已经连续书写：") + twoDigits(hours_) + QLatin1Char(':') + twoDigits(minutes_)
        + QLatin1Char(':') + twoDigits(seconds_);
}

bool WritingClock::hourReached() const
{
    return hours_ >= 1;
}
