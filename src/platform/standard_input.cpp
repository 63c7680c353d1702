/*
 * Reads a tool's input whole and bounded. Standard input goes through StandardInputDevice, opened
 * unbuffered so that every read reaches its readData.
 */
#include "platform/standard_input.h"

#include "core/standard_streams.h"
#include "platform/standard_input_device.h"

FileReadResult readStandardInput(qint64 limit)
{
    StandardInputDevice input;
    input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return readBounded(input, limit);
}

FileReadResult readToolInput(const QString &path, qint64 limit)
{
    return isStandardStream(path) ? readStandardInput(limit) : readRegularFile(path, limit);
}
