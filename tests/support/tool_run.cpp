/*
 * Starts the program, writes all of the input, and closes standard input so that a child reading
 * to the end stops. It then waits up to a minute.
 */
#include "support/tool_run.h"

#include <QProcess>

#include <sys/stat.h>

ToolRun runTool(const QString &program, const QStringList &args, const QByteArray &input)
{
    QProcess process;
    // Runs only in the child after it forks, so the test process's own umask is unchanged.
    process.setChildProcessModifier([] { ::umask(022); });
    process.start(program, args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    // A timeout or crash gives the default ToolRun, and whatever output was produced is dropped.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}
