#pragma once

#include <QDateTime>
#include <QString>

// What tells, without reading a file, that it may have changed since it was last looked at: its
// size and its modification and status-change times (a file replaced by renaming gets new ones).
struct FileSignature {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime statusChanged;

    static FileSignature of(const QString &path);
    bool operator==(const FileSignature &) const = default;
};
