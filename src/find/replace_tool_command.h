#pragma once

#include "core/tool_command.h"

// penmoor-tool replace [--match-case] SEARCH REPLACEMENT [INPUT [OUTPUT]]: the replace window's
// "全部替换" on a file. The file's bytes are searched as the editor's text is (GBK; a UTF-8 file as
// its GBK equivalent and written back as UTF-8, byte-order mark and all), every other byte is kept
// as it was, and how many were replaced goes to standard error. Without OUTPUT the result goes to
// standard output, without INPUT standard input is read; "-" stands for either. "--" ends the
// options, for a search text that begins with "-".
int runReplaceCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kReplaceToolCommand{
    "replace", "replace [--match-case] SEARCH REPLACEMENT [INPUT [OUTPUT]]   replace every match in a text file",
    &runReplaceCommand};
