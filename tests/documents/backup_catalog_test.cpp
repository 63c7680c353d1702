/*
 * Tests the backup catalog, which reads a backups folder and lists what it holds. Each file name
 * is parsed on its own into a title, a kind taken from the extension and, for a generation, the
 * minute and ordinal in the name. The names the backup writer produces are checked to parse back
 * to the same parts. A real folder built through `BackupFolder` is then listed, grouped by title
 * and ordered newest first. Anything that is no backup is left out: other names, leftovers of
 * killed writes, folders, links and FIFOs. A missing or empty folder gives no titles.
 */
#include "documents/backup_catalog.h"
#include "support/plain_file.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Seconds default to 0 because generation names carry only the minute: "13.05" in a name parses to
// at(12, 13, 5), which is 13:05:00 on the 12th.
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

// What the catalog makes of the folder: each title with its backups' names, newest first.
std::vector<std::pair<QString, QStringList>> listing(const BackupCatalog &catalog)
{
    // Turns the catalog into plain pairs, so a single EXPECT_EQ checks both the order of the
    // titles and the order within each title.
    std::vector<std::pair<QString, QStringList>> found;
    for (const BackupTitle &title : catalog.titles()) {
        QStringList names;
        for (const BackupEntry &entry : title.backups)
            names << entry.fileName;
        found.emplace_back(title.title, names);
    }
    return found;
}

// Owns its `TestContext`, so the folder lives under that test's program directory. The constructor
// makes the folder, because the listing tests need it to exist.
class BackupFolder {
public:
    BackupFolder() { EXPECT_TRUE(QDir().mkpath(path())); }
    QString path() const { return test.programFile(QStringLiteral("备份")); }
    QString file(const QString &name) const { return QDir(path()).filePath(name); }
    // A backup of the given bytes, last written at the time.
    void put(const QString &name, const QByteArray &bytes, const QDateTime &written = at(1, 8, 0))
    {
        // The modification time is set after writing, because writing the file would otherwise
        // move it to now; the catalog takes a current backup's time from this stamp.
        writePlainFile(file(name), bytes);
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
    }

    TestContext test;
};

}  // namespace

TEST(BackupCatalog, ReadsWhatEachFileNameSays)
{
    struct Case {
        const char *name;
        // nullopt means the name must not be taken for a backup at all.
        std::optional<BackupEntry> expected;
    };
    // A current backup has generation false and a default time and ordinal; these defaults are
    // compared below as well.
    const auto current = [](const char *title, BackupKind kind) {
        BackupEntry e;
        e.title = QString::fromUtf8(title);
        e.kind = kind;
        return std::optional(e);
    };
    const auto generation = [](const char *title, BackupKind kind, QDateTime time, int ordinal) {
        BackupEntry e;
        e.title = QString::fromUtf8(title);
        e.kind = kind;
        e.generation = true;
        e.time = time;
        e.ordinal = ordinal;
        return std::optional(e);
    };
    // A generation stamp is " YYYY-MM-DD HH.MM" with an optional " (n)" before the extension, and
    // a missing "(n)" reads as ordinal 1. Only the last stamp counts, so an earlier stamp stays
    // part of the title. The extension must match exactly in case, and a random suffix after it
    // marks what a killed write leaves behind.
    const Case cases[] = {
        {"第三章.txt", current("第三章", BackupKind::PlainText)},
        {"第 三 章 雨夜.txt", current("第 三 章 雨夜", BackupKind::PlainText)},
        {"私密.qmf", current("私密", BackupKind::Encrypted)},
        {"密封 稿.pmseal", current("密封 稿", BackupKind::Sealed)},
        {"第3.5章.txt", current("第3.5章", BackupKind::PlainText)},
        {".txt", current("", BackupKind::PlainText)},
        {"第三章 2026-12-12 13.05.txt", generation("第三章", BackupKind::PlainText, at(12, 13, 5), 1)},
        {"第三章 2026-12-12 13.05 (2).qmf", generation("第三章", BackupKind::Encrypted, at(12, 13, 5), 2)},
        {"私密 日记 2026-12-02 03.04.pmseal", generation("私密 日记", BackupKind::Sealed, at(2, 3, 4), 1)},
        {"会议 2026-12-01 09.00 2026-12-12 13.05.txt",
         generation("会议 2026-12-01 09.00", BackupKind::PlainText, at(12, 13, 5), 1)},
        // No such minute: the whole stem is the title.
        {"第三章 2026-13-40 25.61.txt", current("第三章 2026-13-40 25.61", BackupKind::PlainText)},
        {"第三章 2026-12-12 13.05 (x).txt", current("第三章 2026-12-12 13.05 (x)", BackupKind::PlainText)},
        // Not backups: other kinds, other cases, what a killed write leaves.
        {"第三章.TXT", std::nullopt},
        {"第三章.doc", std::nullopt},
        {"第三章", std::nullopt},
        {"第三章.txt.a1B2c3", std::nullopt},
        {"第三章 2026-12-12 13.05.qmf.Zz9yX8", std::nullopt},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const std::optional<BackupEntry> parsed = BackupCatalog::parseFileName(name);
        // ASSERT rather than EXPECT, since the dereferences below would be invalid if the presence
        // of a value differed.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.name;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->fileName, name);
        EXPECT_EQ(parsed->title, c.expected->title) << c.name;
        EXPECT_EQ(parsed->kind, c.expected->kind) << c.name;
        EXPECT_EQ(parsed->generation, c.expected->generation) << c.name;
        EXPECT_EQ(parsed->time, c.expected->time) << c.name;
        EXPECT_EQ(parsed->ordinal, c.expected->ordinal) << c.name;
    }
}

