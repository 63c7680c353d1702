#pragma once

#include "core/tool_command.h"

// penmoor-tool names person|place [--suffix S] [--count N]: N names (1 by default), one a line,
// made the way the window "随机取名" makes them. A place name ends in S, "山" (the window's first
// suffix) by default; any text code page 936 can hold will do, "" for none. A terminal has no
// points gate.
int runNamesCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kNamesToolCommand{
    "names", "names person|place [--suffix S] [--count N]   invent names for fiction", &runNamesCommand};
