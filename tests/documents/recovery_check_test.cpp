/*
 * Tests the parts of crash recovery. RecoveryCheck::decide turns a RecoveryFacts record into a
 * RecoveryDecision; the record describes the backup and the opened file or new text.
 * RecoveryMessages formats the offer and a preview of the backup's end. DocumentCodec reads back
 * what BackupCopy writes, and SessionRecord stores which document was being written. Two helpers
 * build RecoveryFacts with fixed sizes and times, so each table row states only what it varies.
 */
#include "core/gbk_codec.h"
#include "documents/backup_copy.h"
#include "documents/document_codec.h"
#include "documents/recovery_check.h"
#include "documents/recovery_messages.h"
#include "documents/session_record.h"
#include "support/plain_file.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The save comes well over an hour before the backup, so rows can place the backup before, after
// or at the same instant as the file by swapping these two.
const QDateTime kSaved(QDate(2026, 12, 12), QTime(21, 40, 2));
const QDateTime kBackedUp(QDate(2026, 12, 12), QTime(22, 58, 12));

// Facts for a document opened from an existing file. The sizes are fixed at 30 and 20 bytes, which
// the offer-text test checks for.
RecoveryFacts fileFacts(std::optional<QString> backup, QDateTime backupTime, QString fileText, QDateTime fileTime)
{
    RecoveryFacts facts;
    facts.backupText = std::move(backup);
    facts.backupTime = std::move(backupTime);
    facts.backupSize = 30;
    facts.openedText = std::move(fileText);
    facts.fromFile = true;
    facts.fileExists = true;
    facts.fileTime = std::move(fileTime);
    facts.fileSize = 20;
    return facts;
}

// Facts for a temporary text that never came from a file: only the backup, its time and the start
// text are set, and the file fields are left as constructed.
RecoveryFacts newTextFacts(std::optional<QString> backup, QString startText)
{
    RecoveryFacts facts;
    facts.backupText = std::move(backup);
    facts.backupTime = kBackedUp;
    facts.openedText = std::move(startText);
    return facts;
}

}  // namespace

// The rows show that a missing or empty backup gives NoBackup and identical text gives SameText. A
// backup not newer than the file gives BackupOlder, ties included. A newer backup is offered even
// when it holds less text, or differs only by a final line break.
TEST(RecoveryCheck, OffersOnlyABackupThatHoldsWhatTheWriterWouldNotSee)
{
    const QString saved = QStringLiteral("第三章\n雨夜。\n");
    const QString typedOn = QStringLiteral("第三章\n雨夜。\n她推开门，风灌进来。");
    RecoveryFacts missingFile = fileFacts(typedOn, kBackedUp, QString(), QDateTime());
    // With no file time and no file text, the decision still comes out as Offer because the file
    // is gone.
    missingFile.fileExists = false;
    struct Case {
        const char *name;
        RecoveryFacts facts;
        RecoveryDecision decision;
    } cases[] = {
        {"the backup holds what the file holds", fileFacts(saved, kBackedUp, saved, kSaved), RecoveryDecision::SameText},
        {"the file was written after the backup", fileFacts(typedOn, kSaved, saved, kBackedUp),
         RecoveryDecision::BackupOlder},
        {"both written in the same instant", fileFacts(typedOn, kSaved, saved, kSaved), RecoveryDecision::BackupOlder},
        {"a newer backup with more text", fileFacts(typedOn, kBackedUp, saved, kSaved), RecoveryDecision::Offer},
        {"a newer backup with less text (a paragraph cut before the kill)",
         fileFacts(QStringLiteral("第三章\n"), kBackedUp, saved, kSaved), RecoveryDecision::Offer},
        {"no backup", fileFacts(std::nullopt, QDateTime(), saved, kSaved), RecoveryDecision::NoBackup},
        {"an empty backup", fileFacts(QString(), kBackedUp, saved, kSaved), RecoveryDecision::NoBackup},
        {"the file is gone", missingFile, RecoveryDecision::Offer},
        {"a temporary text whose backup holds more than its title line",
         newTextFacts(QStringLiteral("临时文本\n一句话"), QStringLiteral("临时文本\n")), RecoveryDecision::Offer},
        {"a temporary text whose backup holds only its title line",
         newTextFacts(QStringLiteral("临时文本\n"), QStringLiteral("临时文本\n")), RecoveryDecision::SameText},
        {"a text differing only in a line break at the end",
         fileFacts(saved + u'\n', kBackedUp, saved, kSaved), RecoveryDecision::Offer},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecoveryCheck::decide(c.facts), c.decision) << c.name;
}

