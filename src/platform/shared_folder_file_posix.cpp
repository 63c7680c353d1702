#include "platform/shared_folder_file.h"

#include "core/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands at the path, judged without following a link.
SharedFileProblem judge(const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return SharedFileProblem::Link;
    if (status.st_uid != ::geteuid())
        return SharedFileProblem::ForeignOwner;
    if (!S_ISREG(status.st_mode))
        return SharedFileProblem::NotRegularFile;
    return SharedFileProblem::None;
}

// What read takes: besides judge's rule, a file with one name only. Another name of the same file
// may lie in a private folder: a stranger who made it in the shared folder must not have it read.
SharedFileProblem judgeForReading(const struct stat &status)
{
    const SharedFileProblem problem = judge(status);
    if (problem == SharedFileProblem::None && status.st_nlink > 1)
        return SharedFileProblem::ManyLinks;
    return problem;
}

std::optional<struct stat> statWithoutFollowing(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

}  // namespace

SharedFolderFile::SharedFolderFile(QString path)
    : path_(std::move(path))
{
}

QString SharedFolderFile::publicFolder()
{
    return QStringLiteral("/tmp");
}

bool SharedFolderFile::occupied() const
{
    return statWithoutFollowing(path_).has_value();
}

bool SharedFolderFile::ownFileWaiting() const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    return status && judgeForReading(*status) == SharedFileProblem::None;
}

std::optional<SharedFileStamp> SharedFolderFile::stamp() const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    if (!status || judgeForReading(*status) != SharedFileProblem::None)
        return std::nullopt;
    SharedFileStamp stamp;
    stamp.identity = {quint64(status->st_dev), quint64(status->st_ino)};
    stamp.size = qint64(status->st_size);
    stamp.modifiedNanoseconds = qint64(status->st_mtim.tv_sec) * 1000000000 + qint64(status->st_mtim.tv_nsec);
    return stamp;
}

SharedFileWriteResult SharedFolderFile::write(const QByteArray &bytes) const
{
    if (const std::optional<struct stat> status = statWithoutFollowing(path_)) {
        const SharedFileProblem problem = judge(*status);
        if (problem != SharedFileProblem::None)
            return {problem, {}};
    }
    // Created new and exclusively beside the file, so the rename below stays in one folder. A
    // rename replaces whatever name stands at the path, a link included, and never writes through
    // it; in a folder with the sticky bit it fails on another user's file.
    const QFileInfo target(path_);
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".") + target.fileName()
                                                           + QStringLiteral(".XXXXXX")));
    if (!temporary.open())
        return {SharedFileProblem::Failed, temporary.errorString()};
    if (!temporary.setPermissions(kSharedReadable) || temporary.write(bytes) != bytes.size()
        || !temporary.flush())
        return {SharedFileProblem::Failed, temporary.errorString()};
    if (::fsync(temporary.handle()) != 0)
        return {SharedFileProblem::Failed, systemReason(errno)};
    // The rename keeps the file itself: what stands at the path afterwards is known by this.
    struct stat written {};
    if (::fstat(temporary.handle(), &written) != 0)
        return {SharedFileProblem::Failed, systemReason(errno)};
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path_).constData()) != 0)
        return {SharedFileProblem::Failed, systemReason(errno)};
    // The name is the shared file's now; nothing of the temporary file is left to remove.
    temporary.setAutoRemove(false);
    return {SharedFileProblem::None, {}, {quint64(written.st_dev), quint64(written.st_ino)}};
}

SharedFileReadResult SharedFolderFile::read(qint64 limit) const
{
    SharedFileReadResult result;
    // Opened without following a link and without waiting for a FIFO's writer; everything is then
    // judged on the open file, which cannot be swapped underneath.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            result.problem = SharedFileProblem::Missing;
        else if (error == ELOOP)
            result.problem = SharedFileProblem::Link;
        else {
            result.problem = SharedFileProblem::Failed;
            result.reason = systemReason(error);
        }
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.problem = SharedFileProblem::Failed;
        result.reason = systemReason(errno);
    } else if ((result.problem = judgeForReading(status)) == SharedFileProblem::None) {
        if (status.st_size > limit) {
            result.problem = SharedFileProblem::TooLarge;
        } else {
            result.identity = {quint64(status.st_dev), quint64(status.st_ino)};
            // The open file itself is read, through the one bounded read: a file that grew past
            // the limit since it was judged is refused too.
            QFile file;
            if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
                result.problem = SharedFileProblem::Failed;
                result.reason = file.errorString();
            } else {
                FileReadResult read = readBounded(file, limit, qint64(status.st_size));
                if (read.error == FileReadError::TooLarge) {
                    result.problem = SharedFileProblem::TooLarge;
                } else if (!read.ok()) {
                    result.problem = SharedFileProblem::Failed;
                    result.reason = read.systemReason;
                } else {
                    result.bytes = std::move(read.bytes);
                }
            }
        }
    }
    ::close(fd);
    if (!result.ok())
        result.bytes.clear();
    return result;
}

bool SharedFolderFile::remove(const SharedFileIdentity &identity) const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    if (!status || judge(*status) != SharedFileProblem::None || quint64(status->st_dev) != identity.device
        || quint64(status->st_ino) != identity.inode)
        return false;
    return ::unlink(QFile::encodeName(path_).constData()) == 0;
}

bool SharedFolderFile::discard() const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    if (!status || judge(*status) != SharedFileProblem::None)
        return false;
    return ::unlink(QFile::encodeName(path_).constData()) == 0;
}
