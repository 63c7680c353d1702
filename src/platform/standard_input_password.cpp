#include "standard_input_password.h"

#include <QByteArray>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// One line of standard input without its line end; nothing when the input ends at once.
std::optional<QByteArray> readLine()
{
    QByteArray line;
    bool anyByte = false;
    for (int c = std::getc(stdin); c != EOF; c = std::getc(stdin)) {
        anyByte = true;
        if (c == '\n')
            break;
        line += char(c);
    }
    if (!anyByte)
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

void showPrompt(const char *prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
}

#ifdef Q_OS_WIN

// The console stops echoing while it lives.
class EchoOff {
public:
    EchoOff()
        : input_(GetStdHandle(STD_INPUT_HANDLE))
    {
        active_ = input_ != INVALID_HANDLE_VALUE && GetConsoleMode(input_, &mode_)
            && SetConsoleMode(input_, mode_ & ~DWORD(ENABLE_ECHO_INPUT));
    }
    ~EchoOff()
    {
        if (active_)
            SetConsoleMode(input_, mode_);
    }
    static bool onTerminal()
    {
        DWORD mode = 0;
        return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
    }

private:
    HANDLE input_;
    DWORD mode_ = 0;
    bool active_ = false;
};

#else

// The terminal as it was before echo was turned off, for the signal handler to put back: a tool
// interrupted at the prompt must not leave the writer's terminal silent.
termios savedTerminal;
volatile std::sig_atomic_t terminalSaved = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void restoreTerminalAndEnd(int signalNumber)
{
    if (terminalSaved)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// The terminal stops echoing while it lives.
class EchoOff {
public:
    EchoOff()
    {
        if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
            return;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            previous_[i] = std::signal(kEndingSignals[i], restoreTerminalAndEnd);
        terminalSaved = 1;
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff()
    {
        if (!terminalSaved)
            return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        terminalSaved = 0;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            std::signal(kEndingSignals[i], previous_[i]);
    }
    static bool onTerminal() { return ::isatty(STDIN_FILENO); }

private:
    void (*previous_[std::size(kEndingSignals)])(int) = {};
};

#endif

}  // namespace

std::optional<QString> readPasswordFromStandardInput(const char *prompt)
{
    std::optional<QByteArray> line;
    if (EchoOff::onTerminal()) {
        {
            // Echo goes off before the prompt shows, so nothing typed after it is ever echoed.
            const EchoOff echoOff;
            showPrompt(prompt);
            line = readLine();
        }
        showPrompt("\n");  // the Enter the terminal did not show
    } else {
        line = readLine();
    }
    if (!line)
        return std::nullopt;
    return QString::fromLocal8Bit(*line);
}
