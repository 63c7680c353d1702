/*
 * Builds the 44-byte header of the program's own recordings: a RIFF/WAVE wrapper, a 16-byte PCM
 * "fmt " block from RecordingFormat's constants and the "data" chunk header, all little-endian.
 */
#include "audio/wav_header.h"

#include <QtEndian>

namespace {

void append32(QByteArray &bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

void append16(QByteArray &bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

}  // namespace

QByteArray RecordingFormat::header(quint32 dataLength)
{
    QByteArray bytes;
    bytes.reserve(kHeaderSize);
    bytes.append("RIFF");
    // The RIFF length counts the 36 header bytes after it plus the samples, as RecordingFile
    // writes it too.
    append32(bytes, dataLength + 36);
    bytes.append("WAVEfmt ");
    append32(bytes, 16);
    append16(bytes, 1);
    append16(bytes, kChannels);
    append32(bytes, kSampleRate);
    append32(bytes, kBytesPerSecond);
    append16(bytes, kBytesPerFrame);
    append16(bytes, kBitsPerSample);
    bytes.append("data");
    append32(bytes, dataLength);
    return bytes;
}
