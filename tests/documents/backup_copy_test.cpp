#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/backup_copy.h"
#include "documents/document_codec.h"
#include "documents/document_key.h"
#include "documents/text_cipher.h"
#include "support/plain_file.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Writes the text under the title through the background writer and waits until it is on disk.
BackupResult writeNow(BackupCopy &copy, const QString &title, const QString &editorText)
{
    copy.schedule(BackupRequest{title, editorText, {}, {}});
    return copy.flush();
}

}  // namespace

TEST(BackupCopy, FileNamesComeFromTheTitle)
{
    struct Case {
        QString title;
        QString fileName;
    } cases[] = {
        {QStringLiteral("第一章 雨夜"), QStringLiteral("第一章 雨夜.txt")},
        {QString(), QStringLiteral(".txt")},
        {QStringLiteral("上/下"), QStringLiteral("上_下.txt")},
        {QStringLiteral("a\\b"), QStringLiteral("a_b.txt")},
        {QStringLiteral("为什么?<是>:\"|*"), QStringLiteral("为什么__是_____.txt")},
        {QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y\tz"), QStringLiteral("x_y_z.txt")},
        {QStringLiteral(".."), QStringLiteral("...txt")},
    };
    const BackupCopy copy(QStringLiteral("/program"));
    for (const Case &c : cases) {
        EXPECT_EQ(BackupCopy::fileNameFor(c.title), c.fileName);
        EXPECT_EQ(copy.backupFilePath(c.title), QStringLiteral("/program/备份/") + c.fileName);
    }
    EXPECT_EQ(copy.backupFolderPath(), QStringLiteral("/program/备份"));
}

TEST(BackupCopy, WritesTheWholeTextAsGbkWithCrLfAndCreatesTheFolder)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    ASSERT_FALSE(QFileInfo::exists(copy.backupFolderPath()));
    const QString editorText = QString::fromUtf8("第一行\n第二行 abc😀");
    const BackupResult result = writeNow(copy, QStringLiteral("章/节"), editorText);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.path, copy.backupFilePath(QStringLiteral("章_节")));
    EXPECT_EQ(readWholeFile(result.path), GbkCodec::encode(QString::fromUtf8("第一行\r\n第二行 abc😀")));
    EXPECT_EQ(QDir(copy.backupFolderPath()).entryList(QDir::Files), QStringList{QStringLiteral("章_节.txt")});
}

// A backup is opened as a document when a writer restores it: a euro sign must come back
// without the warning about bytes that are no character.
TEST(BackupCopy, ABackupHoldingTheEuroSignOpensCleanAsTheSameText)
{
    const QString editorText = QString::fromUtf8("价格 €5\n€");
    const QByteArray bytes = BackupCopy::systemBytes(editorText);
    EXPECT_EQ(bytes, QByteArray("\xBC\xDB\xB8\xF1 \x80" "5\r\n\x80"));
    const DecodedDocument reopened = DocumentCodec::decodePlain(bytes);
    EXPECT_FALSE(reopened.undecodableBytes);
    EXPECT_EQ(reopened.text, editorText);
}

TEST(BackupCopy, ALongTitleStillGetsABackupOfItsOwn)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    const QString first = QString(100, QChar(u'长')) + QStringLiteral("甲");
    const QString second = QString(100, QChar(u'长')) + QStringLiteral("乙");
    for (const QString &title : {first, second}) {
        const BackupResult result = writeNow(copy, title, title);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_LE(QFile::encodeName(QFileInfo(result.path).fileName()).size(), 255);
        EXPECT_EQ(readWholeFile(result.path), GbkCodec::encode(title));
    }
    EXPECT_NE(BackupCopy::fileNameFor(first), BackupCopy::fileNameFor(second));
    EXPECT_EQ(QDir(copy.backupFolderPath()).entryList(QDir::Files).size(), 2);
}

TEST(BackupCopy, EnsuringTheFolderKeepsWhatItHolds)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    ASSERT_TRUE(copy.ensureBackupFolder());
    ASSERT_TRUE(writeNow(copy, QStringLiteral("t"), QStringLiteral("old")).ok());
    EXPECT_TRUE(copy.ensureBackupFolder());
    EXPECT_EQ(readWholeFile(copy.backupFilePath(QStringLiteral("t"))), QByteArray("old"));
}

