/*
 * Checks the on-disk side of recording: the 44-byte header that RecordingFormat builds, how
 * RecordingFile appends and keeps the header lengths current, moveFile within one file system and
 * across two, and how WavFileInfo parses good, unusual and broken files. Each test works in its
 * own QTemporaryDir, so its files go away with it. bytesOf returns a marker for a missing file
 * instead of empty bytes, so a missing file never equals an empty expected content.
 */
#include "audio/recording_file.h"
#include "audio/voice_recorder.h"
#include "audio/wav_file_info.h"
#include "audio/wav_header.h"
#include "audio/sound_checks.h"
#include "core/atomic_file.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    // The marker can't equal a header or sample bytes, so a missing file fails comparisons
    // visibly.
    return readWholeFile(path).value_or("<missing>");
}

TEST(RecordingFormat, TheHeaderHoldsExactlyTheFieldsOfAnEightKilohertzMonoRecording)
{
    // A zero length, one second of data, and a larger even length.
    for (quint32 length : {0u, 16000u, 123456u}) {
        const QByteArray h = RecordingFormat::header(length);
        ASSERT_EQ(h.size(), 44);
        EXPECT_EQ(h.left(4), "RIFF");
        // The RIFF size counts everything after the first 8 bytes: the 36 remaining header bytes
        // plus the data, so 16000 gives 16036.
        EXPECT_EQ(le32At(h, 4), length + 36);
        EXPECT_EQ(h.mid(8, 8), "WAVEfmt ");
        // fmt chunk size 16, then format 1 (PCM), 1 channel, 8000 Hz, a byte rate of 8000 × 1 × 2
        // = 16000, a block align of 2 and 16 bits.
        EXPECT_EQ(le32At(h, 16), 16u);
        EXPECT_EQ(le16At(h, 20), 1);
        EXPECT_EQ(le16At(h, 22), 1);
        EXPECT_EQ(le32At(h, 24), 8000u);
        EXPECT_EQ(le32At(h, 28), 16000u);
        EXPECT_EQ(le16At(h, 32), 2);
        EXPECT_EQ(le16At(h, 34), 16);
        EXPECT_EQ(h.mid(36, 4), "data");
        // The data chunk size is the length passed in.
        EXPECT_EQ(le32At(h, 40), length);
    }
}

// After every piece the file on disk is a whole WAV of the frames so far: a crash loses nothing
// written, and an odd byte waits for its other half.
TEST(RecordingFile, EveryPieceLeavesAPlayableFileOfWholeFrames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.wav"));
    RecordingFile file(path);
    ASSERT_TRUE(file.create().ok);
    // create() leaves a header declaring zero data bytes.
    EXPECT_EQ(bytesOf(path), RecordingFormat::header(0));
    const struct {
        QByteArray piece;
        qint64 lengthAfter;
    } steps[] = {{"\x01", 0}, {"\x02\x03", 2}, {"\x04\x05\x06\x07", 6}, {"", 6}, {"\x08", 8}};
    for (const auto &step : steps) {
        ASSERT_TRUE(file.append(step.piece).ok);
        EXPECT_EQ(file.dataLength(), step.lengthAfter);
        const QByteArray onDisk = bytesOf(path);
        EXPECT_EQ(onDisk.size(), 44 + step.lengthAfter);
        // Both length fields are rewritten after every append, not only at close.
        EXPECT_EQ(le32At(onDisk, 4), quint32(onDisk.size() - 8));
        EXPECT_EQ(le32At(onDisk, 40), quint32(onDisk.size() - 44));
    }
    // A held byte is written later in its original place, so the data bytes come out in order.
    EXPECT_EQ(bytesOf(path).mid(44), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08"));
    // Half a frame at the end is dropped at close.
    ASSERT_TRUE(file.append("\x09").ok);
    ASSERT_TRUE(file.close().ok);
    // The 9 in the last append is held as half a frame, and close drops it: 44 + 8.
    EXPECT_EQ(bytesOf(path).size(), 44 + 8);
}

TEST(RecordingFile, AMoveReplacesTheTargetWholeAndTakesTheSourceAway)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from.wav"));
    const QString to = dir.filePath(QStringLiteral("目标.wav"));
    ASSERT_TRUE(writeFileAtomically(from, "new").ok);
    ASSERT_TRUE(writeFileAtomically(to, "old and longer").ok);
    // The longer old target is replaced entirely, not overwritten in part.
    EXPECT_TRUE(RecordingFile::moveFile(from, to).ok);
    EXPECT_EQ(bytesOf(to), "new");
    EXPECT_FALSE(QFile::exists(from));
    // A folder that does not exist: refused, and the source stays.
    ASSERT_TRUE(writeFileAtomically(from, "again").ok);
    // The target's folder does not exist.
    const FileWriteResult refused = RecordingFile::moveFile(from, dir.filePath(QStringLiteral("无/x.wav")));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_EQ(bytesOf(from), "again");
}

