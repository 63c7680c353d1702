#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/backup_text_source.h"
#include "documents/paced_backup.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until done() or the time is up.
bool waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

class PacedBackupTest : public ::testing::Test {
protected:
    // The writer types one more character.
    void type(const QString &character)
    {
        text += character;
        backup.noteChange(BackupSubject{QStringLiteral("稿"), test.clock().now(), std::nullopt});
    }
    std::optional<QByteArray> onDisk() { return readWholeFile(backup.copy().backupFilePath(QStringLiteral("稿"))); }
    bool holds(const QString &expected) { return onDisk() == GbkCodec::encode(expected); }

    // The editor, counting how often its whole text is read.
    class Editor : public BackupTextSource {
    public:
        explicit Editor(PacedBackupTest &test)
            : test_(test)
        {
        }
        QString editorText() const override
        {
            ++test_.reads;
            return test_.text;
        }

    private:
        PacedBackupTest &test_;
    };

    TestContext test;
    QString text;
    int reads = 0;
    Editor editor{*this};
    PacedBackup backup{test.programDir(), editor};
};

}  // namespace

// A keystroke only marks the backup due; the text is read once typing pauses.
TEST_F(PacedBackupTest, TheTextIsWrittenOnceTypingPauses)
{
    type(QStringLiteral("雨"));
    type(QStringLiteral("夜"));
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(backup.isDue());
    ASSERT_TRUE(waitUntil([this] { return holds(QStringLiteral("雨夜")); }, PacedBackup::kQuietMs + 2000));
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(backup.isDue());
}

// Typing that never pauses for a second still reaches the disk every few seconds.
TEST_F(PacedBackupTest, ContinuousTypingIsWrittenAtLeastEveryFewSeconds)
{
    QElapsedTimer typing;
    typing.start();
    qint64 firstWrittenAt = -1;
    while (typing.elapsed() < PacedBackup::kLongestMs + 1500) {
        type(QStringLiteral("字"));
        waitUntil([] { return false; }, 100);
        if (firstWrittenAt < 0 && onDisk())
            firstWrittenAt = typing.elapsed();
    }
    ASSERT_GE(firstWrittenAt, 0) << "nothing was written while typing went on";
    EXPECT_LE(firstWrittenAt, PacedBackup::kLongestMs + 500);
    EXPECT_LT(reads, 4) << "the text is read per write, not per keystroke";
}

// Save, the end of writing and shut-down write at once what is due, and only what is due.
TEST_F(PacedBackupTest, FlushWritesWhatIsDueAtOnce)
{
    type(QStringLiteral("稿"));
    EXPECT_TRUE(backup.flush().ok());
    EXPECT_TRUE(holds(QStringLiteral("稿")));
    text += QStringLiteral("没有记下的改动");
    backup.flush();
    EXPECT_TRUE(holds(QStringLiteral("稿")));
    EXPECT_EQ(reads, 1);
}
