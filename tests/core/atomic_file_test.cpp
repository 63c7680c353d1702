#include "core/atomic_file.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(AtomicFile, AFullDiskLeavesTheOldFileWholeWhateverTheSizeOfTheText)
{
    const struct {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"a short text", QByteArray("新")},
        {"a text longer than any write buffer", QByteArray(1 << 20, 'n')},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("稿.txt"));
        ASSERT_TRUE(writeFileAtomically(path, "旧的全文").ok);
        FileWriteResult result;
        {
            const FullDisk full;
            result = writeFileAtomically(path, c.text);
        }
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
        EXPECT_EQ(readWholeFile(path), QByteArray("旧的全文")) << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("稿.txt")}) << c.name;
    }
}

TEST(AtomicFile, APrivateFileIsItsOwnersAloneFromItsFirstByte)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("私.txt"));
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto mode = [&path] {
        struct stat status {};
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 0777;
    };
    ASSERT_TRUE(writeFileAtomicallyWithin(path, "新", ownerOnly).ok);
    EXPECT_EQ(mode(), 0600u);

    // A file others could read becomes private when replaced so.
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_EQ(mode(), 0644u);
    ASSERT_TRUE(writeFileAtomicallyWithin(path, "再", ownerOnly).ok);
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(readWholeFile(path), QByteArray("再"));
}

// A run killed between writing setting.ini's temporary file and renaming it leaves the temporary
// file; the next start removes it and nothing else.
TEST(AtomicFile, LeftoversOfAKilledWriteAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setting.ini"));
    const QStringList leftovers = {QStringLiteral("setting.ini.AbC123"), QStringLiteral("setting.ini.x9y8z7")};
    const QStringList others = {QStringLiteral("setting.ini"), QStringLiteral("setting.ini.bak"),
                                QStringLiteral("setting.ini.AbC1234"), QStringLiteral("other.ini.AbC123"),
                                QStringLiteral("xsetting.ini.AbC123")};
    for (const QString &name : leftovers + others)
        ASSERT_TRUE(writeFileAtomically(dir.filePath(name), "x").ok) << name.toStdString();
    removeAtomicWriteLeftovers(path);
    QStringList expected = others;
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}
