// Every penmoor-tool command that reads standard input takes all of it, however slowly a pipe
// delivers it, and refuses an input beyond its limit by naming the limit.
#include "core/gbk_codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct PipedRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

enum class Descriptor { Blocking, NonBlocking };

// Runs penmoor-tool with its standard input on a FIFO that a writer fills in pieces with pauses
// between them, as a slow program at the other end of a pipe does. NonBlocking: the tool finds its
// standard input non-blocking, as some programs leave the pipes they make.
PipedRun runOnSlowPipe(const QString &folder, const QStringList &args, const QByteArray &input, int pieces,
                       Descriptor descriptor = Descriptor::Blocking)
{
    // A tool that stops reading early must fail the case, not end this test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const QString fifo = QDir(folder).filePath(QStringLiteral("pipe"));
    QFile::remove(fifo);
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return {};
    std::thread writer([&] {
        QFile pipe(fifo);
        if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const qsizetype piece = (input.size() + pieces - 1) / pieces;
        for (qsizetype at = 0; at < input.size(); at += piece) {
            pipe.write(input.mid(at, piece));
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    });
    QProcess process;
    process.setStandardInputFile(fifo);
    if (descriptor == Descriptor::NonBlocking)
        process.setChildProcessModifier([] { ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK); });
    process.start(QStringLiteral(PENMOOR_TOOL), args);
    PipedRun run;
    if (process.waitForStarted() && process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run = {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    else
        process.kill();
    writer.join();
    return run;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Back from a file the command wrote, through the command that reverses it.
QByteArray toolOutputOf(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(PENMOOR_TOOL), args);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

}  // namespace

TEST(ToolStandardInput, EveryCommandReadsASlowPipeToItsEnd)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto path = [&](const char *name) { return folder.filePath(QString::fromLatin1(name)); };
    // 300,000 bytes, more than a pipe holds, written in six pieces with pauses.
    const QByteArray simplified = GbkCodec::encode(QStringLiteral("风").repeated(150'000));
    const QByteArray traditional = GbkCodec::encode(QStringLiteral("風").repeated(150'000));
    const QByteArray letters = QByteArray(300'000, 'a');

    struct Case {
        const char *name;
        QStringList args;
        QByteArray input;
        // What came of the whole input: from the command's standard output, or read back from its file.
        std::function<QByteArray(const PipedRun &)> result;
        QByteArray expected;
        Descriptor descriptor = Descriptor::Blocking;
    } cases[] = {
        {"stats", {QStringLiteral("stats")}, simplified,
         [](const PipedRun &run) { return run.out.split('\n').value(1); }, QStringLiteral("汉字数量：150000").toUtf8()},
        {"stats -", {QStringLiteral("stats"), QStringLiteral("-")}, simplified,
         [](const PipedRun &run) { return run.out.split('\n').value(1); }, QStringLiteral("汉字数量：150000").toUtf8()},
        {"seal", {QStringLiteral("seal"), QStringLiteral("-p"), QStringLiteral("pw"), QStringLiteral("-"), path("n.pmseal")},
         simplified,
         [&](const PipedRun &) {
             return toolOutputOf({QStringLiteral("unseal"), QStringLiteral("-p"), QStringLiteral("pw"), path("n.pmseal"),
                                  QStringLiteral("-")});
         },
         simplified},
        {"encrypt", {QStringLiteral("encrypt"), QStringLiteral("-p"), QStringLiteral("pw"), QStringLiteral("-"), path("n.qmf")},
         simplified,
         [&](const PipedRun &) {
             return toolOutputOf({QStringLiteral("decrypt"), QStringLiteral("-p"), QStringLiteral("pw"), path("n.qmf"),
                                  QStringLiteral("-")});
         },
         simplified},
        {"send", {QStringLiteral("send"), QStringLiteral("--exchange-file"), path("exchange.txt")}, simplified,
         [&](const PipedRun &) { return fileBytes(path("exchange.txt")); }, simplified},
        {"convert", {QStringLiteral("convert"), QStringLiteral("--to"), QStringLiteral("traditional")}, simplified,
         [](const PipedRun &run) { return run.out; }, traditional},
        {"replace", {QStringLiteral("replace"), QStringLiteral("a"), QStringLiteral("b")}, letters,
         [](const PipedRun &run) { return run.out; }, QByteArray(300'000, 'b')},
        {"stats, non-blocking", {QStringLiteral("stats")}, simplified,
         [](const PipedRun &run) { return run.out.split('\n').value(1); }, QStringLiteral("汉字数量：150000").toUtf8(),
         Descriptor::NonBlocking},
        {"convert, non-blocking", {QStringLiteral("convert"), QStringLiteral("--to"), QStringLiteral("traditional")},
         simplified, [](const PipedRun &run) { return run.out; }, traditional, Descriptor::NonBlocking},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PipedRun run = runOnSlowPipe(folder.path(), c.args, c.input, 6, c.descriptor);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray result = c.result(run);
        EXPECT_EQ(result.size(), c.expected.size());
        EXPECT_TRUE(result == c.expected);
    }
}

TEST(ToolStandardInput, AnInputBeyondTheLimitIsRefusedNamingTheLimit)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString exchange = folder.filePath(QStringLiteral("exchange.txt"));
    // The commands that hand a text to the editor take what it opens: 16 MiB.
    const QByteArray tooLarge(16 * 1024 * 1024 + 1, 'a');
    const struct Case {
        const char *name;
        QStringList args;
    } cases[] = {
        {"stats", {QStringLiteral("stats")}},
        {"send", {QStringLiteral("send"), QStringLiteral("--exchange-file"), exchange}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PipedRun run = runOnSlowPipe(folder.path(), c.args, tooLarge, 4);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("standard input"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("16777216 bytes"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(exchange));
    }
}
