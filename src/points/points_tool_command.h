#pragma once

#include "core/tool_command.h"

// penmoor-tool points [--program-dir D] [--working-dir W]: the points label, the title and the
// task rows as the task page would show them now, paying nothing and writing no file. The total is
// the program folder's; W (the current directory unless given) is where an earlier version may
// have kept one that the program has not taken over yet.
extern const ToolCommand kPointsToolCommand;
