#pragma once

#include <QByteArray>
#include <QString>

// The first count bytes (fewer when the file is shorter) of the regular file at path, or of the
// file a link there leads to; empty for anything else, or when it cannot be read. Nothing that
// could block (a FIFO, a device) is opened for reading, so any path the writer names can be asked.
QByteArray regularFileStart(const QString &path, qsizetype count);