TEST(BackupCopy, AFailedWriteIsAValueAndLeavesThePreviousCopy)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    ASSERT_TRUE(writeNow(copy, QStringLiteral("t"), QStringLiteral("previous")).ok());
    // A folder where the file should be: the replace cannot happen.
    ASSERT_TRUE(QDir().mkpath(copy.backupFilePath(QStringLiteral("blocked"))));
    const BackupResult blocked = writeNow(copy, QStringLiteral("blocked"), QStringLiteral("text"));
    EXPECT_EQ(blocked.outcome, BackupOutcome::WriteFailed);
    EXPECT_FALSE(blocked.error.isEmpty());

    // A file where the folder should be.
    TestContext other;
    ASSERT_TRUE(writeFileAtomically(QDir(other.programDir()).filePath(BackupCopy::kFolderName), "x").ok);
    BackupCopy otherCopy(other.programDir());
    EXPECT_EQ(writeNow(otherCopy, QStringLiteral("t"), QStringLiteral("text")).outcome, BackupOutcome::FolderNotCreated);
    EXPECT_EQ(readWholeFile(copy.backupFilePath(QStringLiteral("t"))), QByteArray("previous"));
}

namespace {

void writeUnderFileSizeLimit(BackupCopy &copy, const QString &text)
{
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    writeNow(copy, QStringLiteral("稿"), text);
    std::_Exit(0);
}

}  // namespace

TEST(BackupCopyDeathTest, ACrashMidWriteLeavesThePreviousBackupWhole)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestContext test;
    BackupCopy copy(test.programDir());
    const QString previousText(3000, QChar(u'旧'));
    const QByteArray previous = GbkCodec::encode(previousText);
    ASSERT_TRUE(writeNow(copy, QStringLiteral("稿"), previousText).ok());

    // The child may write only 64 KiB before the kernel kills it with SIGXFSZ, half way through
    // a 1 MiB backup.
    const QString next(1 << 20, QChar(u'n'));
    EXPECT_EXIT(writeUnderFileSizeLimit(copy, next), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(readWholeFile(copy.backupFilePath(QStringLiteral("稿"))), previous);
}

TEST(BackupCopy, ScheduledWritesEndWithTheLatestTextOfEachTitle)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    QString text;
    for (int i = 0; i < 200; ++i) {
        text += QChar(u'字');
        if (i % 50 == 0)
            text += u'\n';
        copy.schedule({QStringLiteral("甲"), text, {}, {}});
        if (i == 100)
            copy.schedule({QStringLiteral("乙"), QStringLiteral("另一篇"), {}, {}});
    }
    const BackupResult last = copy.flush();
    EXPECT_TRUE(last.ok()) << last.error.toStdString();
    EXPECT_EQ(readWholeFile(copy.backupFilePath(QStringLiteral("甲"))), BackupCopy::systemBytes(text));
    EXPECT_EQ(readWholeFile(copy.backupFilePath(QStringLiteral("乙"))), GbkCodec::encode(QStringLiteral("另一篇")));
}

// A text without a title is no manuscript's: nothing is written for it, and above all no hidden
// ".txt" that the next such text would replace; a titled text beside it is written as ever.
TEST(BackupCopy, ATextWithoutATitleIsNeverWritten)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    copy.schedule({QString(), QStringLiteral("欢迎"), {}, {}});
    copy.schedule({QStringLiteral("稿"), QStringLiteral("正文"), {}, {}});
    copy.schedule({QString(), QStringLiteral("再见"), {}, {}});
    EXPECT_TRUE(copy.flush().ok());
    EXPECT_EQ(QDir(copy.backupFolderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("稿.txt")});
}

TEST(BackupCopy, DestroyingTheCopyFinishesScheduledWrites)
{
    TestContext test;
    QString path;
    {
        BackupCopy copy(test.programDir());
        path = copy.backupFilePath(QStringLiteral("t"));
        copy.schedule({QStringLiteral("t"), QStringLiteral("最后一句"), {}, {}});
    }
    EXPECT_EQ(readWholeFile(path), GbkCodec::encode(QStringLiteral("最后一句")));
}

namespace {

// The generations of a title's backup file as name → content, newest first.
std::vector<std::pair<QString, QByteArray>> generations(const BackupCopy &copy, const QString &title)
{
    std::vector<std::pair<QString, QByteArray>> found;
    for (const QString &name : copy.generationsOf(BackupCopy::fileNameFor(title)))
        found.emplace_back(name, readWholeFile(QDir(copy.backupFolderPath()).filePath(name)).value_or("<unreadable>"));
    return found;
}

BackupRequest typed(const QString &title, const QString &text, const QDateTime &at)
{
    return BackupRequest{title, text, at, {}};
}

}  // namespace

