/*
 * Tests TextChangeHandler::handle, which turns a TextChange into a TextChangeOutcome. The
 * TextChange carries the figures, a points total and whether the document was opened. The outcome
 * holds the status text, the window text and the daily-marks result. The handler is built from the
 * context's paths and test clock, with no editor or view involved.
 */
#include "core/atomic_file.h"
#include "core/day_stamp.h"
#include "core/gbk_codec.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "statistics/text_change_handler.h"
#include "statistics/word_count_text.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Only the figures are set; pointsTotal and documentOpened keep their defaults.
TextChange change(const QString &text)
{
    TextChange c;
    c.figures = TextStatistics::countFigures(text);
    return c;
}

}  // namespace

TEST(TextChangeHandler, ShowsTheCountsOfEachChange)
{
    TestContext test;
    TextChangeHandler handler(test.context().paths, test.clock());
    const TextChangeOutcome first = handler.handle(change(QStringLiteral("第一章\n")));
    EXPECT_EQ(first.statusText, QStringLiteral("当前字数：  3"));
    // Here the window text keeps CR LF line breaks.
    EXPECT_TRUE(first.windowText.startsWith(QStringLiteral("字数统计\r\n汉字数量：3\r\n")));
    const TextChangeOutcome second = handler.handle(change(QStringLiteral("第一章\n雨")));
    EXPECT_EQ(second.statusText, QStringLiteral("当前字数：  4"));
}

TEST(TextChangeHandler, TheGateHidesTheDetailsBelowZeroPoints)
{
    TestContext test;
    TextChangeHandler handler(test.context().paths, test.clock());
    TextChange c = change(QStringLiteral("abc"));
    c.pointsTotal = -1;
    const TextChangeOutcome gated = handler.handle(c);
    EXPECT_EQ(gated.windowText, QStringLiteral("您需要积分达到0点才能有资格使用详细的文字统计"));
    EXPECT_EQ(gated.statusText, QStringLiteral("当前字数：  1"));
    c.pointsTotal = 0;
    // At 0 points the window text is exactly WordCountText::windowText for the same figures.
    EXPECT_EQ(handler.handle(c).windowText, WordCountText::windowText(c.figures, 0));
}

TEST(TextChangeHandler, MarksTheDayUnlessTheDocumentWasOpened)
{
    TestContext test;
    TextChangeHandler handler(test.context().paths, test.clock());
    const Settings settings(test.context().paths);
    TextChange c = change(QString(1001, QChar(u'字')));
    c.documentOpened = true;
    EXPECT_EQ(handler.handle(c).marks.written, 0);
    // An opened document writes no mark, so the settings file is never created.
    EXPECT_FALSE(QFileInfo::exists(test.programFile(Settings::kFileName)));
    c.documentOpened = false;
    // The same handler with the flag cleared: 1001 characters pass the 1000 mark once.
    EXPECT_EQ(handler.handle(c).marks.written, 1);
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), dayStamp(QDate(2026, 12, 11)));
}
