/*
 * Output is written only after the symbolic-link check passes. It then goes to
 * writeFileAtomically, or to writeFileAtomicallyWithin when a permission limit is given. Tool
 * output chooses its target and limit from the output path, the privacy choice and the input path.
 */
#include "platform/output_file.h"

#include "core/standard_streams.h"
#include "platform/file_attributes.h"

#include <QFileInfo>

FileWriteResult outputPathAllowed(const QString &path)
{
    if (mayWriteThroughLink(path))
        return {true, {}};
    return {false, QStringLiteral("a symbolic link that is not yours alone (another user's, pointing at another "
                                  "user's file or at nothing, or in a folder others may write); nothing was "
                                  "written through it")};
}

FileWriteResult writeOutputFile(const QString &path, const QByteArray &bytes,
                                std::optional<QFileDevice::Permissions> allowed)
{
    const FileWriteResult allowedHere = outputPathAllowed(path);
    if (!allowedHere.ok)
        return allowedHere;
    return allowed ? writeFileAtomicallyWithin(path, bytes, *allowed) : writeFileAtomically(path, bytes);
}

FileWriteResult writeToolOutput(const QString &path, const QByteArray &bytes, const QString &inputPath,
                                ToolOutputPrivacy privacy)
{
    // A standard-stream output path sends the bytes to standard output, with no link check.
    if (isStandardStream(path))
        return writeStandardOutput(bytes);
    if (privacy == ToolOutputPrivacy::OwnerOnly)
        return writeOutputFile(path, bytes, kPrivateFilePermissions);
    // Input from a standard stream has no permissions to carry over, so no limit is passed.
    if (isStandardStream(inputPath))
        return writeOutputFile(path, bytes);
    // The limit is the input file's permissions plus read and write for the owner and user.
    const QFileDevice::Permissions allowed = QFileInfo(inputPath).permissions() | QFileDevice::ReadOwner
        | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    return writeOutputFile(path, bytes, allowed);
}
