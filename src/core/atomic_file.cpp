#include "atomic_file.h"

#include <QFile>
#include <QSaveFile>

namespace {

FileWriteResult writeAtomically(const QString &path, const QByteArray &bytes,
                                std::optional<QFileDevice::Permissions> allowed)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
