#include "file_attributes.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool setFileAttributes(const QString &path, FileAttributes attributes)
{
#ifdef Q_OS_UNIX
    // Opened without following a link, so the permissions change on the file the check saw; the
    // path cannot be swapped for a link in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    bool changed = false;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        mode_t mode = status.st_mode & 07777;
        if (attributes == FileAttributes::ReadOnlyHiddenSystem)
            mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
        else
            mode |= S_IWUSR;
        changed = ::fchmod(fd, mode) == 0;
    }
    ::close(fd);
    return changed;
#else
    QFile file(path);
    if (!file.exists() || QFileInfo(path).isSymLink())
        return false;
    constexpr QFileDevice::Permissions kWriteBits =
        QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QFileDevice::Permissions permissions = file.permissions();
    if (attributes == FileAttributes::ReadOnlyHiddenSystem)
        permissions &= ~kWriteBits;
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return file.setPermissions(permissions);
#endif
}

bool isMarkedReadOnly(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool mayWriteThroughLink(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return true;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return false;  // dangling, or a loop
    const uid_t user = ::geteuid();
    return link.st_uid == user && target.st_uid == user;
#else
    // Links are rare here and carry no owner the program could compare; only a dangling one is
    // refused.
    const QFileInfo info(path);
    return !info.isSymLink() || info.exists();
#endif
}
