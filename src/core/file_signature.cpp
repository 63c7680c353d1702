/*
 * Takes a file's size and modification and status-change times from QFileInfo; a missing file
 * keeps zero size and null times.
 */
#include "core/file_signature.h"

#include <QFileInfo>

FileSignature FileSignature::of(const QString &path)
{
    const QFileInfo info(path);
    FileSignature signature;
    signature.exists = info.exists();
    if (signature.exists) {
        signature.size = info.size();
        signature.modified = info.lastModified();
        signature.statusChanged = info.metadataChangeTime();
    }
    return signature;
}
