#include "backup_crash_rounds.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/backup_copy.h"
#include "documents/text_cipher.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

using namespace BackupCrashRounds;

namespace {

// What a whole file holds: the text of one round, in the form the writer stores it.
int roundOfBackup(const QByteArray &stored, bool encrypted)
{
    const QByteArray bytes = encrypted ? decryptText(stored, secretKey()) : stored;
    const int round = roundOf(GbkCodec::decode(bytes.left(64)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (round < 1 || round > kRounds || bytes != BackupCopy::systemBytes(text(round)))
        return 0;
    return round;
}

// A temporary file an atomic replace leaves when killed between its write and its rename.
bool isLeftoverOf(const QString &name, const QString &fileName)
{
    static const QRegularExpression temporary(QStringLiteral("^(.*)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = temporary.match(name);
    return match.hasMatch() && match.captured(1).startsWith(fileName.chopped(4));
}

}  // namespace

// The writer is killed with SIGKILL at random points of its rounds: before it has started, while
// it keeps the last run's backup as a generation, in the middle of writing a backup or
// setting.ini. After every kill each file is whole.
//
// A kill between an atomic replace's write and its rename can leave the temporary file (Linux
// writes it unnamed and gives it its name only for the rename). Such a file is never read as the
// backup or as setting.ini: the backup's next session removes it; setting.ini's is ignored.
TEST(BackupCrash, AKillAtAnyPointLeavesEveryFileWhole)
{
    TestContext test;
    const QString programDir = test.programDir();
    const BackupCopy names(programDir);
    const QDir backupFolder(names.backupFolderPath());
    const Settings settings(test.context().paths);
    const struct {
        QString fileName;
        bool encrypted;
    } backups[] = {
        {BackupCopy::fileNameFor(kTitle), false},
        {BackupCopy::fileNameFor(kSecretTitle, BackupKind::Encrypted), true},
    };

    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> killAfterMs(0, 100);
    std::bernoulli_distribution fromTheStart(0.5);
    int killedMidWay = 0;
    int settingLeftovers = 0;
    QStringList backupLeftovers;
    bool backupsWritten = false;
    for (int run = 1; run <= 30; ++run) {
        QProcess writer;
        writer.start(QStringLiteral(PENMOOR_CRASH_WRITER), {programDir});
        ASSERT_TRUE(writer.waitForStarted()) << run;
        // Half the kills count from the start, so some fall before the first round or in the
        // first write, which keeps the last run's backup as a generation; the others from the
        // end of the first round, so they fall among the later rounds however slow the disk.
        if (!fromTheStart(random))
            writer.waitForReadyRead(10'000);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished()) << run;
        const QByteArray rounds = writer.readAllStandardOutput();
        killedMidWay += writer.exitStatus() == QProcess::CrashExit && !rounds.isEmpty() ? 1 : 0;
        ASSERT_TRUE(writer.exitStatus() == QProcess::CrashExit || writer.exitCode() == 0)
            << run << ": " << writer.readAllStandardError().toStdString();
        backupsWritten = backupsWritten || !rounds.isEmpty();

        for (const auto &backup : backups) {
            const QString path = backupFolder.filePath(backup.fileName);
            const std::optional<QByteArray> stored = readWholeFile(path);
            // Once there, a backup is never lost again.
            if (backupsWritten) {
                ASSERT_TRUE(stored.has_value()) << run << ": " << backup.fileName.toStdString();
            }
            if (stored) {
                EXPECT_NE(roundOfBackup(*stored, backup.encrypted), 0) << run << ": " << backup.fileName.toStdString();
            }
            const QStringList generations = names.generationsOf(backup.fileName);
            // The kill may fall between keeping a generation and removing the oldest.
            EXPECT_LE(generations.size(), BackupCopy::kKeptGenerations + 1) << run;
            for (const QString &generation : generations) {
                EXPECT_NE(roundOfBackup(readWholeFile(backupFolder.filePath(generation)).value_or(""), backup.encrypted), 0)
                    << run << ": " << generation.toStdString();
            }
        }
        for (const QString &name : backupFolder.entryList(QDir::Files)) {
            const bool known = std::any_of(std::begin(backups), std::end(backups), [&](const auto &backup) {
                return name == backup.fileName || names.generationsOf(backup.fileName).contains(name);
            });
            if (known)
                continue;
            const bool leftover = std::any_of(std::begin(backups), std::end(backups),
                                              [&](const auto &backup) { return isLeftoverOf(name, backup.fileName); });
            EXPECT_TRUE(leftover) << run << ": " << name.toStdString();
            backupLeftovers << name;
        }

        const QByteArray stored = settings.read(SettingSection::software, kSettingKey);
        if (QFileInfo::exists(test.programFile(Settings::kFileName))) {
            const int round = roundOf(GbkCodec::decode(stored));
            EXPECT_TRUE(round >= 1 && round <= kRounds && GbkCodec::encode(value(round)) == stored)
                << run << ": " << GbkCodec::decode(stored).toStdString();
        }
        for (const QString &name : QDir(programDir).entryList(QDir::Files)) {
            if (name == Settings::kFileName)
                continue;
            EXPECT_TRUE(isLeftoverOf(name, QStringLiteral("setting.ini"))) << run << ": " << name.toStdString();
            ++settingLeftovers;
        }
    }

    // The next run's first round removes whatever the kills left of the backups' temporary files.
    QProcess writer;
    writer.start(QStringLiteral(PENMOOR_CRASH_WRITER), {programDir, QStringLiteral("1")});
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    for (const QString &name : backupFolder.entryList(QDir::Files)) {
        EXPECT_FALSE(std::any_of(std::begin(backups), std::end(backups),
                                 [&](const auto &backup) { return isLeftoverOf(name, backup.fileName); }))
            << name.toStdString();
    }
    std::cout << killedMidWay << " of 30 kills fell mid-way; temporary files left: " << backupLeftovers.size()
              << " of backups, " << settingLeftovers << " of setting.ini\n";
}
