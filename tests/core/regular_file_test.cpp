/*
 * Checks that reading by path accepts only regular files, following links, up to a byte limit, and
 * sorts everything else into a FileReadError without blocking on FIFOs or devices. A temporary
 * folder gets files, links, a folder and a FIFO. Each path then runs through a case table that
 * compares the error, bytes, limit and reason text. It also checks that readWholeFile gives a
 * value exactly where a regular file was found. readBounded is driven over in-memory buffers that
 * claim a size, and regularFileStart must return the first bytes or nothing.
 */
#include "core/atomic_file.h"
#include "core/regular_file.h"
#include "platform/file_start.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ASSERTs here return only from this helper, so the calling test goes on after a failed write.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace

TEST(RegularFile, ReadsRegularFilesUpToTheLimitAndRefusesEverythingElseWithoutOpeningIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    // A name outside ASCII checks that the path reaches the file system encoded as it should.
    put(folder.filePath(QStringLiteral("稿.txt")), "abc");
    put(folder.filePath(QStringLiteral("empty.txt")), "");
    put(folder.filePath(QStringLiteral("full.txt")), "12345678");
    // These two files sit on either side of the limit of 8: full.txt holds 8 bytes and must be
    // read, while over.txt holds 9 and must be refused with size 9.
    put(folder.filePath(QStringLiteral("over.txt")), "123456789");
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("稿.txt")), folder.filePath(QStringLiteral("link"))));
    // The target "gone" is never created, so the link dangles and reads as Missing, not as a link.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("gone")), folder.filePath(QStringLiteral("dangling"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("folder")), folder.filePath(QStringLiteral("folder link"))));
    // Nobody ever opens it for writing: opening it for reading would wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.txt"))).constData(), 0600), 0);

    const qint64 limit = 8;
    const struct {
        const char *name;
        QString path;
        FileReadError error;
        QByteArray bytes;
        // The size is compared only for TooLarge cases. It is 9 for over.txt and -1 for the /proc
        // file, whose told size is not what it holds.
        qint64 size;
    } cases[] = {
        {"a regular file", folder.filePath(QStringLiteral("稿.txt")), FileReadError::None, "abc", -1},
        {"an empty file", folder.filePath(QStringLiteral("empty.txt")), FileReadError::None, "", -1},
        {"exactly the limit", folder.filePath(QStringLiteral("full.txt")), FileReadError::None, "12345678", -1},
        {"one byte over the limit", folder.filePath(QStringLiteral("over.txt")), FileReadError::TooLarge, {}, 9},
        {"a link to a regular file", folder.filePath(QStringLiteral("link")), FileReadError::None, "abc", -1},
        {"nothing there", folder.filePath(QStringLiteral("missing.txt")), FileReadError::Missing, {}, -1},
        {"a link to nothing", folder.filePath(QStringLiteral("dangling")), FileReadError::Missing, {}, -1},
        {"below a file", folder.filePath(QStringLiteral("稿.txt/x")), FileReadError::Missing, {}, -1},
        {"a folder", folder.filePath(QStringLiteral("folder")), FileReadError::IsDirectory, {}, -1},
        {"a link to a folder", folder.filePath(QStringLiteral("folder link")), FileReadError::IsDirectory, {}, -1},
        {"a FIFO with no writer", folder.filePath(QStringLiteral("fifo.txt")), FileReadError::NotRegularFile, {}, -1},
        {"an endless device", QStringLiteral("/dev/zero"), FileReadError::NotRegularFile, {}, -1},
        // A regular file that tells the size 0 and holds more than the limit: reading stops one
        // byte past the limit.
        {"a file that tells a smaller size", QStringLiteral("/proc/self/status"), FileReadError::TooLarge, {}, -1},
    };
    for (const auto &c : cases) {
        const FileReadResult read = readRegularFile(c.path, limit);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.ok(), c.error == FileReadError::None) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.limit, limit) << c.name;
        if (c.error == FileReadError::TooLarge) {
            EXPECT_EQ(read.size, c.size) << c.name;
            // The limit appears in the reason text, so a limit of 8 gives exactly "larger than 8
            // bytes".
            EXPECT_EQ(read.reason(), QStringLiteral("larger than 8 bytes")) << c.name;
        }
        if (c.error == FileReadError::IsDirectory) {
            EXPECT_EQ(read.reason(), QStringLiteral("is a directory")) << c.name;
        }
        // readWholeFile is given no limit, so it yields a value for over.txt and the /proc file
        // too, and for nothing that isn't a regular file.
        EXPECT_EQ(readWholeFile(c.path).has_value(), c.error == FileReadError::None || c.error == FileReadError::TooLarge)
            << c.name;
    }
}

