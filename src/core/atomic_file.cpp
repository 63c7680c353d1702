#include "atomic_file.h"

#include "regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

FileWriteResult writeAtomically(const QString &path, const QByteArray &bytes,
                                std::optional<QFileDevice::Permissions> allowed)
{
    QSaveFile file(path);
    // Unbuffered: a short text would otherwise wait in the device's buffer until commit(), whose
    // flush does not check the write, so a full disk would put an empty or cut file in place of
    // the old one. Written directly, a failed write is seen here and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // The permissions belong to the temporary file, which the rename then makes the file.
    if (allowed) {
        const QFileDevice::Permissions given = file.permissions();
        if ((given & *allowed) != given && !file.setPermissions(given & *allowed)) {
            const QString error = file.errorString();
            file.cancelWriting();
            return {false, error};
        }
    }
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

}  // namespace

FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    return writeAtomically(path, bytes, std::nullopt);
}

FileWriteResult writeFileAtomicallyWithin(const QString &path, const QByteArray &bytes,
                                          QFileDevice::Permissions allowed)
{
    return writeAtomically(path, bytes, allowed);
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    FileReadResult read = readRegularFile(path, kWholeFileLimit);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

void removeAtomicWriteLeftovers(const QString &path)
{
    const QFileInfo file(path);
    const QRegularExpression leftover(QStringLiteral("^") + QRegularExpression::escape(file.fileName())
                                      + kAtomicWriteLeftoverSuffix.toString() + QStringLiteral("$"));
    const QDir folder = file.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}
