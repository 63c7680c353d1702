/*
 * Walks the line byte by byte, skipping separator bytes between arguments and taking each quoted
 * or unquoted run as one argument. A GBK lead byte always carries the following byte with it.
 */
#include "platform/command_line.h"

namespace {
bool isLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}
}  // namespace

QList<QByteArray> splitCommandLine(const QByteArray &line)
{
    QList<QByteArray> arguments;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(line.at(i));
        // Any byte below '!' (space, tab, other control bytes) only separates arguments.
        if (c < '!') {
            ++i;
            continue;
        }
        QByteArray argument;
        // An empty pair of quotes still gives an empty argument, and a byte right after the
        // closing quote starts a new argument.
        if (c == '"') {
            ++i;
            while (i < n && line.at(i) != '"') {
                const bool pair = isLeadByte(static_cast<unsigned char>(line.at(i))) && i + 1 < n;
                argument += line.mid(i, pair ? 2 : 1);
                i += pair ? 2 : 1;
            }
            ++i;  // the closing quote
        } else {
            while (i < n) {
                const auto b = static_cast<unsigned char>(line.at(i));
                // A double quote ends an unquoted run and opens a quoted one at once, so ab"c"
                // gives ab and c.
                if (b < '!' || b == '"')
                    break;
                const bool pair = isLeadByte(b) && i + 1 < n;
                argument += line.mid(i, pair ? 2 : 1);
                i += pair ? 2 : 1;
            }
        }
        arguments.append(argument);
    }
    return arguments;
}
