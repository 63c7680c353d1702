#include "platform/terminal_echo.h"

#include <windows.h>

namespace {

// The console's mode before echo was turned off; active while it is off.
HANDLE consoleInput = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;
bool echoTurnedOff = false;

}  // namespace

TerminalEchoOff::TerminalEchoOff()
{
    consoleInput = GetStdHandle(STD_INPUT_HANDLE);
    echoTurnedOff = consoleInput != INVALID_HANDLE_VALUE && GetConsoleMode(consoleInput, &savedMode)
        && SetConsoleMode(consoleInput, savedMode & ~DWORD(ENABLE_ECHO_INPUT));
}

TerminalEchoOff::~TerminalEchoOff()
{
    if (echoTurnedOff)
        SetConsoleMode(consoleInput, savedMode);
    echoTurnedOff = false;
}

bool TerminalEchoOff::onTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}
