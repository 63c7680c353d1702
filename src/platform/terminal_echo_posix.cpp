/*
 * Turns off terminal echo on standard input and puts the saved settings back when the object is
 * destroyed. If the process ends by a signal first, a handler does the same. The termios settings
 * and the saved flag are file-level state shared by the constructor, the destructor and the
 * handler.
 */
#include "platform/terminal_echo.h"

#include <csignal>
#include <cstddef>
#include <iterator>

#include <termios.h>
#include <unistd.h>

namespace {

// The terminal as it was before echo was turned off, for the signal handler to put back.
termios savedTerminal;
volatile std::sig_atomic_t terminalSaved = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
void (*previousHandlers[std::size(kEndingSignals)])(int) = {};

// Runs on SIGINT, SIGTERM, SIGHUP or SIGQUIT while echo is off.
extern "C" void restoreTerminalAndEnd(int signalNumber)
{
    if (terminalSaved)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    // Resets the default action and raises the signal again, so the process still ends with that
    // signal's own status.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

}  // namespace

TerminalEchoOff::TerminalEchoOff()
{
    // When standard input is not a terminal, nothing changes and the destructor does nothing.
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return;
    // Handlers go in before terminalSaved is set and echo is turned off.
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        previousHandlers[i] = std::signal(kEndingSignals[i], restoreTerminalAndEnd);
    terminalSaved = 1;
    termios quiet = savedTerminal;
    // Only ECHO is cleared, so line editing and Enter still work as before.
    quiet.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
}

TerminalEchoOff::~TerminalEchoOff()
{
    if (!terminalSaved)
        return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    terminalSaved = 0;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        std::signal(kEndingSignals[i], previousHandlers[i]);
}

bool TerminalEchoOff::onTerminal()
{
    return ::isatty(STDIN_FILENO);
}
