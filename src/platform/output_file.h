#pragma once

#include "core/atomic_file.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writing a file the user named: a document saved, a tool's output, a recording, a backup. Every
// such file is replaced atomically, and never through a symbolic link the user does not own alone
// (see mayWriteThroughLink), so a link another user planted in a shared folder never makes the
// program overwrite what it names.

// Ok when a write may replace the file at path; otherwise the reason, for the writer's message.
FileWriteResult outputPathAllowed(const QString &path);

// The bytes written at path under that rule. allowed: no permission beyond these.
FileWriteResult writeOutputFile(const QString &path, const QByteArray &bytes,
                                std::optional<QFileDevice::Permissions> allowed = std::nullopt);

// What a text that came out of a password, or goes into one, may be: its owner's alone.
inline constexpr QFileDevice::Permissions kPrivateFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// How a tool's output may be read: as the input allows (converting a private document gives a
// private result), or by its owner alone (a text out of or into a password).
enum class ToolOutputPrivacy { LikeInput, OwnerOnly };

// A tool's output, made from the input at inputPath: standard output for "-", otherwise the file,
// written as writeOutputFile writes. A file made from another file gets no permission that file
// lacks (the owner keeps reading and writing it, so that the next run can replace it).
FileWriteResult writeToolOutput(const QString &path, const QByteArray &bytes, const QString &inputPath,
                                ToolOutputPrivacy privacy = ToolOutputPrivacy::LikeInput);
