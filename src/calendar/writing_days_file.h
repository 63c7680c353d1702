#pragma once

#include "calendar/writing_days.h"
#include "core/atomic_file.h"
#include "core/regular_file.h"

#include <QString>

#include <map>

struct AppPaths;

// A change to one day of the record: characters and minutes to add (fewer characters for what a
// session deleted after they were recorded).
struct DayChange {
    qint64 characters = 0;
    qint64 minutes = 0;
};

// The record's file in the program folder. Every change is added to what the file holds at that
// moment (another running copy of the program may have added its own since) and the file is
// replaced whole, atomically: a kill mid-write leaves the last record.
class WritingDaysFile {
public:
    static inline const QString kFileName = QStringLiteral("写作日历.txt");
    // A record of a day a line stays far below this; a larger file is not one of ours to rewrite.
    static constexpr qint64 kLargestFile = qint64(16) << 20;

    explicit WritingDaysFile(QString path);
    static WritingDaysFile in(const AppPaths &paths);

    const QString &path() const { return path_; }

    struct Loaded {
        WritingDays days;
        FileReadResult read;  // a missing file reads as an empty record and counts as read
        bool ok() const { return read.ok() || read.error == FileReadError::Missing; }
    };
    Loaded load() const;

    struct Saved {
        bool ok = false;
        QString reason;    // why not, when !ok
        WritingDays days;  // the record as the file holds it now (as read, when !ok)
    };
    // Adds the changes to the file's days. A file that cannot be read is left alone.
    Saved add(const std::map<QDate, DayChange> &changes) const;

private:
    QString path_;
};
