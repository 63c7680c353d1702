#pragma once

#include "core/tool_command.h"

// penmoor-tool format [--no-blank-lines] [INPUT [OUTPUT]]: 一键排版 on a file, the same bytes as in
// the editor: two full-width spaces before each paragraph, no trailing blanks, each run of blank
// lines made one blank line (none with --no-blank-lines), half-width marks in Chinese text made
// full-width. The encoding and the line breaks stay as they were. INPUT and OUTPUT default to "-",
// standard input and output; the output file is replaced atomically.
int runFormatCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kFormatToolCommand{
    "format", "format [--no-blank-lines] [INPUT [OUTPUT]]   lay a text out for posting", &runFormatCommand};
