/*
 * Exercises ExchangeFile directly on a file in a fresh temporary folder: write, read with a byte
 * limit, remove by the identity a read returned, discard, and the occupied and textWaiting checks.
 * Each test gets its own fixture, so the exchange path starts absent and the folder goes away with
 * the test. The link, foreign-owner and non-file tests plant something at the path themselves.
 * They then check that each call refuses it with its own ExchangeProblem and leaves it as it was.
 */
#include "core/gbk_codec.h"
#include "support/plain_file.h"
#include "transfer/exchange_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Used only as the owner handed to chown and checked with lstat; giving a file to another user
// needs root, hence the skip in that test.
constexpr uid_t kStranger = 65534;  // nobody

class ExchangeFileTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    // Built from dir, which is declared just above, so the temporary folder exists before these
    // initializers run; the member order matters.
    const QString exchangePath = dir.filePath(ExchangeFile::kFileName);
    const ExchangeFile exchange{exchangePath};
    // A CR LF text in GBK, the form a send puts in the file, shared by the tests that need some
    // real text to write.
    const QByteArray text = GbkCodec::encodeText(u"第一章\n她说：“好。”", GbkCodec::LineFeeds::AsCrLf);
};

}  // namespace

TEST_F(ExchangeFileTest, AWrittenTextIsReadBackWholeAndRemoved)
{
    // A fresh folder holds no exchange file, so both checks start false.
    EXPECT_FALSE(exchange.occupied());
    EXPECT_FALSE(exchange.textWaiting());
    ASSERT_TRUE(exchange.write(text).ok());
    EXPECT_TRUE(exchange.occupied());
    EXPECT_TRUE(exchange.textWaiting());
    // Any user's program may receive it; only the sender may change it.
    const QFileInfo info(exchangePath);
    // The 0x0777 mask keeps QFileDevice's user, group and other flags and drops the owner ones, so
    // the file must be exactly read-write for its user and read-only for group and others.
    EXPECT_EQ(info.permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup
                                               | QFileDevice::ReadOther);
    // Nothing of the temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ExchangeFile::kFileName});

    // A second send replaces the first text.
    ASSERT_TRUE(exchange.write(QByteArray("second")).ok());
    // The argument is the most bytes the reader takes; six bytes against 1000 is well inside it.
    const ExchangeReadResult read = exchange.read(1000);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, QByteArray("second"));
    // remove takes the identity the read returned, so it deletes only the file that was read; a
    // later test shows it returning false once a newer send stands there.
    EXPECT_TRUE(exchange.remove(read.identity));
    EXPECT_FALSE(exchange.occupied());
    // After removal a read reports Missing rather than an empty text.
    EXPECT_EQ(exchange.read(1000).problem, ExchangeProblem::Missing);
}

TEST_F(ExchangeFileTest, AnEmptyTextIsAnEmptyFileThatStillWaits)
{
    // An empty send still creates the file: occupied and waiting do not depend on its size.
    ASSERT_TRUE(exchange.write(QByteArray()).ok());
    EXPECT_TRUE(exchange.textWaiting());
    const ExchangeReadResult read = exchange.read(1000);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.bytes.isEmpty());
}

TEST_F(ExchangeFileTest, ATextSentAfterTheReadIsNotRemovedWithTheOneRead)
{
    ASSERT_TRUE(exchange.write(QByteArray("first")).ok());
    const ExchangeReadResult read = exchange.read(1000);
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(exchange.write(QByteArray("second")).ok());
    // The file at the path is now a different one from the one read, so remove refuses and the
    // newer bytes stay.
    EXPECT_FALSE(exchange.remove(read.identity));
    EXPECT_EQ(readPlainFile(exchangePath), QByteArray("second"));
    // Closing a window withdraws whatever waits.
    EXPECT_TRUE(exchange.discard());
    EXPECT_FALSE(exchange.occupied());
}

TEST_F(ExchangeFileTest, ATextLargerThanTheReaderTakesIsRefusedAndStays)
{
    // Worked limit: 101 bytes against a limit of 100 gives TooLarge with no bytes, while a limit
    // of 101 reads it, so a size equal to the limit is allowed; the refused read leaves the file
    // waiting.
    ASSERT_TRUE(exchange.write(QByteArray(101, 'a')).ok());
    const ExchangeReadResult read = exchange.read(100);
    EXPECT_EQ(read.problem, ExchangeProblem::TooLarge);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_TRUE(exchange.read(101).ok());
    EXPECT_TRUE(exchange.textWaiting());
}

