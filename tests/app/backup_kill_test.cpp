#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/paced_backup.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The writer program on a program folder of its own, started and ready.
class WriterRun {
public:
    explicit WriterRun(const QString &folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PENMOOR_TYPING_WRITER), {folder});
    }
    ~WriterRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits for the writer to say it has typed.
    bool typed()
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(20000))
                return false;
        }
        return process.readLine().trimmed() == "typed";
    }
    void signal(int number) { ::kill(pid_t(process.processId()), number); }

    QProcess process;
};

QByteArray backupText(const QString &text)
{
    return GbkCodec::encode(QString(text).replace(u'\n', QStringLiteral("\r\n")));
}

}  // namespace

// The backup never holds back more than the pause after the last key: killed outright a little
// after typing stopped, the program leaves the typed text on disk; asked to terminate right after
// typing, it writes the final text before it ends.
TEST(BackupWhenKilled, HoldsTheTypedTextASecondAfterTypingStopsAndTheFinalTextAfterTermination)
{
    QTemporaryDir folder;
    const QString backup = QDir(folder.path()).filePath(QStringLiteral("备份/夜稿.txt"));
    {
        WriterRun run(folder.path());
        ASSERT_TRUE(run.typed()) << run.process.readAllStandardError().toStdString();
        QThread::msleep(PacedBackup::kQuietMs + 1500);
        run.signal(SIGKILL);
        ASSERT_TRUE(run.process.waitForFinished());
        EXPECT_EQ(readWholeFile(backup), backupText(QStringLiteral("夜稿\n第一段文字")));
    }
    {
        WriterRun run(folder.path());
        ASSERT_TRUE(run.typed());
        run.process.write("more\n");
        ASSERT_TRUE(run.typed());
        run.signal(SIGTERM);
        ASSERT_TRUE(run.process.waitForFinished(20000));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(readWholeFile(backup), backupText(QStringLiteral("夜稿\n第一段文字再写一句")));
    }
}