TEST(BackupCatalog, ReadsBackTheNamesTheBackupWrites)
{
    // Titles holding "/" or "?" are changed by fileNameFor, so the parsed title is compared with
    // the file name minus its extension, not with the title given.
    for (const BackupKind kind : {BackupKind::PlainText, BackupKind::Encrypted, BackupKind::Sealed}) {
        for (const QString &title : {QStringLiteral("第一章 雨夜"), QStringLiteral("上/下?"), QStringLiteral("v1.2 稿")}) {
            const QString fileName = BackupCopy::fileNameFor(title, kind);
            const std::optional<BackupEntry> current = BackupCatalog::parseFileName(fileName);
            ASSERT_TRUE(current) << fileName.toStdString();
            EXPECT_EQ(current->title, fileName.chopped(BackupCopy::extensionFor(kind).size()));
            EXPECT_EQ(current->kind, kind);
            EXPECT_FALSE(current->generation);
            for (const int ordinal : {1, 3}) {
                const QString name = BackupCopy::generationFileName(fileName, at(12, 23, 59), ordinal);
                const std::optional<BackupEntry> generation = BackupCatalog::parseFileName(name);
                ASSERT_TRUE(generation) << name.toStdString();
                EXPECT_EQ(generation->title, current->title) << name.toStdString();
                EXPECT_EQ(generation->kind, kind);
                EXPECT_TRUE(generation->generation);
                EXPECT_EQ(generation->time, at(12, 23, 59));
                EXPECT_EQ(generation->ordinal, ordinal);
            }
        }
    }
}

