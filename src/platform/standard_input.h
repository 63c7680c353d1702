#pragma once

#include "core/regular_file.h"

#include <QString>

// What the tool's commands read: standard input, or a file named on the command line with "-"
// for standard input. Every command that takes standard input reads it here.

// Standard input whole, to its end however slowly a pipe delivers it, at most limit bytes: a pipe
// from an endless source is cut one byte past the limit and refused as too large (TooLarge, its
// reason naming the limit).
FileReadResult readStandardInput(qint64 limit);

// A tool's input: the file at path, or standard input for "-"; at most limit bytes.
FileReadResult readToolInput(const QString &path, qint64 limit);
