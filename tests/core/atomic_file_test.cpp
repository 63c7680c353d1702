#include "core/atomic_file.h"
#include "support/full_disk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