TEST(BackupCopy, ANewSessionKeepsTheTextTheLastOneLeftAsADatedGeneration)
{
    TestContext test;
    const QString title = QStringLiteral("第三章");
    const QDateTime at = fixedDateTime(2026, 12, 12, 13, 5);
    // What the last run left when it was killed.
    const QByteArray lastRun = GbkCodec::encode(QStringLiteral("第三章\r\n写了一夜的稿子"));
    {
        BackupCopy previous(test.programDir());
        ASSERT_TRUE(writeNow(previous, title, QStringLiteral("第三章\n写了一夜的稿子")).ok());
    }

    BackupCopy copy(test.programDir());
    QString text = QStringLiteral("第三章\n");
    copy.schedule(typed(title, text, at));
    for (QChar c : QStringLiteral("新的一天开始了，再写一段。")) {
        text += c;
        copy.schedule(typed(title, text, at.addSecs(30)));
        copy.flush();  // every keystroke reaches the disk before the next
    }
    EXPECT_TRUE(copy.flush().ok());

    EXPECT_EQ(readWholeFile(copy.backupFilePath(title)), BackupCopy::systemBytes(text));
    const auto kept = generations(copy, title);
    ASSERT_EQ(kept.size(), 1u) << "one generation per session, not per keystroke";
    EXPECT_EQ(kept[0].first, QStringLiteral("第三章 2026-12-12 13.05.txt"));
    EXPECT_EQ(kept[0].second, lastRun);

    // A session that finds its own text there keeps nothing; one that finds another text keeps it,
    // under a name of its own when the minute's name is taken.
    copy.beginSession();
    copy.schedule(typed(title, text, at.addSecs(40)));
    copy.flush();
    EXPECT_EQ(generations(copy, title).size(), 1u);
    copy.beginSession();
    copy.schedule(typed(title, QStringLiteral("第三章\n"), at.addSecs(50)));
    copy.flush();
    const auto afterNewStart = generations(copy, title);
    ASSERT_EQ(afterNewStart.size(), 2u);
    EXPECT_EQ(afterNewStart[0].first, QStringLiteral("第三章 2026-12-12 13.05 (2).txt"));
    EXPECT_EQ(afterNewStart[0].second, BackupCopy::systemBytes(text));
    EXPECT_EQ(readWholeFile(copy.backupFilePath(title)), GbkCodec::encode(QStringLiteral("第三章\r\n")));
}

TEST(BackupCopy, ATextWaitingFromTheLastSessionIsNotReplacedByTheNextOnesFirst)
{
    TestContext test;
    const QString title = QStringLiteral("稿");
    BackupCopy copy(test.programDir());
    const QDateTime at = fixedDateTime(2026, 12, 12, 8, 0);
    for (int round = 0; round < 10; ++round) {
        // However far the writer is behind, the session's last text reaches the file and the
        // next session keeps it.
        const QString last = QStringLiteral("稿\n第%1轮的结尾").arg(round);
        copy.schedule(typed(title, QStringLiteral("稿\n"), at));
        copy.schedule(typed(title, last, at));
        copy.beginSession();
        copy.schedule(typed(title, QStringLiteral("稿\n"), at.addSecs(60 * (round + 1))));
        copy.flush();
        const auto kept = generations(copy, title);
        ASSERT_FALSE(kept.empty()) << round;
        EXPECT_EQ(kept[0].second, BackupCopy::systemBytes(last)) << round;
        copy.beginSession();
    }
}

TEST(BackupCopy, KeepsTheNewestTenGenerationsOfEachTitle)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    const QDateTime minute = fixedDateTime(2026, 12, 12, 13, 5);
    // Twelve sessions in one minute, each leaving another text.
    for (int session = 1; session <= 12; ++session) {
        copy.schedule(typed(QStringLiteral("甲"), QStringLiteral("甲 第%1次").arg(session), minute));
        copy.schedule(typed(QStringLiteral("乙"), QStringLiteral("乙"), minute));
        copy.beginSession();
    }
    copy.schedule(typed(QStringLiteral("甲"), QStringLiteral("甲 最后"), minute.addSecs(60)));
    copy.flush();

    const auto kept = generations(copy, QStringLiteral("甲"));
    ASSERT_EQ(kept.size(), size_t(BackupCopy::kKeptGenerations));
    // Newest first: the last session's text, kept at the next minute; then by ordinal, (10)
    // after (9).
    EXPECT_EQ(kept[0].first, QStringLiteral("甲 2026-12-12 13.06.txt"));
    EXPECT_EQ(kept[0].second, GbkCodec::encode(QStringLiteral("甲 第12次")));
    EXPECT_EQ(kept[1].first, QStringLiteral("甲 2026-12-12 13.05 (11).txt"));
    EXPECT_EQ(kept[1].second, GbkCodec::encode(QStringLiteral("甲 第11次")));
    EXPECT_EQ(kept[9].first, QStringLiteral("甲 2026-12-12 13.05 (3).txt"));
    EXPECT_EQ(kept[9].second, GbkCodec::encode(QStringLiteral("甲 第3次")));
    // A title whose text never changed has no generation, and other titles' files are untouched.
    EXPECT_TRUE(generations(copy, QStringLiteral("乙")).empty());
    EXPECT_EQ(QDir(copy.backupFolderPath()).entryList(QDir::Files).size(), 2 + BackupCopy::kKeptGenerations);
}

