#pragma once

#include "core/atomic_file.h"
#include "core/regular_file.h"

#include <QByteArray>

// The tool's "-": standard input and output in place of a file.

// Standard input whole, at most limit bytes: a pipe from an endless source is cut one byte past
// the limit and refused as too large.
FileReadResult readStandardInput(qint64 limit);

// The bytes on standard output, flushed; a failure (a closed pipe, a full disk) is returned.
FileWriteResult writeStandardOutput(const QByteArray &bytes);

// A tool argument that stands for a standard stream: "-".
bool isStandardStream(const QString &path);
// How messages name a tool's input or output: the path, or "standard input"/"standard output".
QString toolInputName(const QString &path);
QString toolOutputName(const QString &path);

// A tool's input: the file at path, or standard input for "-"; at most limit bytes.
FileReadResult readToolInput(const QString &path, qint64 limit);
