#include "core/gbk_codec.h"
#include "support/plain_file.h"
#include "support/tool_run.h"
#include "transfer/exchange_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {


const QString kText = QStringLiteral("第一章 归来\r\n她说：“路还长。”\r\nabc 123\n");
// As the exchange file holds it: the lone line feed gets its carriage return.
const QString kSentText = QStringLiteral("第一章 归来\r\n她说：“路还长。”\r\nabc 123\r\n");

class TransferToolTest : public ::testing::Test {
protected:
    QStringList send(const QStringList &rest = {}) const
    {
        return QStringList{QStringLiteral("send"), QStringLiteral("--exchange-file"), exchangePath} + rest;
    }
    QStringList receive(const QStringList &rest = {}) const
    {
        return QStringList{QStringLiteral("receive"), QStringLiteral("--exchange-file"), exchangePath} + rest;
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    const QString exchangePath = dir.filePath(QStringLiteral("p穿越.txt"));
};

}  // namespace

TEST_F(TransferToolTest, SendThenReceiveRoundTripsAChineseTextWithTheWindowsLineBreaks)
{
    const QByteArray gbk = GbkCodec::encode(kText);
    const QByteArray utf8 = kText.toUtf8();
    const QByteArray sentGbk = GbkCodec::encode(kSentText);
    const QByteArray sentUtf8 = kSentText.toUtf8();
    struct Case {
        const char *name;
        QByteArray input;
        bool inputFromFile;
        bool outputToFile;
        QByteArray exchanged;  // what waits in the exchange file
        QByteArray output;
    } cases[] = {
        {"GBK file to GBK file", gbk, true, true, sentGbk, sentGbk},
        {"UTF-8 standard input to standard output", utf8, false, false, sentGbk, sentUtf8},
        {"UTF-8 file to GBK file", utf8, true, true, sentGbk, sentGbk},
        {"GBK standard input to standard output", gbk, false, false, sentGbk, sentUtf8},
    };
    for (const Case &c : cases) {
        const QString input = path(QStringLiteral("in.txt"));
        const QString output = path(QStringLiteral("收到.txt"));
        QFile::remove(output);
        writePlainFile(input, c.input);
        const ToolRun sent = c.inputFromFile ? runPenmoorTool(send({input})) : runPenmoorTool(send(), c.input);
        ASSERT_EQ(sent.exitCode, 0) << c.name << sent.err.toStdString();
        EXPECT_EQ(readPlainFile(exchangePath), c.exchanged) << c.name;

        const ToolRun received = c.outputToFile ? runPenmoorTool(receive({output})) : runPenmoorTool(receive());
        ASSERT_EQ(received.exitCode, 0) << c.name << received.err.toStdString();
        EXPECT_EQ(c.outputToFile ? readPlainFile(output) : received.out, c.output) << c.name;
        EXPECT_FALSE(QFile::exists(exchangePath)) << c.name;
    }
}

TEST_F(TransferToolTest, ReceivingWithNothingWaitingFails)
{
    const ToolRun run = runPenmoorTool(receive());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no text is waiting"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(TransferToolTest, AFailedOutputKeepsTheTextWaiting)
{
    ASSERT_EQ(runPenmoorTool(send(), QByteArray("keep me")).exitCode, 0);
    const ToolRun run = runPenmoorTool(receive({path(QStringLiteral("no-such-folder/out.txt"))}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(readPlainFile(exchangePath), QByteArray("keep me"));
}

TEST_F(TransferToolTest, APlantedLinkLeavesTheVictimUntouched)
{
    const QString victim = path(QStringLiteral("victim.txt"));
    writePlainFile(victim, QByteArray("victim"));
    ASSERT_TRUE(QFile::link(victim, exchangePath));

    const ToolRun sent = runPenmoorTool(send(), QByteArray("overwrite"));
    EXPECT_EQ(sent.exitCode, 1);
    EXPECT_TRUE(sent.err.contains(QStringLiteral("symbolic link"))) << sent.err.toStdString();
    const ToolRun received = runPenmoorTool(receive());
    EXPECT_EQ(received.exitCode, 1);
    EXPECT_TRUE(received.out.isEmpty());
    EXPECT_EQ(readPlainFile(victim), QByteArray("victim"));
    EXPECT_TRUE(QFileInfo(exchangePath).isSymLink());
}

TEST_F(TransferToolTest, AnotherUsersFileIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    writePlainFile(exchangePath, QByteArray("stranger"));
    ASSERT_EQ(::chown(QFile::encodeName(exchangePath).constData(), 65534, 65534), 0);
    const ToolRun sent = runPenmoorTool(send(), QByteArray("overwrite"));
    EXPECT_EQ(sent.exitCode, 1);
    EXPECT_TRUE(sent.err.contains(QStringLiteral("another user"))) << sent.err.toStdString();
    const ToolRun received = runPenmoorTool(receive());
    EXPECT_EQ(received.exitCode, 1);
    EXPECT_TRUE(received.out.isEmpty());
    EXPECT_EQ(readPlainFile(exchangePath), QByteArray("stranger"));
}

TEST_F(TransferToolTest, BadArgumentsAreUsageErrors)
{
    const QStringList cases[] = {
        {QStringLiteral("send"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("send"), QStringLiteral("--exchange-file")},
        {QStringLiteral("receive"), QStringLiteral("--bogus")},
    };
    for (const QStringList &args : cases)
        EXPECT_EQ(runPenmoorTool(args).exitCode, 2) << args.join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(exchangePath));
}
