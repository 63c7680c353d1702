/*
 * Table-driven checks of small text helpers: line counting, the day stamp and its weekday
 * numbering, the exact form of generated titles, command-line splitting and atoi-style number
 * parsing.
 */
#include "platform/command_line.h"
#include "core/day_stamp.h"
#include "core/line_counter.h"
#include "documents/generated_titles.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

TEST(CountLines, CountsLineFeedsAndAnUnfinishedLastLine)
{
    struct Case {
        QByteArray text;
        int lines;
    } cases[] = {
        {"", 0}, {"a", 1}, {"a\r\nb", 2}, {"a\r\nb\r\n", 2}, {"\r\n", 1}, {"\r", 1}, {"a\n\nb", 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(countLines(c.text), c.lines) << c.text.toStdString();
}

TEST(DayStamp, WritesNumbersWithoutLeadingZerosSoSomeDaysCollide)
{
    EXPECT_EQ(dayStamp(QDate(2026, 12, 11)), QByteArray("20261211"));
    EXPECT_EQ(dayStamp(QDate(2015, 10, 4)), QByteArray("2015104"));
    // Both dates print as "2026111", because month and day have no zero padding.
    EXPECT_EQ(dayStamp(QDate(2026, 1, 11)), dayStamp(QDate(2026, 11, 1)));
}

TEST(DayStamp, NumbersTheWeekFromSunday)
{
    // Unlike QDate::dayOfWeek, which gives Monday 1 and Sunday 7, this numbering gives Sunday 1
    // through Saturday 7.
    EXPECT_EQ(weekdayNumber(QDate(2026, 12, 13)), 1);  // Sunday
    EXPECT_EQ(weekdayNumber(QDate(2026, 12, 14)), 2);  // Monday
    EXPECT_EQ(weekdayNumber(QDate(2026, 12, 12)), 7);  // Saturday
}

TEST(GeneratedTitles, TemporaryAndDiaryTitlesHaveTheirExactForm)
{
    EXPECT_EQ(temporaryTitle(QDateTime(QDate(2026, 3, 4), QTime(0, 5, 9))),
              QStringLiteral("临时文本： 产生于2026年3月4日0时5分9秒    by：Penmoor"));
    EXPECT_EQ(diaryTitle(QDate(2026, 12, 13)), QStringLiteral("2026年12月13日星期日     by：Penmoor日记"));
    EXPECT_EQ(diaryTitle(QDate(2026, 12, 12)), QStringLiteral("2026年12月12日星期六     by：Penmoor日记"));
}

TEST(GeneratedTitles, TheDiaryTitleNamesEveryWeekdayAsAWriterReadsIt)
{
    // 14 December 2026 is a Monday.
    const QStringList weekdays = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                                  QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日")};
    // Offsets 0 to 6 give 14 to 20 December, Monday to Sunday, in the same order as the list.
    for (int i = 0; i < 7; ++i) {
        const QDate day(2026, 12, 14 + i);
        EXPECT_EQ(diaryTitle(day), QStringLiteral("2026年12月%1日星期%2     by：Penmoor日记").arg(14 + i).arg(weekdays[i]));
    }
}

TEST(CommandLine, SplitsLikeTheWindowsStartupCode)
{
    // The path holds a space and bytes outside ASCII, which must come through quoting unchanged.
    const QByteArray chapter = QByteArray("C:\\My Documents\\") + QByteArray("\xB2\xDD\xB8\xE5.txt");
    struct Case {
        QByteArray line;
        QList<QByteArray> arguments;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"notes", {"notes"}},
        {"C:\\My Documents\\a.txt", {"C:\\My", "Documents\\a.txt"}},
        {"\"" + chapter + "\" second", {chapter, "second"}},
        {"a\"b c\"", {"a", "b c"}},
        {"\"unterminated quote", {"unterminated quote"}},
        {"x\ty", {"x", "y"}},
        // 0xA1 0x20 would be a lead byte followed by a blank: the pair stays one character.
        {QByteArray("\xA1\x20z"), {QByteArray("\xA1\x20z")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.arguments) << c.line.toStdString();
}

TEST(Atoi, ConvertsLikeTheCLibrary)
{
    struct Case {
        QByteArray text;
        int value;
    } cases[] = {
        {"", 0}, {"12", 12}, {"  -7x", -7}, {"+3", 3}, {"abc", 0}, {"\t\r\n 42", 42}, {"- 1", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483648}, {"-2147483648", -2147483648},
    };
    for (const Case &c : cases)
        EXPECT_EQ(atoiValue(c.text), c.value) << c.text.toStdString();
}
