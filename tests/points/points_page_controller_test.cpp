/*
 * Drives PointsPageController with a fake view and a PointsTotal that receives each loaded total,
 * checking the points label, the title and its colour, and the task rows. It then checks the
 * refusals PointsTotal gives for gated choices. Totals are planted through PointsLedger and read
 * by loadPointsTotal; refreshTaskBoard afterwards pays whichever tasks are due and stores the new
 * total. The fixture records every value carried by PointsTotal's changed signal, so a test can
 * tell whether a load announced a new total, and its TestContext supplies the paths, clock and
 * prompter.
 */
#include "core/day_stamp.h"
#include "points/points_ledger.h"
#include "points/points_page_controller.h"
#include "points/points_total.h"
#include "points/task_board.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The task page on a fake view, as the settings page shows it before any refresh.
class PointsPageControllerTest : public ::testing::Test {
protected:
    PointsPageControllerTest()
    {
        view.title = TaskBoard::kInitialTitle;
        QObject::connect(&total, &PointsTotal::changed, [this](qint32 value) { announced << value; });
    }

    // Writes the ledger file directly, around the controller, so the value reaches the page only
    // through the next loadPointsTotal.
    void storeTotal(qint32 value) { ASSERT_TRUE(PointsLedger(ctx.context().paths).storePointsTotal(value)); }
    // What the start-up and the agreement leave behind on a first start.
    void markFirstStart()
    {
        const Settings settings(ctx.context().paths);
        // Today's stamp as the last start and the agreement flag make the daily-open and agreement
        // tasks due at the next refresh, as the first-refresh test pays them.
        ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::lastStart, dayStamp(ctx.clock().now().date())));
        ASSERT_TRUE(settings.writeFlag(SettingSection::software, SettingKey::agreementShown, true));
    }

    TestContext ctx;  // a Friday
    PointsTotal total{ctx.prompter()};
    FakePointsView view;
    // Declared after total and view, so both exist when the controller is constructed from them.
    PointsPageController controller{ctx.context(), total, view};
    QList<qint32> announced;
};

}  // namespace

