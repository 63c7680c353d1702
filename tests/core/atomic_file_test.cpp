/*
 * Checks the atomic file helpers. writeFileAtomically and writeFileAtomicallyWithin replace a file
 * whole or not at all, removeAtomicWriteLeftovers clears the temporary files of a killed write,
 * and AtomicFileWriter builds a file from pieces that replace the old one only on commit. Writes
 * are expected to fail inside the scope of a FullDisk object, so each failure case checks that the
 * old content survives and that no temporary file is left beside it.
 */
#include "core/atomic_file.h"
#include "core/atomic_file_writer.h"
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
        // Only the target's own name may remain in the folder, so a failed write must also remove
        // its temporary file.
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
        // The permission bits are read through stat and only the low nine are compared, so 0600
        // means owner read and write and nothing for group or others.
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 0777;
    };
    ASSERT_TRUE(writeFileAtomicallyWithin(path, "新", ownerOnly).ok);
    EXPECT_EQ(mode(), 0600u);

    // A file others could read becomes private when replaced so.
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_EQ(mode(), 0644u);
    // Replacing the file must not keep the old 0644: the new file carries the permissions that
    // were asked for.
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
    // A leftover is the target's full name, a dot and exactly six characters. The seven-character
    // suffix, .bak, another base name and a longer prefix must all stay.
    removeAtomicWriteLeftovers(path);
    QStringList expected = others;
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

TEST(AtomicFileWriter, PiecesReplaceTheFileOnlyOnCommitAndAFailureLeavesItWhole)
{
    enum class End { Commit, Drop, FullDisk };
    const struct {
        const char *name;
        End end;
        QByteArray expected;
    } cases[] = {
        {"committed", End::Commit, QByteArray("第一段第二段")},
        {"dropped before the commit", End::Drop, QByteArray("旧的全文")},
        {"a full disk on the second piece", End::FullDisk, QByteArray("旧的全文")},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("稿.txt"));
        ASSERT_TRUE(writeFileAtomically(path, "旧的全文").ok);
        {
            // The pieces go somewhere other than the target: the old file reads unchanged until
            // commit, and leaving the scope without commit discards the pieces.
            AtomicFileWriter writer(path);
            ASSERT_TRUE(writer.open().ok) << c.name;
            ASSERT_TRUE(writer.write("第一段").ok) << c.name;
            // The old file stays in place while the pieces come.
            EXPECT_EQ(readWholeFile(path), QByteArray("旧的全文")) << c.name;
            if (c.end == End::FullDisk) {
                FileWriteResult second;
                {
                    const FullDisk full;
                    second = writer.write("第二段");
                }
                EXPECT_FALSE(second.ok) << c.name;
                EXPECT_FALSE(second.error.isEmpty()) << c.name;
                // The writer is done: the commit fails with the same reason.
                const FileWriteResult committed = writer.commit();
                EXPECT_FALSE(committed.ok) << c.name;
                EXPECT_EQ(committed.error, second.error) << c.name;
            } else {
                ASSERT_TRUE(writer.write("第二段").ok) << c.name;
                if (c.end == End::Commit) {
                    EXPECT_TRUE(writer.commit().ok) << c.name;
                }
            }
        }
        // However the writer ended, the folder afterwards holds only the target file.
        EXPECT_EQ(readWholeFile(path), c.expected) << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("稿.txt")}) << c.name;
    }
}
