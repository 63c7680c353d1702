#include "platform/standard_input_password.h"

#include "platform/terminal_echo.h"

#include <QByteArray>

#include <cstdio>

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

}  // namespace

std::optional<QString> readPasswordFromStandardInput(const char *prompt)
{
    std::optional<QByteArray> line;
    if (TerminalEchoOff::onTerminal()) {
        {
            // Echo goes off before the prompt shows, so nothing typed after it is ever echoed.
            const TerminalEchoOff echoOff;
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
