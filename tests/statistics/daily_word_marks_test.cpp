/*
 * Tests DailyWordMarks::record, which stamps today's day stamp into the software section of the
 * settings file for each word-count mark the count passes (words1000, words8000, words20000 and
 * words100000 appear here). Each test builds a fresh TestContext and Settings. It calls record
 * with a day stamp, a count and whether the document was opened. It then checks the stored stamps
 * and the written, reads and writeFailures counters of DailyMarksResult. The cases cover the
 * strictly-greater threshold, opened documents, stamps that already hold today, unwritable files,
 * and an instance that skips reads until the file or the day changes.
 */
#include "core/atomic_file.h"
#include "core/day_stamp.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "statistics/daily_word_marks.h"
#include "statistics/text_statistics.h"
#include "support/test_context.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The one day every test records against; another day's stamp is written below literally as
// "20261210".
const QByteArray kToday = dayStamp(QDate(2026, 12, 11));

// A text whose spaceless half length is exactly n Chinese characters' worth.
QString chineseText(int characters)
{
    return QString(characters, QChar(u'字'));
}

}  // namespace

// A mark is set only when the count is strictly greater than its threshold, so exactly 1000 stores
// nothing.
TEST(DailyWordMarks, MarksWhenTheCountIsGreaterThanTheThreshold)
{
    // An empty expected1000 means words1000 must stay unset and no write may be counted.
    struct Case {
        const char *name;
        QString text;
        QByteArray expected1000;
    } cases[] = {
        {"exactly 1000", chineseText(1000), ""},
        {"1001", chineseText(1001), kToday},
        {"spaces do not count", chineseText(1000) + QStringLiteral("  "), ""},
        // 999 characters and two CR LFs: 999 + 2, while the current count stays 999.
        {"CR LF counts toward the mark", chineseText(500) + u'\n' + chineseText(499) + u'\n', kToday},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestContext test;
        const Settings settings(test.context().paths);
        const TextFigures figures = TextStatistics::countFigures(c.text);
        // record is given spacelessHalf(), not current(). In the CR LF case the two line breaks
        // count toward spacelessHalf while current stays 999.
        const DailyMarksResult result = DailyWordMarks(settings).record(kToday, figures.spacelessHalf(), false);
        EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), c.expected1000);
        // written counts the stamps stored by this call: one when the 1000 mark is passed,
        // otherwise none.
        EXPECT_EQ(result.written, c.expected1000.isEmpty() ? 0 : 1);
        // No case comes near 8000, so the next mark must stay empty.
        EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words8000), QByteArray());
    }
    // Confirms that the CR LF case really has a current count of 999, so its mark came from the
    // line breaks alone.
    EXPECT_EQ(TextStatistics::countFigures(chineseText(500) + u'\n' + chineseText(499) + u'\n').current(), 999);
}

// 20001 passes 1000, 8000 and 20000, so written is 3. The stale 20000 stamp is overwritten with
// today, while 100000, not passed, keeps its other day's stamp.
TEST(DailyWordMarks, SetsEveryMarkPassedAndKeepsOtherDaysStampsOnlyUntilPassed)
{
    TestContext test;
    const Settings settings(test.context().paths);
    ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::words20000, "20261210"));
    ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::words100000, "20261210"));
    const DailyMarksResult result = DailyWordMarks(settings).record(kToday, 20001, false);
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), kToday);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words8000), kToday);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words20000), kToday);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words100000), QByteArray("20261210"));
}

TEST(DailyWordMarks, AnOpenedDocumentWritesNoMark)
{
    TestContext test;
    const Settings settings(test.context().paths);
    // With documentOpened true even a huge count records nothing, and the settings file is never
    // created.
    const DailyMarksResult result = DailyWordMarks(settings).record(kToday, 200000, true);
    EXPECT_EQ(result.written, 0);
    EXPECT_FALSE(QFileInfo::exists(test.programFile(Settings::kFileName)));
}

TEST(DailyWordMarks, AMarkHoldingTodayIsNotRewritten)
{
    TestContext test;
    const Settings settings(test.context().paths);
    ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::words1000, kToday));
    const QString path = test.programFile(Settings::kFileName);
    // Backdating the file's modification time lets the test catch any rewrite, even one that
    // writes the same bytes.
    const QDateTime past(QDate(2020, 1, 1), QTime(0, 0));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const std::optional<QByteArray> before = readWholeFile(path);
    ASSERT_TRUE(before.has_value());

    // 5000 passes only the 1000 mark, which already holds today, so nothing may be written.
    const DailyMarksResult result = DailyWordMarks(settings).record(kToday, 5000, false);

    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(QFileInfo(path).lastModified(), past);
    EXPECT_EQ(readWholeFile(path), before);
}

TEST(DailyWordMarks, AnUnwritableSettingsFileIsReportedNotThrown)
{
    TestContext test;
    const Settings settings(test.context().paths);
    // An unrelated key is written first so the settings file exists before it is made read-only.
    ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::lastStart, "1"));
    const QString path = test.programFile(Settings::kFileName);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    const DailyMarksResult result = DailyWordMarks(settings).record(kToday, 1001, false);
    // Owner write permission is given back straight after the call, before any check runs.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(result.written, 0);
    // The one mark attempted shows up as one counted failure rather than an exception, and nothing
    // is stored.
    EXPECT_EQ(result.writeFailures, 1);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), QByteArray());
}

// On every keystroke: once today's marks are known to be stored, setting.ini is not read again
// until it changes on disk, and an edit by another program (a mark removed) is seen at once.
TEST(DailyWordMarks, KnownMarksAreNotReadAgainUntilTheFileChanges)
{
    TestContext test;
    const Settings settings(test.context().paths);
    // One instance is kept across calls, because what it already knows about stored marks lives in
    // it.
    DailyWordMarks marks(settings);
    DailyMarksResult first = marks.record(kToday, 8001, false);
    EXPECT_EQ(first.written, 2);
    // Same day and an unchanged file: the second call reads the settings file zero times.
    EXPECT_EQ(marks.record(kToday, 8002, false).reads, 0);

    // Another program takes the 1000 mark away, leaving the file a different size.
    Settings other(test.context().paths);
    // The value written is not today's stamp, so the 1000 mark counts as missing.
    ASSERT_TRUE(other.write(SettingSection::software, SettingKey::words1000, "20200101x"));
    const DailyMarksResult afterEdit = marks.record(kToday, 8003, false);
    // The change on disk is noticed, and the file is read again (reads is 2). Only the 1000 mark
    // is rewritten, since 8000 still holds today.
    EXPECT_EQ(afterEdit.reads, 2);
    EXPECT_EQ(afterEdit.written, 1);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), kToday);

    // A new day asks the file again.
    const QByteArray tomorrow = dayStamp(QDate(2026, 12, 12));
    // Both passed marks hold the previous day's stamp, so both are written again for tomorrow.
    const DailyMarksResult nextDay = marks.record(tomorrow, 8004, false);
    EXPECT_EQ(nextDay.written, 2);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words8000), tomorrow);
}
