#include "atomic_file.h"

#include "regular_file.h"

#include <QSaveFile>

FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    FileReadResult read = readRegularFile(path, kWholeFileLimit);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}
