#include "support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The tool's sub-commands that read a file refuse what is not a regular file before opening it,
// so a FIFO or a device neither hangs the tool nor fills the memory.

TEST(ToolInput, FilesThatAreNotRegularAreRefusedWithTheirPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("adir")));
    const QString fifo = folder.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString output = folder.filePath(QStringLiteral("out.qmf"));

    const struct {
        QString input;
        QString reason;
    } cases[] = {
        {folder.filePath(QStringLiteral("adir")), QStringLiteral("is a directory")},
        {fifo, QStringLiteral("not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("not a regular file")},
        {folder.filePath(QStringLiteral("missing.txt")), QStringLiteral("no such file or directory")},
    };
    for (const auto &[input, reason] : cases) {
        for (const QString &command : {QStringLiteral("stats"), QStringLiteral("encrypt")}) {
            const QStringList args = command == QStringLiteral("stats") ? QStringList{command, input}
                                                                        : QStringList{command, input, output};
            const ToolRun run = runPenmoorTool(args);
            const std::string at = (command + u' ' + input).toStdString();
            // A tool that blocked on the FIFO would be killed after a minute and read as exit code -1.
            ASSERT_NE(run.exitCode, -1) << at;
            EXPECT_EQ(run.exitCode, 1) << at;
            EXPECT_TRUE(run.out.isEmpty()) << at;
            EXPECT_EQ(run.err, QStringLiteral("penmoor-tool %1: cannot read %2: %3\n").arg(command, input, reason)) << at;
            EXPECT_FALSE(QFile::exists(output)) << at;
        }
    }
}

TEST(ToolInput, StatsReadsStandardInputUpToTheEditorsLimit)
{
    QProcess process;
    process.setStandardInputFile(QStringLiteral("/dev/zero"));
    process.start(QStringLiteral(PENMOOR_TOOL), {QStringLiteral("stats"), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("penmoor-tool stats: cannot read standard input: larger than 16777216 bytes\n"));
}