TEST(RecordingFile, AMoveToAnotherDiskThatIsFullKeepsTheTargetAndTheSource)
{
    // Across file systems the move is a copy: shared memory against the temporary folder.
    QTemporaryDir here;
    // /dev/shm serves as a second file system; the test skips unless the two device numbers
    // differ.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/penmoor-test-XXXXXX"));
    // Zero-initialised before stat fills them.
    struct stat hereStatus {}, elsewhereStatus {};
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(here.path()).constData(), &hereStatus) != 0
        || ::stat(QFile::encodeName(elsewhere.path()).constData(), &elsewhereStatus) != 0
        || hereStatus.st_dev == elsewhereStatus.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const QString from = elsewhere.filePath(QStringLiteral("录音.wav"));
    const QString to = here.filePath(QStringLiteral("目标.wav"));
    ASSERT_TRUE(writeFileAtomically(from, "new").ok);
    ASSERT_TRUE(writeFileAtomically(to, "old and longer").ok);
    FileWriteResult moved;
    {
        // FullDisk lives only for the move; its scope closes before the files are read back.
        const FullDisk full;
        moved = RecordingFile::moveFile(from, to);
    }
    EXPECT_FALSE(moved.ok);
    // After the failed move, the target still has its old content and the source has its own.
    EXPECT_EQ(bytesOf(to), "old and longer");
    EXPECT_EQ(bytesOf(from), "new");
}

TEST(WavFileInfo, ReadsTheHeadersAndNamesWhatIsWrong)
{
    QTemporaryDir dir;
    const auto put = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(writeFileAtomically(path, bytes).ok);
        return path;
    };
    // 8000 data bytes at 16000 bytes a second gives 0.5 seconds.
    const WavFileInfo good = WavFileInfo::read(put("a.wav", RecordingFormat::header(8000) + QByteArray(8000, '\0')));
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(good.isPcm());
    EXPECT_EQ(good.sampleRate, 8000u);
    EXPECT_EQ(good.dataLength, 8000u);
    EXPECT_EQ(good.dataOffset, 44);
    EXPECT_DOUBLE_EQ(good.seconds(), 0.5);
    // A chunk before the format block is skipped; an odd-sized one with its pad byte.
    QByteArray listed = RecordingFormat::header(4);
    // Inserted right after "WAVE": an 8-byte chunk header, 3 bytes and a pad byte make 12. The
    // size is given explicitly because of the embedded zeros, which moves the data from 44 to 56.
    listed.insert(12, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));
    const WavFileInfo skipped = WavFileInfo::read(put("b.wav", listed + "\x01\x02\x03\x04"));
    ASSERT_TRUE(skipped.ok());
    EXPECT_EQ(skipped.dataOffset, 56);
    // A file cut short tells only the bytes it has.
    const WavFileInfo cut = WavFileInfo::read(put("c.wav", RecordingFormat::header(16000) + QByteArray(800, '\0')));
    EXPECT_EQ(cut.dataInFile(), 800);
    EXPECT_DOUBLE_EQ(cut.seconds(), 0.05);

    // Each case pairs its bytes with the expected problem. The empty file and the AVI-typed RIFF
    // count as not RIFF WAVE; a WAVE with data but no fmt chunk has no format block; a header cut
    // before "data" has no data.
    const struct {
        const char *name;
        QByteArray bytes;
        WavFileInfo::Problem problem;
    } bad[] = {
        {"text.wav", "hello, not a sound", WavFileInfo::Problem::NotRiffWave},
        {"empty.wav", "", WavFileInfo::Problem::NotRiffWave},
        {"avi.wav", QByteArray("RIFF\x04\x00\x00\x00" "AVI ", 12), WavFileInfo::Problem::NotRiffWave},
        {"nofmt.wav", QByteArray("RIFF\x0c\x00\x00\x00WAVEdata\x00\x00\x00\x00", 20), WavFileInfo::Problem::NoFormatBlock},
        {"nodata.wav", RecordingFormat::header(0).left(36), WavFileInfo::Problem::NoData},
    };
    for (const auto &c : bad)
        EXPECT_EQ(WavFileInfo::read(put(c.name, c.bytes)).problem, c.problem) << c.name;
    // A missing file and a directory are both unreadable, and readError tells them apart.
    const WavFileInfo missing = WavFileInfo::read(dir.filePath(QStringLiteral("none.wav")));
    EXPECT_EQ(missing.problem, WavFileInfo::Problem::Unreadable);
    EXPECT_EQ(missing.readError, FileReadError::Missing);
    EXPECT_EQ(WavFileInfo::read(dir.path()).readError, FileReadError::IsDirectory);
}

}  // namespace
