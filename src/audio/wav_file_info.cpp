#include "audio/wav_file_info.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// A file with more chunks than this before its samples is not a sound file anyone made.
constexpr int kMostChunks = 4096;

WavFileInfo unreadable(FileReadError error, const QString &reason = QString())
{
    WavFileInfo info;
    info.problem = WavFileInfo::Problem::Unreadable;
    info.readError = error;
    info.systemReason = reason;
    return info;
}

quint32 le32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

quint16 le16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

}  // namespace

qint64 WavFileInfo::dataInFile() const
{
    return qBound(qint64(0), fileSize - dataOffset, qint64(dataLength));
}

double WavFileInfo::seconds() const
{
    return byteRate == 0 ? 0.0 : double(dataInFile()) / double(byteRate);
}

WavFileInfo WavFileInfo::read(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return unreadable(FileReadError::Missing);
    if (file.isDir())
        return unreadable(FileReadError::IsDirectory);
    if (!file.isFile())
        return unreadable(FileReadError::NotRegularFile);
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        return device.error() == QFileDevice::PermissionsError ? unreadable(FileReadError::NoPermission)
                                                                : unreadable(FileReadError::Failed, device.errorString());
    }
    WavFileInfo info;
    info.fileSize = device.size();
    const QByteArray start = device.read(12);
    if (start.size() < 12 || !start.startsWith("RIFF") || start.mid(8, 4) != "WAVE") {
        info.problem = Problem::NotRiffWave;
        return info;
    }
    info.riffLength = le32(start.constData() + 4);
    bool haveFormat = false;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        const QByteArray head = device.read(8);
        if (head.size() < 8)
            break;
        const quint32 size = le32(head.constData() + 4);
        const qint64 body = device.pos();
        if (head.startsWith("fmt ") && size >= 16) {
            const QByteArray format = device.read(16);
            if (format.size() < 16)
                break;
            info.formatTag = le16(format.constData());
            info.channels = le16(format.constData() + 2);
            info.sampleRate = le32(format.constData() + 4);
            info.byteRate = le32(format.constData() + 8);
            info.blockAlign = le16(format.constData() + 12);
            info.bitsPerSample = le16(format.constData() + 14);
            haveFormat = true;
        } else if (head.startsWith("data")) {
            if (!haveFormat) {
                info.problem = Problem::NoFormatBlock;
                return info;
            }
            info.dataLength = size;
            info.dataOffset = body;
            return info;
        }
        // Chunks are padded to an even length.
        if (!device.seek(body + qint64(size) + (size & 1)))
            break;
    }
    info.problem = haveFormat ? Problem::NoData : Problem::NoFormatBlock;
    return info;
}
