#include "core/standard_streams.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

FileReadResult readStandardInput(qint64 limit)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        FileReadResult read;
        read.limit = limit;
        read.error = FileReadError::Failed;
        read.systemReason = input.errorString();
        return read;
    }
    return readBounded(input, limit);
}

FileWriteResult writeStandardOutput(const QByteArray &bytes)
{
    QFile output;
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

FileReadResult readToolInput(const QString &path, qint64 limit)
{
    return isStandardStream(path) ? readStandardInput(limit) : readRegularFile(path, limit);
}
