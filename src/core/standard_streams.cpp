#include "core/standard_streams.h"

#include <QFile>

#include <cstdio>

FileReadResult readStandardInput(qint64 limit)
{
    FileReadResult read;
    read.limit = limit;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        read.error = FileReadError::Failed;
        read.systemReason = input.errorString();
        return read;
    }
    read.bytes = input.read(limit + 1);
    if (read.bytes.size() > limit) {
        read.bytes.clear();
        read.error = FileReadError::TooLarge;
    }
    return read;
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
