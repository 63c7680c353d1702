#pragma once

#include "core/tool_command.h"

// penmoor-tool wav-info FILE: the fields of a PCM WAV file's header, its data length and its
// duration. A file that is not a PCM WAV is an error naming what is wrong.
int runWavInfoCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kWavInfoToolCommand{
    "wav-info", "wav-info FILE           header fields and duration of a PCM WAV file", &runWavInfoCommand};
