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

ToolRun runTool(const QString &program, const QStringList &args, const QByteArray &input = {});