// A link planted at the shared path, dangling or pointing at a file of the victim's: no step
// follows it, and the file it names keeps its bytes.
TEST_F(ExchangeFileTest, APlantedLinkIsNeverFollowed)
{
    const QString victim = path(QStringLiteral("victim.txt"));
    const QByteArray victimBytes("the victim's own text");
    struct Case {
        const char *name;
        bool victimExists;
    } cases[] = {{"to an existing file", true}, {"dangling", false}};
    // Each case clears both names first so the link is made afresh; the victim file is created
    // only in the existing-target case.
    for (const Case &c : cases) {
        QFile::remove(victim);
        QFile::remove(exchangePath);
        if (c.victimExists)
            writePlainFile(victim, victimBytes);
        ASSERT_TRUE(QFile::link(victim, exchangePath)) << c.name;

        // A link counts as occupying the path but never as a waiting text, so a sender cannot
        // overwrite it and a receiver cannot take it.
        EXPECT_TRUE(exchange.occupied()) << c.name;
        EXPECT_FALSE(exchange.textWaiting()) << c.name;
        EXPECT_EQ(exchange.write(text).problem, ExchangeProblem::Link) << c.name;
        const ExchangeReadResult read = exchange.read(1000);
        EXPECT_EQ(read.problem, ExchangeProblem::Link) << c.name;
        EXPECT_TRUE(read.bytes.isEmpty()) << c.name;
        EXPECT_FALSE(exchange.discard()) << c.name;

        // The link itself must remain, and the target must be neither created in the dangling case
        // nor changed in the other.
        EXPECT_TRUE(QFileInfo(exchangePath).isSymLink()) << c.name;
        EXPECT_EQ(QFileInfo::exists(victim), c.victimExists) << c.name;
        if (c.victimExists) {
            EXPECT_EQ(readPlainFile(victim), victimBytes) << c.name;
        }
    }
}

TEST_F(ExchangeFileTest, AnotherUsersFileIsNeitherReadNorReplacedNorRemoved)
{
    // Changing a file's owner needs root; without it the test cannot set up a stranger's file.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QByteArray strangersBytes("a stranger's text");
    writePlainFile(exchangePath, strangersBytes);
    ASSERT_EQ(::chown(QFile::encodeName(exchangePath).constData(), kStranger, kStranger), 0);

    EXPECT_TRUE(exchange.occupied());
    EXPECT_FALSE(exchange.textWaiting());
    EXPECT_EQ(exchange.write(text).problem, ExchangeProblem::ForeignOwner);
    EXPECT_EQ(exchange.read(1000).problem, ExchangeProblem::ForeignOwner);
    EXPECT_FALSE(exchange.discard());
    EXPECT_EQ(readPlainFile(exchangePath), strangersBytes);
    // lstat reads the owner of the entry at the path itself, not of anything it might point to.
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(exchangePath).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, kStranger);
}

TEST_F(ExchangeFileTest, SomethingOtherThanAFileIsRefused)
{
    // A folder at the exchange name stands for an entry that is no regular file; it is removed
    // again before the FIFO case reuses the name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(ExchangeFile::kFileName));
    EXPECT_EQ(exchange.write(text).problem, ExchangeProblem::NotRegularFile);
    EXPECT_EQ(exchange.read(1000).problem, ExchangeProblem::NotRegularFile);
    EXPECT_FALSE(exchange.textWaiting());
    ASSERT_TRUE(QDir(dir.path()).rmdir(ExchangeFile::kFileName));

    // A FIFO is refused without waiting for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(exchangePath).constData(), 0644), 0);
    // Opening a FIFO for reading blocks until a writer opens it, so a read that opened it first
    // would hang the test rather than fail it.
    EXPECT_EQ(exchange.read(1000).problem, ExchangeProblem::NotRegularFile);
    EXPECT_EQ(exchange.write(text).problem, ExchangeProblem::NotRegularFile);
}

TEST_F(ExchangeFileTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    // The parent folder does not exist, so the write cannot create anything there.
    const ExchangeFile nowhere(path(QStringLiteral("missing-folder/p穿越.txt")));
    const ExchangeWriteResult written = nowhere.write(text);
    EXPECT_EQ(written.problem, ExchangeProblem::Failed);
    EXPECT_FALSE(written.reason.isEmpty());
    // occupied being false shows no file, partial or whole, was left at the path.
    EXPECT_FALSE(nowhere.occupied());
}

TEST(ExchangeFilePath, IsTheSharedFileInTmp)
{
    // Unlike the tests above, this checks the fixed path the programs share by default.
    EXPECT_EQ(ExchangeFile::defaultPath(), QStringLiteral("/tmp/p穿越.txt"));
}
