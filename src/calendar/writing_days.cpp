/*
 * Holds the writing record as the file's lines in their order. Each line that reads as a day with
 * a date not seen before is kept as a day and indexed by its date. Every other line is kept as its
 * raw bytes, so toBytes writes unreadable lines and duplicate dates back unchanged. add changes an
 * indexed day in place or appends a new one, and day and days read through the index.
 */
#include "calendar/writing_days.h"

#include <algorithm>

namespace {

// Far beyond any writer's day, yet small enough that a sum of a lifetime's days stays exact.
constexpr qint64 kLargestFigure = 1'000'000'000'000;

std::optional<qint64> figureOf(QByteArrayView text)
{
    // More than 13 digits is over kLargestFigure anyway, and stopping here keeps value * 10 from
    // overflowing qint64.
    if (text.isEmpty() || text.size() > 13)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        // Digits only, so a sign such as "-5" or "+5" is no figure.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kLargestFigure)
        return std::nullopt;
    return value;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

std::optional<WritingDay> WritingDays::readLine(QByteArrayView line)
{
    // A file edited on Windows ends its lines with CR LF.
    if (line.endsWith('\r'))
        line.chop(1);
    std::vector<QByteArrayView> fields;
    qsizetype at = 0;
    // Blanks may lead, trail or repeat; each run of non-blanks is one field.
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const qsizetype start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        if (at > start)
            fields.push_back(line.sliced(start, at - start));
    }
    // Exactly three fields, the first ten characters long; any other line is no day.
    if (fields.size() != 3 || fields[0].size() != 10)
        return std::nullopt;
    const QDate date = QDate::fromString(QString::fromLatin1(fields[0]), Qt::ISODate);
    const std::optional<qint64> characters = figureOf(fields[1]);
    const std::optional<qint64> minutes = figureOf(fields[2]);
    if (!date.isValid() || !characters || !minutes)
        return std::nullopt;
    return WritingDay{date, *characters, *minutes};
}

QByteArray WritingDays::lineOf(const WritingDay &day)
{
    return day.date.toString(Qt::ISODate).toLatin1() + ' ' + QByteArray::number(day.characters) + ' '
        + QByteArray::number(day.minutes);
}

WritingDays WritingDays::parse(QByteArrayView bytes)
{
    WritingDays record;
    qsizetype start = 0;
    while (start < bytes.size()) {
        // The piece after the last newline is read too. A file that ends in a newline yields no
        // empty last line, but an empty line between others is kept and counts as skipped.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        Line kept;
        const std::optional<WritingDay> day = readLine(line);
        // A later line for a date already indexed is kept as raw text, so the first line for a
        // date is the one read and changed.
        if (day && !record.index_.contains(day->date)) {
            kept.day = day;
            record.index_.emplace(day->date, record.lines_.size());
        } else {
            kept.kept = line.toByteArray();
        }
        record.lines_.push_back(std::move(kept));
        start = end + 1;
    }
    return record;
}

QByteArray WritingDays::toBytes() const
{
    QByteArray bytes;
    for (const Line &line : lines_) {
        // Every line gets a newline, so a file read without a final newline is written with one.
        bytes += line.day ? lineOf(*line.day) : line.kept;
        bytes += '\n';
    }
    return bytes;
}

WritingDay WritingDays::day(QDate date) const
{
    const auto found = index_.find(date);
    // A date without a line reads as a day of nothing rather than as absent.
    if (found == index_.end())
        return WritingDay{date, 0, 0};
    return *lines_[found->second].day;
}

std::vector<WritingDay> WritingDays::days() const
{
    std::vector<WritingDay> all;
    all.reserve(index_.size());
    for (const auto &[date, line] : index_)
        all.push_back(*lines_[line].day);
    return all;
}

int WritingDays::skippedLines() const
{
    // Counts every line not indexed as a day: unreadable ones, empty ones and later duplicates of
    // a date.
    return int(lines_.size() - index_.size());
}

void WritingDays::add(QDate date, qint64 characters, qint64 minutes)
{
    if (!date.isValid())
        return;
    auto found = index_.find(date);
    if (found == index_.end()) {
        // A new day is added only when some part of the change is positive, so a pure loss on a
        // day never recorded adds no line.
        if (characters <= 0 && minutes <= 0)
            return;
        found = index_.emplace(date, lines_.size()).first;
        // New days go at the end, after every line already kept.
        lines_.push_back(Line{WritingDay{date, 0, 0}, {}});
    }
    WritingDay &day = *lines_[found->second].day;
    // Each sum is clamped between 0 and kLargestFigure, so 100 characters plus a change of -150
    // gives 0.
    day.characters = std::clamp(day.characters + characters, qint64(0), kLargestFigure);
    day.minutes = std::clamp(day.minutes + minutes, qint64(0), kLargestFigure);
}
