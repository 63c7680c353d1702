#include "platform/file_start.h"

#include <QFile>
#include <QFileInfo>

QByteArray regularFileStart(const QString &path, qsizetype count)
{
    // Only a file (or a link to one) is opened: a device name could block or never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(count);
}
