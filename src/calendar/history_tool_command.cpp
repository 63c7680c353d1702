/*
 * Implements the history tool command. runHistory reads its options, finds the writing record
 * under the program directory, loads it and prints each day the record holds. It returns 0 on
 * success, 1 when a folder or the file cannot be used, and 2 on a usage error. The command table
 * entry ties the name and usage line to runHistory.
 */
#include "calendar/history_tool_command.h"

#include "calendar/writing_days_file.h"
#include "core/app_paths.h"
#include "platform/program_directory.h"

#include <QDir>
#include <QFileInfo>

namespace {

int runHistory(const QStringList &args, QTextStream &out, QTextStream &err)
{
    AppPaths paths;
    // The program's own folder is the default; --program-dir replaces it.
    paths.programDir = thisProgramDirectory();
    bool csv = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        if (option == QLatin1String("--csv")) {
            csv = true;
            continue;
        }
        // Any argument other than --csv must be --program-dir followed by a value; a --program-dir
        // at the end is a usage error too.
        if (option != QLatin1String("--program-dir") || i + 1 >= args.size()) {
            err << "usage: penmoor-tool " << kHistoryToolCommand.usage << '\n';
            return 2;
        }
        // Each named folder must exist; given more than once, the last --program-dir is used.
        const QString dir = args.at(++i);
        if (!QFileInfo(dir).isDir()) {
            err << "penmoor-tool history: not a folder: " << dir << '\n';
            return 1;
        }
        paths.programDir = QDir(dir).absolutePath();
    }

    const WritingDaysFile file = WritingDaysFile::in(paths);
    const WritingDaysFile::Loaded loaded = file.load();
    if (!loaded.ok()) {
        err << "penmoor-tool history: cannot read " << file.path() << ": " << loaded.read.reason() << '\n';
        return 1;
    }
    const QChar separator = csv ? u',' : u' ';
    // Only the CSV form gets a header; the plain form prints just the day lines, with fields one
    // space apart.
    if (csv)
        out << "date,characters,minutes\n";
    for (const WritingDay &day : loaded.days.days())
        out << day.date.toString(Qt::ISODate) << separator << day.characters << separator << day.minutes << '\n';
    // Skipped lines are reported on standard error, so standard output holds only days, and the
    // status is still 0.
    if (const int skipped = loaded.days.skippedLines())
        err << "penmoor-tool history: " << skipped << " line(s) of " << file.path() << " are no day and were skipped\n";
    return 0;
}

}  // namespace

// constinit: tool_main copies it into its own table during static initialisation.
constinit const ToolCommand kHistoryToolCommand{
    "history",
    "history [--program-dir D] [--csv]  print the writing record: date, characters, minutes",
    runHistory,
};
