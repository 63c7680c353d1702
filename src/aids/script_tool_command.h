#pragma once

#include "core/tool_command.h"

// penmoor-tool convert --to simplified|traditional [--phrases] [INPUT [OUTPUT]]: the conversion
// window's work on a file, character by character through the same tables, or with --phrases by
// phrases through OpenCC (exactly OpenCC's own output). A UTF-8 file stays UTF-8 (with its
// byte-order mark, if it had one), any other file is taken as code page 936 and stays so; line
// breaks and every byte that is no convertible character are kept. INPUT and OUTPUT default to
// "-", standard input and output; the output file is replaced atomically and gets no permission
// the input lacks.
int runConvertCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kConvertToolCommand{
    "convert", "convert --to simplified|traditional [--phrases] [INPUT [OUTPUT]]   convert a text between the scripts",
    &runConvertCommand};
