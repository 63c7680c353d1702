/*
 * Reads the file's owner write bit, changing nothing on disk.
 */
#include "platform/file_attributes.h"

#include <QFileInfo>

bool isMarkedReadOnly(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}
