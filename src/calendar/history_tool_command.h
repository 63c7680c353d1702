#pragma once

#include "core/tool_command.h"

// penmoor-tool history [--program-dir D] [--csv]: the days of the writing record, oldest first,
// one a line: the date, the characters and the minutes, apart by spaces, or as CSV under a
// header line. Lines of the record that are no day are skipped and counted on standard error.
extern const ToolCommand kHistoryToolCommand;
