#pragma once

#include "core/tool_command.h"

// penmoor-tool send/receive: the exchange file of the transfer window from a terminal, under the
// same rules as the window (no link followed, no other user's file touched, whole texts only).
// send puts a text, from FILE or standard input, GBK or UTF-8, into the exchange file as GBK with
// CR LF line breaks, as the window sends, for a running Penmoor to receive; a text with a zero
// byte is refused. receive waits until the waiting file has stood still for half a second (up to
// four and a half seconds), reads it as GBK only, writes it as GBK to OUTPUT or as UTF-8 to
// standard output, and removes the exchange file once the text is written; a file with a zero
// byte, or with another name (a hard link), is refused and left waiting. --exchange-file PATH
// uses another file than the shared one.
int runSendCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int runReceiveCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kSendToolCommand{
    "send", "send [--exchange-file PATH] [FILE]   put a text where a running Penmoor receives it", &runSendCommand};
inline constexpr ToolCommand kReceiveToolCommand{
    "receive", "receive [--exchange-file PATH] [OUTPUT]   take a text sent from Penmoor", &runReceiveCommand};
