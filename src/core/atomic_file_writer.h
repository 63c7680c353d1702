#pragma once

#include "core/atomic_file.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

#include <optional>

// A file written in pieces and replaced whole or not at all: the pieces go to a temporary file
// beside it, which commit() flushes and renames over the file. Until then the old file stays as
// it was, and a writer dropped without commit() leaves nothing behind. Every step returns its
// failure, after which the writer is done: later writes and the commit fail with that reason.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Creates the temporary file. allowed: no permission beyond these, set before any byte is
    // written (see writeFileAtomicallyWithin).
    FileWriteResult open(std::optional<QFileDevice::Permissions> allowed = std::nullopt);
    FileWriteResult write(QByteArrayView bytes);
    FileWriteResult commit();

private:
    FileWriteResult fail(const QString &reason);

    QSaveFile file_;
    std::optional<QString> failure_;
};
