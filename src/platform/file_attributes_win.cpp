#include "platform/file_attributes.h"

#include <QFile>
#include <QFileInfo>

bool setFileAttributes(const QString &path, FileAttributes attributes)
{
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
}

bool mayWriteThroughLink(const QString &path)
{
    // Links are rare here and carry no owner the program could compare; only a dangling one is
    // refused.
    const QFileInfo info(path);
    return !info.isSymLink() || info.exists();
}

bool belongsToAnotherUser(const QString &)
{
    return false;
}
