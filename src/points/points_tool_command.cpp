/*
 * Runs the points subcommand of penmoor-tool. It resolves the program and working folders from
 * options, loads the total and prints the points label, the title and the task rows.
 */
#include "points/points_tool_command.h"

#include "core/app_paths.h"
#include "core/system_clock.h"
#include "points/points_ledger.h"
#include "points/task_board.h"
#include "platform/program_directory.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Exit status is 2 for bad usage, 1 for a path that is not a folder, and 0 on success.
int runPoints(const QStringList &args, QTextStream &out, QTextStream &err)
{
    AppPaths paths;
    paths.programDir = thisProgramDirectory();
    paths.workingDir = QDir::currentPath();
    // Options come in name–value pairs: an unknown name or a missing value prints the usage line.
    // Given "--program-dir /x", i jumps to 1 and the loop ends. A repeated option takes its last
    // value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        const bool known = option == QLatin1String("--program-dir") || option == QLatin1String("--working-dir");
        if (!known || i + 1 >= args.size()) {
            err << "usage: penmoor-tool " << kPointsToolCommand.usage << '\n';
            return 2;
        }
        const QString dir = args.at(++i);
        if (!QFileInfo(dir).isDir()) {
            err << "penmoor-tool points: not a folder: " << dir << '\n';
            return 1;
        }
        (option == QLatin1String("--program-dir") ? paths.programDir : paths.workingDir) = QDir(dir).absolutePath();
    }

    // loadPointsTotal only reads, unlike the page, which calls takeOverOldTotal first; an old
    // total is shown but never moved.
    const qint32 total = PointsLedger(paths).loadPointsTotal();
    const SystemClock clock;
    // previewTaskBoard takes the total by value, so any reward due is shown without being stored.
    const TaskBoardView view = TaskBoard(paths, clock).previewTaskBoard(total);
    out << PointsLedger::pointsLabelText(total) << '\n';
    // A negative total leaves the title label as it was when the page was built.
    out << view.title.value_or(TaskBoard::kInitialTitle) << '\n';
    for (const QString &row : view.rows)
        out << row << '\n';
    return 0;
}

}  // namespace

// constinit: tool_main copies it into its own table during static initialisation.
constinit const ToolCommand kPointsToolCommand{
    "points",
    "points [--program-dir D] [--working-dir W]  show the points, title and task rows",
    runPoints,
};
