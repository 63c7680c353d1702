/*
 * Writes a growing WAV recording. create truncates the file and writes a header for zero samples,
 * each append adds whole two-byte units and rewrites both length fields in place, and close
 * flushes and closes. A byte that would split a unit waits in oddByte_ for the next append. After
 * any write failure the file is closed, so later appends are refused. moveFile relocates a
 * finished file by rename where possible, otherwise by a copy through AtomicFileWriter.
 */
#include "audio/recording_file.h"

#include "audio/wav_header.h"
#include "core/atomic_file_writer.h"
#include "platform/output_file.h"

#include <QtEndian>

#include <filesystem>
#include <system_error>

namespace {

// Copies pass through memory 1,048,576 bytes at a time.
constexpr qint64 kCopyPiece = 1 << 20;

std::filesystem::path nativePath(const QString &path)
{
    // Converts through the encoding QFile uses for file names, so rename sees the same path QFile
    // would open.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

FileWriteResult copyAtomically(const QString &from, const QString &to)
{
    // The destination is checked before the source is opened or anything is written.
    if (const FileWriteResult allowed = outputPathAllowed(to); !allowed.ok)
        return allowed;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return {false, source.errorString()};
    AtomicFileWriter target(to);
    FileWriteResult written = target.open();
    while (written.ok && !source.atEnd()) {
        const QByteArray piece = source.read(kCopyPiece);
        // The writer, dropped uncommitted, takes its temporary file away.
        if (piece.isEmpty() && source.error() != QFileDevice::NoError)
            return {false, source.errorString()};
        written = target.write(piece);
    }
    // Only a copy whose every piece was written is committed; otherwise the write's error is
    // returned.
    return written.ok ? target.commit() : written;
}

}  // namespace

RecordingFile::RecordingFile(QString path)
    : path_(std::move(path))
    , file_(path_)
{
}

RecordingFile::~RecordingFile()
{
    close();
}

FileWriteResult RecordingFile::failure()
{
    // The error text is read before closing, so the failure keeps its reason.
    const QString error = file_.errorString();
    file_.close();
    return {false, error};
}

FileWriteResult RecordingFile::create()
{
    if (file_.isOpen())
        file_.close();
    dataLength_ = 0;
    oddByte_.clear();
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return {false, file_.errorString()};
    // A zero-length header makes the file valid at once; each append corrects its lengths.
    const QByteArray header = RecordingFormat::header(0);
    if (file_.write(header) != header.size() || !file_.flush())
        return failure();
    return {true, {}};
}

bool RecordingFile::writeLengths()
{
    char little[4];
    // The RIFF length at offset 4 is the sample bytes plus 36; the data length is at offset 40.
    // For 1,000 sample bytes they become 1,036 and 1,000, and the position returns to the end for
    // the next append.
    const qint64 end = file_.pos();
    qToLittleEndian(quint32(dataLength_ + 36), little);
    if (!file_.seek(4) || file_.write(little, 4) != 4)
        return false;
    qToLittleEndian(quint32(dataLength_), little);
    if (!file_.seek(40) || file_.write(little, 4) != 4)
        return false;
    return file_.seek(end) && file_.flush();
}

FileWriteResult RecordingFile::append(QByteArrayView samples)
{
    if (!file_.isOpen())
        return {false, QStringLiteral("录音文件没有打开")};
    if (samples.isEmpty())
        return {true, {}};
    // A leftover byte goes first: a leftover and 5 new bytes write 6, while 5 new bytes alone
    // write 4 and keep 1.
    QByteArray frames = oddByte_ + samples.toByteArray();
    oddByte_.clear();
    if (frames.size() % 2 != 0) {
        oddByte_ = frames.right(1);
        frames.chop(1);
    }
    bool full = false;
    if (dataLength_ + frames.size() > RecordingFormat::kLargestDataLength) {
        // Cut to what still fits, rounded down to even; this part is still written and counted
        // before the failure is returned.
        frames.truncate(qsizetype((RecordingFormat::kLargestDataLength - dataLength_) & ~qint64(1)));
        full = true;
    }
    if (file_.write(frames) != frames.size())
        return failure();
    dataLength_ += frames.size();
    if (!writeLengths())
        return failure();
    if (full)
        return {false, QStringLiteral("录音已达到wav文件能容纳的最大长度")};
    return {true, {}};
}

FileWriteResult RecordingFile::close()
{
    if (!file_.isOpen())
        return {true, {}};
    // An odd byte left at the end is half a sample: it is dropped.
    oddByte_.clear();
    if (!file_.flush())
        return failure();
    file_.close();
    return {true, {}};
}

FileWriteResult RecordingFile::moveFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (!error)
        return {true, {}};
    // Only a move across file systems falls back to copying; any other rename error is returned as
    // it is.
    if (error != std::errc::cross_device_link)
        return {false, QString::fromLocal8Bit(error.message())};
    const FileWriteResult copied = copyAtomically(from, to);
    // The source is removed only after the copy was committed.
    if (copied.ok)
        QFile::remove(from);
    return copied;
}
