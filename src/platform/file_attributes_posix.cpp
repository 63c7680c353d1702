#include "platform/file_attributes.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool setFileAttributes(const QString &path, FileAttributes attributes)
{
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
}

bool mayWriteThroughLink(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return true;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return false;  // dangling, or a loop
    const uid_t user = ::geteuid();
    // Whoever may write the folder may have put the link there, or may swap it: only a folder of
    // the user's that nobody else may write holds a link worth following.
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) != 0 || folder.st_uid != user
        || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    return link.st_uid == user && target.st_uid == user;
}

bool belongsToAnotherUser(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_uid != ::geteuid();
}