TEST(BackupCopy, ReportsTheFirstFailureOfEachSessionOnce)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    int announced = 0;
    QObject::connect(&copy, &BackupCopy::problemFound, &copy, [&announced] { ++announced; }, Qt::QueuedConnection);
    // A file stands where the folder should be.
    const QString folder = copy.backupFolderPath();
    ASSERT_TRUE(writeFileAtomically(folder, "not a folder").ok);

    for (const QString &text : {QStringLiteral("一"), QStringLiteral("一二"), QStringLiteral("一二三")}) {
        copy.schedule(typed(QStringLiteral("稿"), text, {}));
        copy.flush();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 1);
    const std::optional<BackupResult> problem = copy.takeProblem();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->outcome, BackupOutcome::FolderNotCreated);
    EXPECT_EQ(problem->error, QStringLiteral("“备份”是一个文件，不是文件夹"));
    EXPECT_FALSE(copy.takeProblem().has_value());
    EXPECT_EQ(readWholeFile(folder), QByteArray("not a folder"));

    // The next session's first failure is news again.
    copy.beginSession();
    copy.schedule(typed(QStringLiteral("稿"), QStringLiteral("二"), {}));
    copy.flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(copy.takeProblem().has_value());
}

TEST(BackupCopy, AnEncryptedDocumentsBackupIsCipheredUnderItsKeyAndPrivate)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    const QString title = QStringLiteral("私密日记");
    const QByteArray key = documentKey(GbkCodec::encode(QStringLiteral("芝麻")));
    const QDateTime at = fixedDateTime(2026, 12, 12, 13, 5);
    const QString first = QStringLiteral("私密日记\n今天的事");
    copy.schedule(BackupRequest{title, first, at, key});
    ASSERT_TRUE(copy.flush().ok());

    const QString path = copy.backupFilePath(title, BackupKind::Encrypted);
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("私密日记.qmf"));
    const std::optional<QByteArray> stored = readWholeFile(path);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, encryptText(GbkCodec::encode(QStringLiteral("私密日记\r\n今天的事")), key));
    EXPECT_EQ(fileModeOf(path), 0600u);
    EXPECT_EQ(fileModeOf(copy.backupFolderPath()), 0700u);
    EXPECT_FALSE(QFileInfo::exists(copy.backupFilePath(title)));

    // Its generations are as private as the backup, and ciphered as it was.
    copy.beginSession();
    copy.schedule(BackupRequest{title, QStringLiteral("私密日记\n"), at, key});
    ASSERT_TRUE(copy.flush().ok());
    const QString generation = QDir(copy.backupFolderPath()).filePath(QStringLiteral("私密日记 2026-12-12 13.05.qmf"));
    EXPECT_EQ(readWholeFile(generation), stored);
    EXPECT_EQ(fileModeOf(generation), 0600u);

    // A plain document of the same title has a plain backup of its own.
    copy.schedule(BackupRequest{title, QStringLiteral("公开的"), at, {}});
    ASSERT_TRUE(copy.flush().ok());
    EXPECT_EQ(readWholeFile(copy.backupFilePath(title)), GbkCodec::encode(QStringLiteral("公开的")));
    EXPECT_EQ(readWholeFile(path), encryptText(GbkCodec::encode(QStringLiteral("私密日记\r\n")), key));
}

