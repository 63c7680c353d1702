/*
 * Lets the tool's "-" stand for the standard streams: names them in messages and writes bytes to
 * standard output.
 */
#include "core/standard_streams.h"

#include <QFile>

#include <cstdio>

FileWriteResult writeStandardOutput(const QByteArray &bytes)
{
    QFile output;
    // Unbuffered, so a short write or a failed flush reaches the caller here with QFile's error
    // string, not later at exit.
    if (!output.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, output.errorString()};
    if (output.write(bytes) != bytes.size() || !output.flush())
        return {false, output.errorString()};
    return {true, {}};
}

bool isStandardStream(const QString &path)
{
    return path == QLatin1String("-");
}

QString toolInputName(const QString &path)
{
    return isStandardStream(path) ? QStringLiteral("standard input") : path;
}

QString toolOutputName(const QString &path)
{
    return isStandardStream(path) ? QStringLiteral("standard output") : path;
}
