#pragma once

#include <QString>

#include <optional>

// Reads a password from standard input for a command-line tool. On a terminal the typed
// characters are not shown: echo is turned off, then prompt is written to standard error, one line
// is read, and the terminal is restored (also when the tool is interrupted meanwhile). Otherwise the
// first line of standard input is the password. The line comes without its line end (LF or CR LF),
// decoded from the terminal's encoding; nothing when standard input ends before a single byte, so
// that a closed input is never taken for the empty password.
std::optional<QString> readPasswordFromStandardInput(const char *prompt);
