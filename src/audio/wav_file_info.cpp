/*
 * Reads a WAV file's RIFF header and walks its chunks up to the "data" chunk, filling a
 * WavFileInfo from the "fmt " chunk and noting where the samples begin and how long they claim to
 * be. read checks the path and opens the file, parse wraps bytes in a QBuffer; both end in
 * readHeaders, which never reads the samples. Once the data chunk is found, nonsenseIn checks the
 * format fields and sets the problem; every other outcome is a problem set where the walk stops.
 */
#include "audio/wav_file_info.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// A file with more chunks than this before its samples is not a sound file anyone made.
constexpr int kMostChunks = 4096;

// Only the problem and the two reason fields are set; the format fields keep their zero defaults.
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

// The standard sub-formats of the extensible format block are one GUID apart from each other:
// the old format tag in its first four bytes, then these twelve.
constexpr char kSubFormatTail[] = "\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
constexpr qsizetype kSubFormatTailSize = 12;
// The format block of the extensible format: the classic 16 bytes, the extension's size, the
// valid bits, the speaker mask and the sub-format's 16 bytes.
constexpr quint32 kExtensibleFormatSize = 40;
constexpr quint16 kExtensionSize = 22;

// format holds between 16 and 40 bytes; declaredSize is the chunk's own size, which may be larger.
void readFormat(WavFileInfo &info, const QByteArray &format, quint32 declaredSize)
{
    const char *data = format.constData();
    info.formatTag = le16(data);
    info.channels = le16(data + 2);
    info.sampleRate = le32(data + 4);
    info.byteRate = le32(data + 8);
    info.blockAlign = le16(data + 12);
    info.bitsPerSample = le16(data + 14);
    // Reset first, so a second "fmt " chunk does not keep an earlier one's extension values.
    info.extensionComplete = false;
    info.subFormatTag = 0;
    info.validBitsPerSample = 0;
    // Any shortfall leaves extensionComplete false, which nonsenseIn reports as BadExtension.
    if (info.formatTag != WavFileInfo::kExtensibleTag || declaredSize < kExtensibleFormatSize
        || format.size() < qsizetype(kExtensibleFormatSize) || le16(data + 16) < kExtensionSize)
        return;
    info.extensionComplete = true;
    info.validBitsPerSample = le16(data + 18);
    const quint32 subFormat = le32(data + 24);
    // Only a sub-format that fits in 16 bits and ends in the standard twelve bytes gets a tag; any
    // other leaves 0, so isPcm is false.
    if (subFormat <= 0xFFFF && QByteArrayView(data + 28, kSubFormatTailSize) == QByteArrayView(kSubFormatTail, kSubFormatTailSize))
        info.subFormatTag = quint16(subFormat);
}

// What makes no sense in the format block, checked in the order a reader meets the fields.
WavFileInfo::Problem nonsenseIn(const WavFileInfo &info)
{
    using Problem = WavFileInfo::Problem;
    if (info.channels == 0 || info.channels > WavFileInfo::kMostChannels)
        return Problem::BadChannels;
    if (info.sampleRate == 0 || info.sampleRate > WavFileInfo::kHighestSampleRate)
        return Problem::BadSampleRate;
    if (info.formatTag == WavFileInfo::kExtensibleTag
        && (!info.extensionComplete || info.validBitsPerSample > info.bitsPerSample))
        return Problem::BadExtension;
    // Formats other than PCM get no bit or size checks, only non-zero block align and byte rate.
    if (!info.isPcm())
        return info.blockAlign == 0 ? Problem::BadBlockAlign : info.byteRate == 0 ? Problem::BadByteRate : Problem::None;
    if (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 && info.bitsPerSample != 32)
        return Problem::BadBitsPerSample;
    // For stereo 16-bit at 44,100 Hz, block align must be 2 × 2 = 4 and byte rate 44,100 × 4 =
    // 176,400.
    if (info.blockAlign != info.expectedBlockAlign())
        return Problem::BadBlockAlign;
    if (info.byteRate != info.expectedByteRate())
        return Problem::BadByteRate;
    return Problem::None;
}

WavFileInfo readHeaders(QIODevice &device)
{
    using Problem = WavFileInfo::Problem;
    WavFileInfo info;
    // Chunks are followed only while they end inside this size.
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
        // A "fmt " chunk under 16 bytes is skipped like any other chunk and does not count as a
        // format block.
        if (head.startsWith("fmt ") && size >= 16) {
            // At most 40 bytes are read; the seek below skips the rest of a longer block.
            const QByteArray format = device.read(qMin<quint32>(size, kExtensibleFormatSize));
            if (format.size() < 16)
                break;
            readFormat(info, format, size);
            haveFormat = true;
        } else if (head.startsWith("data")) {
            if (!haveFormat) {
                info.problem = Problem::NoFormatBlock;
                return info;
            }
            // The length is taken as claimed; dataInFile limits it to what the file holds.
            info.dataLength = size;
            info.dataOffset = body;
            info.problem = nonsenseIn(info);
            return info;
        }
        // Chunks are padded to an even length. A chunk that runs past the end leaves nothing after it.
        const qint64 next = body + qint64(size) + (size & 1);
        if (next > info.fileSize || !device.seek(next))
            break;
    }
    info.problem = haveFormat ? Problem::NoData : Problem::NoFormatBlock;
    return info;
}

}  // namespace

qint64 WavFileInfo::dataInFile() const
{
    // With fileSize 1,044, dataOffset 44 and a claimed 5,000 bytes, 1,000 are in the file.
    return qBound(qint64(0), fileSize - dataOffset, qint64(dataLength));
}

double WavFileInfo::seconds() const
{
    // 352,800 bytes in the file at 176,400 bytes a second give 2.0 seconds.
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
        // Only a permission failure gets its own error; any other carries Qt's reason text.
        return device.error() == QFileDevice::PermissionsError ? unreadable(FileReadError::NoPermission)
                                                                : unreadable(FileReadError::Failed, device.errorString());
    }
    return readHeaders(device);
}

WavFileInfo WavFileInfo::parse(const QByteArray &bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    return readHeaders(device);
}