// A text first backed up plain and then saved under a password leaves no readable copy of this
// session's text; what an earlier session left in plain is another text and stays.
TEST(BackupCopy, SavingTheSessionsTextUnderAPasswordRemovesItsPlainBackup)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    const QString title = QStringLiteral("第三章");
    const QDateTime at = fixedDateTime(2026, 12, 12, 13, 5);
    copy.schedule(typed(title, QStringLiteral("昨天的稿子"), at));
    ASSERT_TRUE(copy.flush().ok());

    copy.beginSession();
    copy.schedule(typed(title, QStringLiteral("今天的秘密"), at.addSecs(60)));
    ASSERT_TRUE(copy.flush().ok());
    const QString yesterday = QDir(copy.backupFolderPath()).filePath(QStringLiteral("第三章 2026-12-12 13.06.txt"));
    ASSERT_EQ(readWholeFile(yesterday), GbkCodec::encode(QStringLiteral("昨天的稿子")));

    const QByteArray key = documentKey(GbkCodec::encode(QStringLiteral("芝麻")));
    copy.schedule(BackupRequest{title, QStringLiteral("今天的秘密"), at.addSecs(70), key});
    ASSERT_TRUE(copy.flush().ok());
    EXPECT_FALSE(QFileInfo::exists(copy.backupFilePath(title)));
    EXPECT_EQ(readWholeFile(copy.backupFilePath(title, BackupKind::Encrypted)),
              encryptText(GbkCodec::encode(QStringLiteral("今天的秘密")), key));
    EXPECT_EQ(readWholeFile(yesterday), GbkCodec::encode(QStringLiteral("昨天的稿子")));

    // The next session's plain text of that title is backed up as always, and stays.
    copy.beginSession();
    copy.schedule(typed(title, QStringLiteral("公开的"), at.addSecs(120)));
    copy.schedule(BackupRequest{QStringLiteral("另一篇"), QStringLiteral("密"), at.addSecs(120), key});
    ASSERT_TRUE(copy.flush().ok());
    EXPECT_EQ(readWholeFile(copy.backupFilePath(title)), GbkCodec::encode(QStringLiteral("公开的")));
}

// The folder and every backup in it are the owner's alone: a folder an older version left open is
// closed again, and a plain document's backup is as private as an encrypted one's.
TEST(BackupCopy, TheFolderAndEveryBackupAreTheOwnersAloneAlsoWhenTheFolderWasThere)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    ASSERT_TRUE(copy.ensureBackupFolder());
    EXPECT_EQ(fileModeOf(copy.backupFolderPath()), 0700u);

    TestContext other;
    BackupCopy existing(other.programDir());
    ASSERT_TRUE(QDir(other.programDir()).mkdir(BackupCopy::kFolderName));
    ASSERT_TRUE(QFile::setPermissions(existing.backupFolderPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                                        | QFileDevice::ExeOther));
    ASSERT_TRUE(existing.ensureBackupFolder());
    EXPECT_EQ(fileModeOf(existing.backupFolderPath()), 0700u);

    existing.beginSession();
    existing.schedule(typed(QStringLiteral("第三章"), QStringLiteral("公开的稿子"), fixedDateTime(2026, 12, 13)));
    ASSERT_TRUE(existing.flush().ok());
    EXPECT_EQ(fileModeOf(existing.backupFilePath(QStringLiteral("第三章"))), 0600u);
}

TEST(BackupCopy, ASessionsFirstWriteRemovesWhatAKilledReplaceLeftOfItsFile)
{
    TestContext test;
    BackupCopy copy(test.programDir());
    ASSERT_TRUE(copy.ensureBackupFolder());
    const QDir folder(copy.backupFolderPath());
    const QStringList leftovers = {QStringLiteral("稿.txt.AbC123"), QStringLiteral("稿 2026-12-12 13.05 (2).txt.x1Y2z3")};
    const QStringList others = {
        QStringLiteral("稿.txt.notes"),    // not a temporary file's name
        QStringLiteral("稿.txt.AbC1234"),  // nor this
        QStringLiteral("稿.qmf.AbC123"),   // the encrypted document's, cleaned at its own first write
        QStringLiteral("别的.txt.AbC123"),  // another title's
        QStringLiteral("稿.txt.txt"),      // the backup of the title "稿.txt"
    };
    for (const QString &name : leftovers + others)
        ASSERT_TRUE(writeFileAtomically(folder.filePath(name), "留下的").ok) << name.toStdString();

    copy.schedule(typed(QStringLiteral("稿"), QStringLiteral("新"), fixedDateTime(2026, 12, 12, 13, 5)));
    ASSERT_TRUE(copy.flush().ok());
    QStringList expected = others;
    expected << QStringLiteral("稿.txt");
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected);
}
