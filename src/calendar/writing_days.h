#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

#include <map>
#include <optional>
#include <vector>

// What was written on one day: the characters by the counting rules (当前字数) and the minutes
// spent in writing mode.
struct WritingDay {
    QDate date;
    qint64 characters = 0;
    qint64 minutes = 0;

    bool operator==(const WritingDay &) const = default;
};

// The day-by-day record as its file holds it, one line a day: "2026-12-13 1234 56" (the date,
// the characters, the minutes, apart by blanks). A line it cannot read (damaged, or put there by
// something else), and a second line for a date already read, is kept where it stands and written
// back as it was: nothing the file held is lost because one line went bad.
class WritingDays {
public:
    static WritingDays parse(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The day's figures; zeros for a day without a line.
    WritingDay day(QDate date) const;
    // Every day with a line, oldest first.
    std::vector<WritingDay> days() const;
    // Lines kept but not read.
    int skippedLines() const;
    bool isEmpty() const { return index_.empty(); }

    // Adds to a day, a new line at the end for a day without one; neither figure goes below 0.
    void add(QDate date, qint64 characters, qint64 minutes);

    // One day's line as the file holds it.
    static QByteArray lineOf(const WritingDay &day);
    // A line read as a day, or nothing when it is not one.
    static std::optional<WritingDay> readLine(QByteArrayView line);

private:
    struct Line {
        std::optional<WritingDay> day;
        QByteArray kept;  // the line as it was, for a line that is no day
    };
    std::vector<Line> lines_;
    std::map<QDate, size_t> index_;  // date -> its line
};
