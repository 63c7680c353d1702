#include "core/regular_file.h"

#include <QFile>
#include <QIODevice>
#include <QFileInfo>

#include <algorithm>

namespace {

// Read in pieces of this size beyond what the file says it holds, so that a file reporting no
// size (or a wrong one) costs memory only for what it really gives.
constexpr qint64 kChunk = 1024 * 1024;

FileReadResult failure(FileReadError error, qint64 limit, QString systemReason = {})
{
    FileReadResult result;
    result.error = error;
    result.limit = limit;
    result.systemReason = std::move(systemReason);
    return result;
}

}  // namespace

QString FileReadResult::reason() const
{
    switch (error) {
    case FileReadError::None:
        return {};
    case FileReadError::Missing:
        return QStringLiteral("no such file or directory");
    case FileReadError::NoPermission:
        return QStringLiteral("permission denied");
    case FileReadError::IsDirectory:
        return QStringLiteral("is a directory");
    case FileReadError::NotRegularFile:
        return QStringLiteral("not a regular file");
    case FileReadError::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(limit);
    case FileReadError::Failed:
        return systemReason;
    }
    return systemReason;
}

FileReadResult readRegularFile(const QString &path, qint64 limit)
{
    // Looked at before opening: the type decides whether opening is safe at all.
    const QFileInfo info(path);
    if (!info.exists())
        return failure(FileReadError::Missing, limit);
    if (info.isDir())
        return failure(FileReadError::IsDirectory, limit);
    if (!info.isFile())
        return failure(FileReadError::NotRegularFile, limit);
    if (!info.isReadable())
        return failure(FileReadError::NoPermission, limit);
    if (info.size() > limit) {
        FileReadResult result = failure(FileReadError::TooLarge, limit);
        result.size = info.size();
        return result;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(FileReadError::Failed, limit, file.errorString());
    // Replaced by something else between the look and the open.
    if (file.isSequential())
        return failure(FileReadError::NotRegularFile, limit);

    return readBounded(file, limit, info.size());
}

FileReadResult readBounded(QIODevice &device, qint64 limit, qint64 expectedSize)
{
    FileReadResult result;
    result.limit = limit;
    QByteArray &bytes = result.bytes;
    bytes.reserve(std::min(expectedSize, limit) + 1);
    for (;;) {
        const qint64 room = limit + 1 - bytes.size();
        if (room <= 0)
            break;
        // The whole expected rest in one read (plus the byte that shows the end), then pieces.
        const qint64 want = std::min(room, std::max(kChunk, expectedSize - bytes.size() + 1));
        const qsizetype before = bytes.size();
        bytes.resize(before + want);
        const qint64 got = device.read(bytes.data() + before, want);
        if (got < 0)
            return failure(FileReadError::Failed, limit, device.errorString());
        bytes.resize(before + got);
        if (got == 0)
            break;
    }
    if (bytes.size() > limit)
        return failure(FileReadError::TooLarge, limit);
    return result;
}
