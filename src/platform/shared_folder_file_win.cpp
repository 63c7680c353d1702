/*
 * Checks what stands at the path through QFileInfo before each action. It then reads with QFile
 * through readBounded, or writes through a temporary file renamed into place. Stamps and write
 * results carry no identity, so remove cannot tell one file from another.
 */
#include "platform/shared_folder_file.h"

#include "core/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

// Without owners to compare, links are still never followed and only files are taken.

SharedFolderFile::SharedFolderFile(QString path)
    : path_(std::move(path))
{
}

QString SharedFolderFile::publicFolder()
{
    // PUBLIC names the public profile folder; without it, the usual location is taken.
    return QDir(qEnvironmentVariable("PUBLIC", QStringLiteral("C:/Users/Public"))).filePath(QStringLiteral("Documents"));
}

bool SharedFolderFile::occupied() const
{
    const QFileInfo info(path_);
    // A dangling link does not exist to QFileInfo, so isSymLink catches it.
    return info.exists() || info.isSymLink();
}

bool SharedFolderFile::ownFileWaiting() const
{
    const QFileInfo info(path_);
    // isFile follows a link, hence the link check first.
    return !info.isSymLink() && info.isFile();
}

std::optional<SharedFileStamp> SharedFolderFile::stamp() const
{
    const QFileInfo info(path_);
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    SharedFileStamp stamp;
    stamp.size = info.size();
    // Only millisecond precision: 1500 ms gives 1500000000 ns. The identity stays at its defaults.
    stamp.modifiedNanoseconds = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return stamp;
}

SharedFileWriteResult SharedFolderFile::write(const QByteArray &bytes) const
{
    const QFileInfo info(path_);
    if (info.isSymLink())
        return {SharedFileProblem::Link, {}};
    if (info.exists() && !info.isFile())
        return {SharedFileProblem::NotRegularFile, {}};
    QTemporaryFile temporary(info.absoluteDir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open() || !temporary.setPermissions(kSharedReadable) || temporary.write(bytes) != bytes.size()
        || !temporary.flush())
        return {SharedFileProblem::Failed, temporary.errorString()};
    temporary.close();
    // QFile::rename does not replace an existing file, so the old one goes first. The result of
    // remove is not checked; the rename then fails if the old file stayed.
    QFile::remove(path_);
    if (!temporary.rename(path_))
        return {SharedFileProblem::Failed, temporary.errorString()};
    temporary.setAutoRemove(false);
    return {};
}

SharedFileReadResult SharedFolderFile::read(qint64 limit) const
{
    SharedFileReadResult result;
    const QFileInfo info(path_);
    if (info.isSymLink())
        result.problem = SharedFileProblem::Link;
    else if (!info.exists())
        result.problem = SharedFileProblem::Missing;
    else if (!info.isFile())
        result.problem = SharedFileProblem::NotRegularFile;
    else if (info.size() > limit)
        result.problem = SharedFileProblem::TooLarge;
    if (!result.ok())
        return result;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = SharedFileProblem::Failed;
        result.reason = file.errorString();
        return result;
    }
    // Bounding at limit while passing the size seen above refuses a file that grew past the limit
    // since the check.
    FileReadResult read = readBounded(file, limit, info.size());
    if (read.error == FileReadError::TooLarge) {
        result.problem = SharedFileProblem::TooLarge;
    } else if (!read.ok()) {
        result.problem = SharedFileProblem::Failed;
        result.reason = read.systemReason;
    } else {
        result.bytes = std::move(read.bytes);
    }
    return result;
}

bool SharedFolderFile::remove(const SharedFileIdentity &) const
{
    // Takes any own file at the path; the identity is not compared.
    return discard();
}

bool SharedFolderFile::discard() const
{
    return ownFileWaiting() && QFile::remove(path_);
}
