#pragma once

#include "core/atomic_file.h"
#include "core/regular_file.h"

#include <QByteArray>

// The tool's "-": standard input and output in place of a file. Standard input is read through
// platform/standard_input.h.

// The bytes on standard output, flushed; a failure (a closed pipe, a full disk) is returned.
FileWriteResult writeStandardOutput(const QByteArray &bytes);

// A tool argument that stands for a standard stream: "-".
bool isStandardStream(const QString &path);
// How messages name a tool's input or output: the path, or "standard input"/"standard output".
QString toolInputName(const QString &path);
QString toolOutputName(const QString &path);
