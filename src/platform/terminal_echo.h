#pragma once

// While an object of this lives, the terminal (or console) of standard input does not show what
// is typed; afterwards it does again. On POSIX also when the tool is ended by a signal meanwhile,
// so that a tool interrupted at a password prompt never leaves the writer's terminal silent. One
// at a time.
class TerminalEchoOff {
public:
    TerminalEchoOff();
    ~TerminalEchoOff();
    TerminalEchoOff(const TerminalEchoOff &) = delete;
    TerminalEchoOff &operator=(const TerminalEchoOff &) = delete;

    // Whether standard input is a terminal at all.
    static bool onTerminal();
};
