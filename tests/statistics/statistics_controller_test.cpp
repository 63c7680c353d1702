/*
 * Tests StatisticsController against a FakeStatisticsView. Each updateStatistics reads the view's
 * text and shows the current count in the status field. It shows the detailed counts, or a gate
 * text when the points total is negative, then emits textChanged and records daily marks unless
 * the session says the document was opened. Also tested: WritingTimeController, which counts one
 * second per tick in writing modes and stamps writingHour once an hour is reached, and
 * WritingClock::twoDigits. The fixture wires one TestContext's paths and prompter into the
 * controller, so tests read back what it showed and stored.
 */
#include "core/day_stamp.h"
#include "documents/writing_session.h"
#include "points/points_total.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "statistics/statistics_controller.h"
#include "statistics/writing_clock.h"
#include "statistics/writing_time_controller.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Shown in place of the detailed counts when the points total is negative.
const QString kGateText = QStringLiteral("您需要积分达到0点才能有资格使用详细的文字统计");

class StatisticsControllerTest : public ::testing::Test {
protected:
    // The editor's text changed to text.
    void change(const QString &text)
    {
        // Simulates an edit: the fake view gets the new text, then the controller is asked to
        // update.
        view.text = text;
        controller.updateStatistics();
    }

    TestContext ctx;
    Settings settings{ctx.context().paths};
    WritingSession session;
    PointsTotal points{ctx.prompter()};
    FakeStatisticsView view;
    // Members are initialised in declaration order, so the controller is built after every object
    // it is given.
    StatisticsController controller{ctx.context(), session, points, view};
};

}  // namespace

TEST_F(StatisticsControllerTest, EveryChangeShowsTheCountsAndTheDetailedCountsWithPlainLineBreaks)
{
    const struct {
        const char *name;
        QString text;
        QString status;
        QString detailed;  // empty: not checked beyond its line breaks
    } cases[] = {
        {"title line", QStringLiteral("中\n"), QStringLiteral("当前字数：  1"), {}},
        {"typed after it", QStringLiteral("中\n，文abc"), QStringLiteral("当前字数：  4"),
         QStringLiteral("字数统计\n汉字数量：3\n英文数量：3\n符号数量：2\n数字数量：0\n段落数：2\n当前字数：  4")},
        {"empty", QString(), QStringLiteral("当前字数：  0"), {}},
    };
    for (const auto &c : cases) {
        change(c.text);
        EXPECT_EQ(view.countStatus, c.status) << c.name;
        if (!c.detailed.isEmpty()) {
            EXPECT_EQ(view.detailedCounts, c.detailed) << c.name;
        }
        // Every case, even the unchecked ones, must start with the heading line and hold no CR.
        // The window text built elsewhere uses CR LF.
        EXPECT_TRUE(view.detailedCounts.startsWith(QStringLiteral("字数统计\n"))) << c.name;
        EXPECT_FALSE(view.detailedCounts.contains(QLatin1Char('\r'))) << c.name;
    }
}

TEST_F(StatisticsControllerTest, ANegativeTotalShowsTheGateTextInsteadOfTheDetailedCounts)
{
    // A negative total gates only the detailed counts; the status count is still shown and no
    // prompt is raised.
    points.setValue(-1);
    change(QStringLiteral("字"));
    EXPECT_EQ(view.detailedCounts, kGateText);
    EXPECT_EQ(view.countStatus, QStringLiteral("当前字数：  1"));
    EXPECT_TRUE(ctx.prompter().records().empty());

    // The next change reads the total again.
    points.setValue(0);
    change(QStringLiteral("字字"));
    EXPECT_TRUE(view.detailedCounts.startsWith(QStringLiteral("字数统计\n汉字数量：2\n")));
}

// Whoever listens for changes of the text (the backup) hears of each one once its counts are shown.
TEST_F(StatisticsControllerTest, SaysThatTheTextChangedOnceItsCountsAreShown)
{
    QStringList seen;
    // The lambda records the status text at the moment of the signal, which proves the count was
    // shown before textChanged.
    QObject::connect(&controller, &StatisticsController::textChanged, [&] { seen << view.countStatus; });
    change(QStringLiteral("中"));
    change(QStringLiteral("中文"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("当前字数：  1"), QStringLiteral("当前字数：  2")}));
}

TEST_F(StatisticsControllerTest, DailyMarksComeFromNewTextsOnly)
{
    // 1001 characters pass the 1000 mark, stamped with the context's day.
    change(QString(1001, QChar(u'字')));
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), dayStamp(QDate(2026, 12, 11)));

    // The mark is cleared first; after the session reports an opened document, a longer text still
    // writes nothing.
    ASSERT_TRUE(settings.writeText(SettingSection::software, SettingKey::words1000, QString()));
    session.setDocumentOpened(true);
    change(QString(1002, QChar(u'字')));
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::words1000), QByteArray());
}

TEST(WritingTimeController, CountsTicksInWritingModeOnlyAndMarksTheDayAfterAnHour)
{
    TestContext ctx;
    const Settings settings(ctx.context().paths);
    WritingSession session;
    FakeStatisticsView view;
    WritingTimeController time(settings, ctx.clock(), session, view);
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i)
            time.tick();
    };
    const auto hourMark = [&] { return settings.read(SettingSection::software, SettingKey::writingHour); };

    // Outside writing mode ticks are not counted and the field stays empty.
    ticks(5);
    EXPECT_EQ(view.writingTime, QString());

    session.setMode(SessionMode::Writing);
    // Each tick is one second, so 59 ticks show 00:00:59 and the sixtieth shows 00:01:00.
    ticks(59);
    EXPECT_EQ(view.writingTime, QStringLiteral("你已经连续书写：00:00:59"));
    ticks(1);
    EXPECT_EQ(view.writingTime, QStringLiteral("你已经连续书写：00:01:00"));

    // Outside writing mode the time stands still and the field keeps its text.
    session.setMode(SessionMode::Idle);
    ticks(100);
    EXPECT_EQ(view.writingTime, QStringLiteral("你已经连续书写：00:01:00"));

    // A diary is writing too; the count goes on from where it stood.
    session.setMode(SessionMode::Diary);
    // 60 + 3539 = 3599 seconds, shown as 00:59:59, and no hour mark yet. The next tick reaches
    // 3600 and stamps writingHour with today.
    ticks(3540 - 1);
    EXPECT_EQ(view.writingTime, QStringLiteral("你已经连续书写：00:59:59"));
    EXPECT_EQ(hourMark(), QByteArray());
    ticks(1);
    EXPECT_EQ(view.writingTime, QStringLiteral("你已经连续书写：01:00:00"));
    EXPECT_EQ(hourMark(), QByteArray("20261211"));

    // A mark holding another day is brought to today at the next tick.
    ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::writingHour, QByteArray("20261210")));
    // Once past the hour, any tick rewrites a mark holding another day.
    ticks(1);
    EXPECT_EQ(hourMark(), QByteArray("20261211"));
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST(WritingClock, ShowsTheLastTwoDigitsOfEachNumber)
{
    const struct {
        int value;
        QString shown;
    } cases[] = {{0, QStringLiteral("00")}, {5, QStringLiteral("05")}, {12, QStringLiteral("12")}, {123, QStringLiteral("23")}};
    for (const auto &c : cases)
        EXPECT_EQ(WritingClock::twoDigits(c.value), c.shown) << c.value;
}
