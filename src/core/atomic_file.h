#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

struct FileWriteResult {
    bool ok = false;
    QString error;  // the system's reason when !ok
};

// Replaces the file whole or not at all: written to a temporary file beside it, flushed, then
// renamed over it. A crash, a kill or a full disk mid-write leaves the old file as it was.
FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);
// The same, with no permission beyond those in allowed: the file keeps what it would have had
// (the permissions of the file it replaces, or those the system gives a new file) less what
// allowed lacks, set before any byte is written, so a copy of a private file is never readable
// by others, not even for a moment.
FileWriteResult writeFileAtomicallyWithin(const QString &path, const QByteArray &bytes,
                                          QFileDevice::Permissions allowed);

// What an atomic write leaves beside the file when the process is killed between writing its
// temporary file and renaming it: the file's name, a dot and six letters or digits. As a regular
// expression, to follow a file name.
inline constexpr QStringView kAtomicWriteLeftoverSuffix = u"\\.[A-Za-z0-9]{6}";
// Removes such leftovers of the file at path; the file itself and anything else stay.
void removeAtomicWriteLeftovers(const QString &path);

// Beyond this readWholeFile gives up: far more than any file of the program's, yet a bound, so a
// file that never ends cannot fill the memory.
inline constexpr qint64 kWholeFileLimit = qint64(1) << 30;

// The whole file, or nothing when it is missing, unreadable, not a regular file (see
// readRegularFile) or larger than kWholeFileLimit.
std::optional<QByteArray> readWholeFile(const QString &path);
