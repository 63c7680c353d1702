/*
 * Reads the record from its file; add() reads it afresh, applies the changes and replaces the file
 * whole by an atomic write.
 */
#include "calendar/writing_days_file.h"

#include "core/app_paths.h"

WritingDaysFile::WritingDaysFile(QString path)
    : path_(std::move(path))
{
}

WritingDaysFile WritingDaysFile::in(const AppPaths &paths)
{
    return WritingDaysFile(paths.programFile(kFileName));
}

WritingDaysFile::Loaded WritingDaysFile::load() const
{
    Loaded loaded;
    loaded.read = readRegularFile(path_, kLargestFile);
    if (loaded.read.ok())
        loaded.days = WritingDays::parse(loaded.read.bytes);
    return loaded;
}

WritingDaysFile::Saved WritingDaysFile::add(const std::map<QDate, DayChange> &changes) const
{
    Loaded loaded = load();
    Saved saved;
    saved.days = std::move(loaded.days);
    // Any read failure but a missing file leaves the file unwritten and returns its reason.
    if (!loaded.ok()) {
        saved.reason = loaded.read.reason();
        return saved;
    }
    for (const auto &[date, change] : changes)
        saved.days.add(date, change.characters, change.minutes);
    const FileWriteResult written = writeFileAtomically(path_, saved.days.toBytes());
    saved.ok = written.ok;
    saved.reason = written.error;
    // The file still holds its old bytes, so the days are parsed from them again.
    if (!saved.ok)
        saved.days = WritingDays::parse(loaded.read.bytes);
    return saved;
}