TEST(RecoveryMessages, TheOfferShowsBothTimesAndSizesAndThePreviewTheEnd)
{
    // The texts are irrelevant here; only the two times, the 30 and 20 byte sizes and the path
    // feed the lines being checked.
    RecoveryFacts facts = fileFacts(QStringLiteral("x"), kBackedUp, QStringLiteral("y"), kSaved);
    const QString text = RecoveryMessages::offerText(QStringLiteral("第三章"), QStringLiteral("/稿/第三章.txt"), facts);
    EXPECT_TRUE(text.contains(QStringLiteral("备份：2026-12-12 22:58:12，30 字节"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("文件：2026-12-12 21:40:02，20 字节（/稿/第三章.txt）"))) << text.toStdString();
    // With the file gone, the offer says so. With an empty path, as for a temporary text, no file
    // line appears at all.
    facts.fileExists = false;
    EXPECT_TRUE(RecoveryMessages::offerText(QStringLiteral("第三章"), QStringLiteral("/稿/第三章.txt"), facts)
                    .contains(QStringLiteral("找不到了")));
    EXPECT_FALSE(RecoveryMessages::offerText(QStringLiteral("临时"), QString(), facts).contains(QStringLiteral("文件：")));

    // Trailing blank lines are dropped from the preview.
    EXPECT_EQ(RecoveryMessages::preview(QStringLiteral("短短一句\n\n")), QStringLiteral("短短一句"));
    // A long text shows its end, where the unsaved writing is, and never half a character.
    const QString longText = QString(200, u'甲') + QStringLiteral("结尾😀");
    const QString preview = RecoveryMessages::preview(longText);
    EXPECT_TRUE(preview.startsWith(QStringLiteral("……甲")));
    EXPECT_TRUE(preview.endsWith(QStringLiteral("结尾😀")));
    // Two ellipsis characters plus kPreviewCharacters UTF-16 units taken from the end, so the
    // emoji counts as two.
    EXPECT_EQ(preview.size(), 2 + RecoveryMessages::kPreviewCharacters);
    // A string of kPreviewCharacters+2 units: 丙, then the emoji's two halves, then
    // kPreviewCharacters-1 乙. The last kPreviewCharacters units would begin on the emoji's low
    // half. The expected result shows that half is dropped rather than shown alone, leaving only
    // the 乙.
    const QString cutAtSurrogate = QStringLiteral("😀") + QString(RecoveryMessages::kPreviewCharacters - 1, u'乙');
    EXPECT_EQ(RecoveryMessages::preview(u'丙' + cutAtSurrogate).mid(2), QString(RecoveryMessages::kPreviewCharacters - 1, u'乙'));
}

TEST(DocumentCodec, ABackupsBytesReadBackAsTheTextTheyWereWrittenFrom)
{
    const QString text = QStringLiteral("第一行 €\n第二行😀\n");
    // Text written out by systemBytes, emoji and line breaks included, decodes back to exactly the
    // same string.
    EXPECT_EQ(DocumentCodec::decodeSystemText(BackupCopy::systemBytes(text)), text);
    // Decoding turns CR LF into LF and stops at the first zero byte, dropping everything after it.
    EXPECT_EQ(DocumentCodec::decodeSystemText(QByteArray("ab\r\ncd\0ef", 9)), QStringLiteral("ab\ncd"));
}

TEST(SessionRecord, KeepsTheSessionForTheOwnerAloneUntilRemoved)
{
    QTemporaryDir folder;
    const SessionRecord record(folder.path());
    EXPECT_FALSE(record.read());
    const RecordedSession session{QStringLiteral("第三章 \"雨夜\""), QStringLiteral("/稿/第三章.qmf"), BackupKind::Encrypted};
    ASSERT_TRUE(record.write(session));
    EXPECT_EQ(record.read(), session);
    EXPECT_EQ(QFileInfo(record.path()).fileName(), QStringLiteral("正在书写.json"));
    // Clearing the user and owner read/write bits must leave nothing, so no group or other
    // permission is set on the record.
    EXPECT_EQ(QFileInfo(record.path()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFileDevice::Permissions());
    // A record with no file path and a plain-text backup, as for a temporary text. Writing it
    // replaces the earlier record.
    const RecordedSession temporary{QStringLiteral("临时文本： 产生于2026年12月12日"), QString(), BackupKind::PlainText};
    ASSERT_TRUE(record.write(temporary));
    EXPECT_EQ(record.read(), temporary);
    record.remove();
    EXPECT_FALSE(QFileInfo::exists(record.path()));
    EXPECT_FALSE(record.read());
}

TEST(SessionRecord, AFileThatIsNoRecordIsNone)
{
    QTemporaryDir folder;
    const SessionRecord record(folder.path());
    // Each is refused: an unknown backup kind, an empty title, JSON that is not an object,
    // truncated JSON and an empty file.
    for (const QByteArray &bytes : {QByteArray("{\"title\": \"第三章\", \"file\": \"\", \"backup\": \"zip\"}"),
                                    QByteArray("{\"title\": \"\", \"file\": \"\", \"backup\": \"text\"}"),
                                    QByteArray("[1, 2]"), QByteArray("{\"title\": \"第三"), QByteArray()}) {
        writePlainFile(record.path(), bytes);
        EXPECT_FALSE(record.read()) << bytes.toStdString();
    }
}
