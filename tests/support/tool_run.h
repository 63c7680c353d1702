#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of penmoor-tool (or another program) with the given standard input.
struct ToolRun {
    int exitCode = -1;  // -1: it did not start or did not end within a minute
    QByteArray out;
    QString err;

    QString outText() const { return QString::fromUtf8(out); }
};

// The child runs with the usual umask 022, so the modes of the files it writes are the ones a
// writer's shell gives.
ToolRun runTool(const QString &program, const QStringList &args, const QByteArray &input = {});

#ifdef PENMOOR_TOOL
// penmoor-tool of this build, for the runners that are given its path.
inline ToolRun runPenmoorTool(const QStringList &args, const QByteArray &input = {})
{
    return runTool(QStringLiteral(PENMOOR_TOOL), args, input);
}
#endif
