#include "transfer/exchange_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Everybody reads a waiting text (any program of the machine may be the receiver); only its
// sender may change it.
constexpr QFileDevice::Permissions kSharedReadable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands at the path, judged without following a link.
ExchangeProblem judge(const struct stat &status)
{
    if (S_ISLNK(status.st_mode))
        return ExchangeProblem::Link;
    if (status.st_uid != ::geteuid())
        return ExchangeProblem::ForeignOwner;
    if (!S_ISREG(status.st_mode))
        return ExchangeProblem::NotRegularFile;
    return ExchangeProblem::None;
}

std::optional<struct stat> statWithoutFollowing(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

#endif

}  // namespace

ExchangeFile::ExchangeFile(QString path)
    : path_(std::move(path))
{
}

QString ExchangeFile::defaultPath()
{
#ifdef Q_OS_WIN
    const QString publicFolder = qEnvironmentVariable("PUBLIC", QStringLiteral("C:/Users/Public"));
    return QDir(publicFolder).filePath(QStringLiteral("Documents/") + kFileName);
#else
    return QStringLiteral("/tmp/") + kFileName;
#endif
}

#ifdef Q_OS_UNIX

bool ExchangeFile::occupied() const
{
    return statWithoutFollowing(path_).has_value();
}

bool ExchangeFile::textWaiting() const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    return status && judge(*status) == ExchangeProblem::None;
}

ExchangeWriteResult ExchangeFile::write(const QByteArray &bytes) const
{
    if (const std::optional<struct stat> status = statWithoutFollowing(path_)) {
        const ExchangeProblem problem = judge(*status);
        if (problem != ExchangeProblem::None)
            return {problem, {}};
    }
    // Created new and exclusively beside the exchange file, so the rename below stays in one
    // folder. A rename replaces whatever name stands at the path, a link included, and never writes
    // through it; in a folder with the sticky bit it fails on another user's file.
    const QFileInfo target(path_);
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".") + target.fileName()
                                                           + QStringLiteral(".XXXXXX")));
    if (!temporary.open())
        return {ExchangeProblem::Failed, temporary.errorString()};
    if (!temporary.setPermissions(kSharedReadable) || temporary.write(bytes) != bytes.size()
        || !temporary.flush())
        return {ExchangeProblem::Failed, temporary.errorString()};
    if (::fsync(temporary.handle()) != 0)
        return {ExchangeProblem::Failed, systemReason(errno)};
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path_).constData()) != 0)
        return {ExchangeProblem::Failed, systemReason(errno)};
    // The name is the exchange file's now; nothing of the temporary file is left to remove.
    temporary.setAutoRemove(false);
    return {};
}

ExchangeReadResult ExchangeFile::read(qint64 limit) const
{
    ExchangeReadResult result;
    // Opened without following a link and without waiting for a FIFO's writer; everything is then
    // judged on the open file, which cannot be swapped underneath.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            result.problem = ExchangeProblem::Missing;
        else if (error == ELOOP)
            result.problem = ExchangeProblem::Link;
        else {
            result.problem = ExchangeProblem::Failed;
            result.reason = systemReason(error);
        }
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.problem = ExchangeProblem::Failed;
        result.reason = systemReason(errno);
    } else if ((result.problem = judge(status)) == ExchangeProblem::None) {
        if (status.st_size > limit) {
            result.problem = ExchangeProblem::TooLarge;
        } else {
            result.identity = {quint64(status.st_dev), quint64(status.st_ino)};
            // One byte more than the limit shows a file that grew past it.
            result.bytes.resize(qsizetype(limit) + 1);
            qsizetype got = 0;
            while (got < result.bytes.size()) {
                const ssize_t n = ::read(fd, result.bytes.data() + got, size_t(result.bytes.size() - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    result.problem = ExchangeProblem::Failed;
                    result.reason = systemReason(errno);
                    break;
                }
                if (n == 0)
                    break;
                got += n;
            }
            result.bytes.resize(got);
            if (result.ok() && got > limit)
                result.problem = ExchangeProblem::TooLarge;
        }
    }
    ::close(fd);
    if (!result.ok())
        result.bytes.clear();
    return result;
}

bool ExchangeFile::remove(const ExchangeFileIdentity &identity) const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    if (!status || judge(*status) != ExchangeProblem::None || quint64(status->st_dev) != identity.device
        || quint64(status->st_ino) != identity.inode)
        return false;
    return ::unlink(QFile::encodeName(path_).constData()) == 0;
}

bool ExchangeFile::discard() const
{
    const std::optional<struct stat> status = statWithoutFollowing(path_);
    if (!status || judge(*status) != ExchangeProblem::None)
        return false;
    return ::unlink(QFile::encodeName(path_).constData()) == 0;
}

#else

// Without owners to compare, links are still never followed and only files are taken.

bool ExchangeFile::occupied() const
{
    const QFileInfo info(path_);
    return info.exists() || info.isSymLink();
}

bool ExchangeFile::textWaiting() const
{
    const QFileInfo info(path_);
    return !info.isSymLink() && info.isFile();
}

ExchangeWriteResult ExchangeFile::write(const QByteArray &bytes) const
{
    const QFileInfo info(path_);
    if (info.isSymLink())
        return {ExchangeProblem::Link, {}};
    if (info.exists() && !info.isFile())
        return {ExchangeProblem::NotRegularFile, {}};
    const QFileInfo target(path_);
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open() || !temporary.setPermissions(kSharedReadable) || temporary.write(bytes) != bytes.size()
        || !temporary.flush())
        return {ExchangeProblem::Failed, temporary.errorString()};
    temporary.close();
    QFile::remove(path_);
    if (!temporary.rename(path_))
        return {ExchangeProblem::Failed, temporary.errorString()};
    temporary.setAutoRemove(false);
    return {};
}

ExchangeReadResult ExchangeFile::read(qint64 limit) const
{
    ExchangeReadResult result;
    const QFileInfo info(path_);
    if (info.isSymLink())
        result.problem = ExchangeProblem::Link;
    else if (!info.exists())
        result.problem = ExchangeProblem::Missing;
    else if (!info.isFile())
        result.problem = ExchangeProblem::NotRegularFile;
    else if (info.size() > limit)
        result.problem = ExchangeProblem::TooLarge;
    if (!result.ok())
        return result;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = ExchangeProblem::Failed;
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.read(limit + 1);
    if (result.bytes.size() > limit) {
        result.bytes.clear();
        result.problem = ExchangeProblem::TooLarge;
    }
    return result;
}

bool ExchangeFile::remove(const ExchangeFileIdentity &) const
{
    return discard();
}

bool ExchangeFile::discard() const
{
    return textWaiting() && QFile::remove(path_);
}

#endif