TEST_F(PointsPageControllerTest, LoadingShowsTheStoredTotalAndSharesIt)
{
    // Nothing is stored yet, so the total loads as 0 and no change is announced.
    controller.loadPointsTotal();
    EXPECT_EQ(view.pointsLabel, QStringLiteral("当前积分： 0"));
    EXPECT_EQ(total.value(), 0);
    EXPECT_TRUE(announced.isEmpty());

    storeTotal(37);
    // Loading 37 changes the shared total and announces it once, with no prompt.
    controller.loadPointsTotal();
    EXPECT_EQ(view.pointsLabel, QStringLiteral("当前积分： 37"));
    EXPECT_EQ(total.value(), 37);
    EXPECT_EQ(announced, QList<qint32>{37});
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST_F(PointsPageControllerTest, LoadingShowsTheTitleTheTotalHasEarnedWithoutPaying)
{
    const struct {
        qint32 stored;
        QString title;
        std::optional<quint32> colour;
    } cases[] = {
        {0, QStringLiteral("称号：积分菜鸟 Lv.1"), std::nullopt},
        {2999, QStringLiteral("称号：写作达人 Lv.9"), 0x00FF00},
        {1000000, QStringLiteral("称号：最高等级 最强王者 Lv.MAX"), 0xFF00FF},
        {-5, TaskBoard::kInitialTitle, std::nullopt},  // a negative total leaves the label alone
    };
    markFirstStart();
    for (const auto &c : cases) {
        // Each case restores the initial title and no colour first, so a load that leaves the
        // label alone shows the initial title.
        view.title = TaskBoard::kInitialTitle;
        view.titleColour = std::nullopt;
        storeTotal(c.stored);
        controller.loadPointsTotal();
        EXPECT_EQ(view.title, c.title) << c.stored;
        EXPECT_EQ(view.titleColour, c.colour) << c.stored;
        EXPECT_EQ(total.value(), c.stored) << c.stored;  // the due tasks wait for the refresh
    }
}

TEST_F(PointsPageControllerTest, TheFirstRefreshPaysTheStartAndAgreementTasksOnce)
{
    markFirstStart();
    controller.loadPointsTotal();
    // Worked number: 12 is 2 for opening the program today plus 10 for accepting the agreement,
    // the two rows checked below.
    controller.refreshTaskBoard();
    EXPECT_EQ(view.pointsLabel, QStringLiteral("当前积分： 12"));
    EXPECT_EQ(view.title, QStringLiteral("称号：积分菜鸟 Lv.1"));
    EXPECT_EQ(view.titleColour, std::nullopt);
    const QStringList first = view.rows;
    ASSERT_EQ(first.size(), 12);
    EXPECT_EQ(first.first(), QStringLiteral("勤劳蜜蜂 每天打开一次Penmoor√完成 +2积分"));
    EXPECT_EQ(first.at(9), QStringLiteral("新手任务 同意并接受许可协议√完成 +10积分"));
    EXPECT_EQ(total.value(), 12);
    EXPECT_EQ(announced, QList<qint32>{12});

    // A second refresh on the same day pays nothing: rows, label and total stay, no second change
    // is announced, and the ledger still holds 12.
    controller.refreshTaskBoard();
    EXPECT_EQ(view.pointsLabel, QStringLiteral("当前积分： 12"));
    EXPECT_EQ(view.rows, first);
    EXPECT_EQ(total.value(), 12);
    EXPECT_EQ(announced, QList<qint32>{12});
    EXPECT_EQ(PointsLedger(ctx.context().paths).loadPointsTotal(), 12);
}

TEST_F(PointsPageControllerTest, TheTitleComesWithItsColourOrLeavesTheLabelAlone)
{
    const struct {
        const char *name;
        qint32 stored;
        QString title;
        std::optional<quint32> colour;  // none: the label keeps the colour it had
    } cases[] = {
        {"coloured title", 10000, QStringLiteral("称号：至尊等级 写作帝王 Lv.11"), 0x0000FF},
        {"title without a colour", 0, QStringLiteral("称号：积分菜鸟 Lv.1"), std::nullopt},
        {"negative total keeps the title", -5, TaskBoard::kInitialTitle, std::nullopt},
    };
    for (const auto &c : cases) {
        view.title = TaskBoard::kInitialTitle;
        // A sentinel colour shows whether a title brought its own colour or left the previous one
        // in place.
        view.titleColour = 0x123456;
        storeTotal(c.stored);
        controller.loadPointsTotal();
        controller.refreshTaskBoard();
        EXPECT_EQ(view.title, c.title) << c.name;
        EXPECT_EQ(view.titleColour, c.colour.value_or(0x123456)) << c.name;
        EXPECT_EQ(view.pointsLabel, PointsLedger::pointsLabelText(c.stored)) << c.name;
        EXPECT_EQ(total.value(), c.stored) << c.name;
    }
}

TEST(PointsTotal, EveryGatedChoiceRefusesBelowItsThresholdWithItsMessage)
{
    using G = GatedChoice;
    const struct {
        GatedChoice choice;
        int item;
        qint32 threshold;
        QString message;
    } cases[] = {
        {G::TextColour, 0, 0, QStringLiteral("失败！本功能需要0积分")},
        {G::TextColour, 1, 0, QStringLiteral("失败！本功能需要0积分")},
        {G::TopPicture, 1, 0, QStringLiteral("失败！本功能需要0积分")},
        {G::TopPicture, 2, 0, QStringLiteral("失败！本功能需要0积分")},
        {G::TopPicture, 3, 0, QStringLiteral("失败！本功能需要0积分")},
        {G::TopPicture, 4, 200, QStringLiteral("失败！本功能需要200积分")},
        {G::TopPicture, 5, 500, QStringLiteral("失败！本功能需要500积分")},
        {G::TopPicture, 6, 800, QStringLiteral("失败！本功能需800积分")},
        {G::ButtonStyle, 1, 0, QStringLiteral("失败！本功能需要0积分")},
        {G::ButtonStyle, 2, 10, QStringLiteral("失败！本功能需要10积分")},
        {G::ButtonStyle, 3, 58, QStringLiteral("失败！本功能需要58积分")},
        {G::ButtonStyle, 4, 500, QStringLiteral("失败！本功能需要500积分")},
        {G::ButtonStyle, 5, 88, QStringLiteral("失败！本功能需要88积分")},
        {G::ButtonStyle, 6, 10, QStringLiteral("失败！本功能需要10积分")},
    };
    for (const auto &c : cases) {
        ScriptedPrompter prompter;
        PointsTotal total(prompter);
        // One below the threshold is refused with one prompt, then the threshold itself passes
        // without another; for threshold 200 that is 199, then 200.
        total.setValue(c.threshold - 1);
        EXPECT_FALSE(total.allows(c.choice, c.item)) << int(c.choice) << ' ' << c.item;
        ASSERT_EQ(prompter.records().size(), 1u) << int(c.choice) << ' ' << c.item;
        EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
        EXPECT_EQ(prompter.last().text, c.message) << int(c.choice) << ' ' << c.item;
        EXPECT_EQ(prompter.last().buttons, PromptButtons::Ok);

        total.setValue(c.threshold);
        EXPECT_TRUE(total.allows(c.choice, c.item)) << int(c.choice) << ' ' << c.item;
        EXPECT_EQ(prompter.records().size(), 1u) << int(c.choice) << ' ' << c.item;
    }
}

TEST(PointsTotal, FreeItemsAndTheWindowsOwnRefusalsShowNoMessage)
{
    ScriptedPrompter prompter;
    PointsTotal total(prompter);
    // Even the lowest possible total gets these free items and the check with no feature.
    total.setValue(std::numeric_limits<qint32>::min());
    EXPECT_TRUE(total.allows(GatedChoice::TopPicture, 0));
    EXPECT_TRUE(total.allows(GatedChoice::ButtonStyle, 0));
    EXPECT_TRUE(total.allows(GatedChoice::TopPicture, 7));
    EXPECT_TRUE(total.allows(GatedChoice::TextColour, 2));
    EXPECT_TRUE(total.passesGate(std::nullopt));
    // The detailed counts are refused in the word-count window itself, not in a message box.
    EXPECT_FALSE(total.passesGate(GatedFeature::DetailedStatistics));
    // No call prompted, not even the refused DetailedStatistics gate.
    EXPECT_TRUE(prompter.records().empty());
}
