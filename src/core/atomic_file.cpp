#include "atomic_file.h"

#include "regular_file.h"

#include <QSaveFile>

namespace {

FileWriteResult writeAtomically(const QString &path, const QByteArray &bytes,
                                std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    // Unbuffered: a short text would otherwise wait in the device's buffer until commit(), whose
    // flush does not check the write, so a full disk would put an empty or cut file in place of
    // the old one. Written directly, a failed write is seen here and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // Applies to the temporary file, which the rename then makes the file.
    if (permissions && !file.setPermissions(*permissions)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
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

FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    return writeAtomically(path, bytes, permissions);
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    FileReadResult read = readRegularFile(path, kWholeFileLimit);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}