// Titles are ordered by their newest backup: the 12th, then the 11th, then the 1st.
TEST(BackupCatalog, ListsTitlesLastWrittenFirstAndEachTitlesBackupsNewestFirst)
{
    BackupFolder folder;
    folder.put(QStringLiteral("第三章.txt"), "abc", at(12, 13, 30, 15));
    // These generations keep the default file time of the 1st, yet they sort by the minute in
    // their names, as checked at `chapter[1]`.
    folder.put(QStringLiteral("第三章 2026-12-12 13.05.txt"), "ab");
    // At the same minute, "(2)" sorts before the unnumbered name, whose ordinal is 1.
    folder.put(QStringLiteral("第三章 2026-12-12 13.05 (2).txt"), "abcd");
    folder.put(QStringLiteral("第三章 2026-12-10 08.00.qmf"), QByteArray(2048, 'x'));
    // The minute of the last write and of a generation alike: the last write is the newer text.
    folder.put(QStringLiteral("第 一 章.txt"), "1", at(11, 9, 0, 0));
    folder.put(QStringLiteral("第 一 章 2026-12-11 09.00.txt"), "0");
    folder.put(QStringLiteral(".txt"), "untitled", at(1, 8, 0));

    const BackupCatalog catalog(folder.path());
    const std::vector<std::pair<QString, QStringList>> expected = {
        {QStringLiteral("第三章"),
         {QStringLiteral("第三章.txt"), QStringLiteral("第三章 2026-12-12 13.05 (2).txt"),
          QStringLiteral("第三章 2026-12-12 13.05.txt"), QStringLiteral("第三章 2026-12-10 08.00.qmf")}},
        {QStringLiteral("第 一 章"), {QStringLiteral("第 一 章.txt"), QStringLiteral("第 一 章 2026-12-11 09.00.txt")}},
        {QString(), {QStringLiteral(".txt")}},
    };
    EXPECT_EQ(listing(catalog), expected);

    // Kept in a named copy so the reference taken from front() stays valid.
    const std::vector<BackupTitle> titles = catalog.titles();
    const std::vector<BackupEntry> &chapter = titles.front().backups;
    EXPECT_EQ(chapter[0].time, at(12, 13, 30, 15));  // the file's last write
    // size is in bytes: "abc" gives 3.
    EXPECT_EQ(chapter[0].size, 3);
    EXPECT_EQ(chapter[1].time, at(12, 13, 5));  // the generation's minute, whatever the file says
    EXPECT_EQ(chapter[1].ordinal, 2);
    EXPECT_EQ(chapter[1].size, 4);
    EXPECT_EQ(chapter[3].kind, BackupKind::Encrypted);
    EXPECT_EQ(chapter[3].size, 2048);
}

TEST(BackupCatalog, LeavesOutWhatIsNoBackupAndFollowsNoLink)
{
    BackupFolder folder;
    folder.put(QStringLiteral("稿.txt"), "mine");
    // Not backups by name, and what a killed write left.
    folder.put(QStringLiteral("说明.doc"), "x");
    folder.put(QStringLiteral("稿.txt.k3J9qZ"), "half");
    folder.put(QStringLiteral("稿.TXT"), "x");
    // A folder with a backup's name, and one inside it (an older version's title holding "\").
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("卷一.txt")));
    folder.put(QStringLiteral("卷一.txt/第一章.txt"), "inner");
    // Links planted with backup names: to a file outside, a folder, nothing.
    const QString outside = folder.test.programFile(QStringLiteral("外面.txt"));
    writePlainFile(outside, "not a backup");
    ASSERT_TRUE(QFile::link(outside, folder.file(QStringLiteral("外链.txt"))));
    ASSERT_TRUE(QFile::link(folder.test.programDir(), folder.file(QStringLiteral("目录链.txt"))));
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("无.txt")), folder.file(QStringLiteral("断链.txt"))));
    // A FIFO would block whoever opened it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("管道.txt"))).constData(), 0600), 0);

    const std::vector<std::pair<QString, QStringList>> expected = {{QStringLiteral("稿"), {QStringLiteral("稿.txt")}}};
    EXPECT_EQ(listing(BackupCatalog(folder.path())), expected);
}

TEST(BackupCatalog, AMissingOrEmptyFolderHoldsNoBackup)
{
    BackupFolder folder;
    // An existing but empty folder and a path that does not exist both give an empty list.
    EXPECT_TRUE(BackupCatalog(folder.path()).titles().empty());
    EXPECT_TRUE(BackupCatalog(folder.file(QStringLiteral("没有"))).titles().empty());
}
