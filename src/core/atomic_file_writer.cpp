#include "core/atomic_file_writer.h"

AtomicFileWriter::AtomicFileWriter(const QString &path)
    : file_(path)
{
}

FileWriteResult AtomicFileWriter::fail(const QString &reason)
{
    failure_ = reason;
    if (file_.isOpen())
        file_.cancelWriting();
    return {false, reason};
}

FileWriteResult AtomicFileWriter::open(std::optional<QFileDevice::Permissions> allowed)
{
    // Unbuffered: a short text would otherwise wait in the device's buffer until commit(), whose
    // flush does not check the write, so a full disk would put an empty or cut file in place of
    // the old one. Written directly, a failed write is seen when it happens and the old file stays.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_.errorString());
    // The permissions belong to the temporary file, which the rename then makes the file.
    if (allowed) {
        const QFileDevice::Permissions given = file_.permissions();
        if ((given & *allowed) != given && !file_.setPermissions(given & *allowed))
            return fail(file_.errorString());
    }
    return {true, {}};
}

FileWriteResult AtomicFileWriter::write(QByteArrayView bytes)
{
    if (failure_)
        return {false, *failure_};
    if (file_.write(bytes.data(), bytes.size()) != bytes.size())
        return fail(file_.errorString());
    return {true, {}};
}

FileWriteResult AtomicFileWriter::commit()
{
    if (failure_)
        return {false, *failure_};
    if (!file_.commit())
        return fail(file_.errorString());
    return {true, {}};
}
