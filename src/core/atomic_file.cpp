/*
 * Wraps AtomicFileWriter into one-call whole-file writes, with or without a permission bound,
 * reads whole files through readRegularFile under kWholeFileLimit, and clears the temporary files
 * an interrupted atomic write leaves beside a file.
 */
#include "core/atomic_file.h"

#include "core/atomic_file_writer.h"
#include "core/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

FileWriteResult writeAtomically(const QString &path, const QByteArray &bytes,
                                std::optional<QFileDevice::Permissions> allowed)
{
    AtomicFileWriter writer(path);
    FileWriteResult result = writer.open(allowed);
    if (result.ok)
        result = writer.write(bytes);
    // The first failing step's result is returned as it is; commit, the rename over the file, runs
    // only once open and write both succeeded.
    return result.ok ? writer.commit() : result;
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
    // The name is escaped and the pattern anchored at both ends, so for "a.txt" only "a.txt" plus
    // a dot and six letters or digits matches, never "a.txt" itself or "a.txt.bak".
    const QRegularExpression leftover(QStringLiteral("^") + QRegularExpression::escape(file.fileName())
                                      + kAtomicWriteLeftoverSuffix.toString() + QStringLiteral("$"));
    const QDir folder = file.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}