TEST(RegularFile, AFileThatTellsNoSizeIsReadWholeWithinTheLimit)
{
    // A 1 MiB limit is far above what the status file holds, so reading to the end must succeed
    // even though its told size is 0.
    const FileReadResult read = readRegularFile(QStringLiteral("/proc/self/status"), 1024 * 1024);
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_TRUE(read.bytes.startsWith("Name:")) << read.bytes.left(40).toStdString();
    EXPECT_TRUE(read.bytes.endsWith('\n'));
}

TEST(RegularFile, AFileTheUserMayNotReadIsRefusedAsSuch)
{
    // File permission bits do not stop the superuser, so the refusal can only be seen for other
    // users.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("secret.txt"));
    put(path, "abc");
    // Only the owner's write bit is left, so the owner cannot read the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const FileReadResult read = readRegularFile(path, 100);
    EXPECT_EQ(read.error, FileReadError::NoPermission);
    EXPECT_EQ(read.reason(), QStringLiteral("permission denied"));
}

TEST(RegularFile, TheBoundedReadTakesTheLimitAndRefusesOneByteMoreWhateverTheSourceTells)
{
    const qint64 small = 8;
    const qint64 large = 3 * 1024 * 1024 + 5;  // read in several pieces
    const struct {
        const char *name;
        qint64 limit;
        qint64 held;
        qint64 told;  // what the source says it holds
    } cases[] = {
        {"exactly the limit", small, small, small},
        {"one byte over", small, small + 1, small + 1},
        {"exactly the limit, telling nothing", small, small, 0},
        {"one byte over, telling less", small, small + 1, 2},
        {"nothing at all", small, 0, 0},
        {"exactly a large limit in pieces", large, large, 0},
        {"one byte over a large limit", large, large + 1, 0},
    };
    for (const auto &c : cases) {
        QByteArray source(c.held, 'a');
        QBuffer device(&source);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly)) << c.name;
        const FileReadResult read = readBounded(device, c.limit, c.told);
        // For example, held 9 with limit 8 means it does not fit, so the read must be TooLarge
        // with empty bytes, not a truncated prefix.
        const bool fits = c.held <= c.limit;
        EXPECT_EQ(read.error, fits ? FileReadError::None : FileReadError::TooLarge) << c.name;
        EXPECT_EQ(read.bytes, fits ? source : QByteArray()) << c.name;
        EXPECT_EQ(read.limit, c.limit) << c.name;
        // Never more than the byte that shows the source is too large.
        EXPECT_LE(device.pos(), c.limit + 1) << c.name;
    }
}

TEST(RegularFileStart, GivesTheFirstBytesOfARegularFileAndNothingOfAnythingThatCouldBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    put(folder.filePath(QStringLiteral("稿.wav")), "PMSEAL01 and more");
    put(folder.filePath(QStringLiteral("短.wav")), "PM");
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("稿.wav")), folder.filePath(QStringLiteral("link"))));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder")));
    // Nobody ever opens it for writing: opening it for reading would wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.wav"))).constData(), 0600), 0);
    const struct {
        const char *name;
        QString path;
        QByteArray start;
    } cases[] = {
        {"a regular file", folder.filePath(QStringLiteral("稿.wav")), "PMSEAL01"},
        {"a shorter file", folder.filePath(QStringLiteral("短.wav")), "PM"},
        {"a link to a regular file", folder.filePath(QStringLiteral("link")), "PMSEAL01"},
        {"nothing there", folder.filePath(QStringLiteral("missing.wav")), {}},
        {"a folder", folder.filePath(QStringLiteral("folder")), {}},
        {"a FIFO with no writer", folder.filePath(QStringLiteral("fifo.wav")), {}},
        {"an endless device", QStringLiteral("/dev/zero"), {}},
    };
    // With 8 as the count, "短.wav" holds only 2 bytes and gives back just those 2, while the FIFO
    // and /dev/zero must give empty without blocking.
    for (const auto &c : cases)
        EXPECT_EQ(regularFileStart(c.path, 8), c.start) << c.name;
}
