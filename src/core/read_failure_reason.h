#pragma once

#include "core/regular_file.h"

#include <QString>

// Why a file was not read, in the writer's words, as every window says it: "文件不存在",
// "没有读取权限", "这是一个文件夹", "这不是一个普通文件", "文件超过了 N MB" (limit in bytes), or the
// system's own words.
QString readFailureReason(FileReadError error, const QString &systemReason, qint64 limit = 0);
