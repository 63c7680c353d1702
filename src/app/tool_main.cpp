// penmoor-tool: the program's formats for batch work in a terminal.
#include "aids/format_tool_command.h"
#include "aids/names_tool_command.h"
#include "aids/script_tool_command.h"
#include "audio/wav_info_tool_command.h"
#include "calendar/history_tool_command.h"
#include "core/tool_command.h"
#include "platform/program_directory.h"
#include "documents/cipher_tool_command.h"
#include "find/replace_tool_command.h"
#include "points/points_tool_command.h"
#include "statistics/stats_tool_command.h"
#include "transfer/transfer_tool_command.h"

#include <QCoreApplication>

#include <cstdio>
#include <span>

namespace {

// Sub-commands, in the order --help lists them.
const ToolCommand kCommands[] = {
    {"--version", "--version              print the version", nullptr},
    {"--help", "--help                 print this help", nullptr},
    kEncryptToolCommand,
    kDecryptToolCommand,
    kSealToolCommand,
    kUnsealToolCommand,
    kPointsToolCommand,
    kStatsToolCommand,
    kHistoryToolCommand,
    kReplaceToolCommand,
    kConvertToolCommand,
    kFormatToolCommand,
    kNamesToolCommand,
    kSendToolCommand,
    kReceiveToolCommand,
    kWavInfoToolCommand,
};

// Prints each table entry's usage line, indented, in table order. This includes the two entries
// without a run function.
void printHelp(QTextStream &out)
{
    out << "usage: penmoor-tool COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const ToolCommand &command : kCommands)
        out << "  " << command.usage << '\n';
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(kApplicationName);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Drops the program's own name; the first remaining argument is the command.
    QStringList args = app.arguments().mid(1);
    // With no command at all, help goes to the error output and the exit status is 2, the same as
    // for an unknown command.
    if (args.isEmpty()) {
        printHelp(err);
        return 2;
    }
    const QString name = args.takeFirst();
    // --version and --help are handled here, since their table entries have no run function.
    if (name == QLatin1String("--version")) {
        out << "penmoor-tool " << PENMOOR_VERSION << '\n';
        return 0;
    }
    // -h is also accepted, although no table entry names it.
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printHelp(out);
        return 0;
    }
    // The first entry that has a run function and an exactly matching name gets the remaining
    // arguments and both streams. Its return value becomes the exit status.
    for (const ToolCommand &command : kCommands) {
        if (command.run && name == QLatin1String(command.name))
            return command.run(args, out, err);
    }
    err << "penmoor-tool: unknown command '" << name << "'\n";
    printHelp(err);
    return 2;
}
