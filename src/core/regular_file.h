#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Why a file was not read.
enum class FileReadError {
    None,
    Missing,         // nothing there (a dangling link included)
    NoPermission,    // there, but not readable by this user
    IsDirectory,
    NotRegularFile,  // a FIFO, a device or a socket: it could block or never end
    TooLarge,        // more bytes than the reader's limit
    Failed,          // the system refused; systemReason says why
};

struct FileReadResult {
    QByteArray bytes;  // the whole file when ok()
    FileReadError error = FileReadError::None;
    QString systemReason;  // the system's words when error is Failed
    qint64 limit = 0;      // the limit the reader was given
    // TooLarge: the size the file reported when that was beyond the limit; -1 when it grew past
    // the limit while being read, so that only "more than the limit" is known.
    qint64 size = -1;

    bool ok() const { return error == FileReadError::None; }
    // Why not, for a terminal: "no such file or directory", "is a directory", ...
    QString reason() const;
};

// Reads a regular file, or a symbolic link to one, whole. Anything else is refused before it is
// opened: opening a FIFO with no writer blocks, and a device can be endless. At most limit + 1
// bytes are read, so a file that grows, or that tells a smaller size than it has, is refused as
// too large instead of filling the memory.
FileReadResult readRegularFile(const QString &path, qint64 limit);

// The one bounded read every reader of the program goes through: the device to its end, but never
// more than limit + 1 bytes, so that a source that never ends, or says less than it holds, is
// refused as TooLarge (with no bytes) instead of filling the memory. expectedSize, what the source
// says it holds, is read in one piece; the rest comes in pieces of a megabyte. A read the device
// refuses is Failed with its reason.
FileReadResult readBounded(QIODevice &device, qint64 limit, qint64 expectedSize = 0);
