/*
 * Turns a file-read error into the user's message in Chinese; None and Failed fall back to the
 * system's reason.
 */
#include "core/read_failure_reason.h"

QString readFailureReason(FileReadError error, const QString &systemReason, qint64 limit)
{
    switch (error) {
    case FileReadError::Missing:
        return QStringLiteral("文件不存在");
    case FileReadError::NoPermission:
        return QStringLiteral("没有读取权限");
    case FileReadError::IsDirectory:
        return QStringLiteral("这是一个文件夹");
    case FileReadError::NotRegularFile:
        return QStringLiteral("这不是一个普通文件");
    case FileReadError::TooLarge:
        // Integer division rounds down: a limit of 16 << 20 bytes shows 16 MB.
        return QStringLiteral("文件超过了 %1 MB").arg(limit / (1024 * 1024));
    case FileReadError::None:
    case FileReadError::Failed:
        break;
    }
    return systemReason;
}
