/*
 * Runs the whole application through AppHarness on a TestContext to check the points page of the
 * settings panel. The settings menu item and the refresh button pay task points, while the F8
 * hotkey only shows the page. A title is painted in its own colour, a choice refused for lack of
 * points is undone without touching the window or setting.ini, and accepting a recommendation
 * recolours the window. The total shown comes from the program folder wherever the program starts.
 * Totals are seeded before start through PointsLedger, and prompts are scripted and recorded
 * through ctx.prompter().
 */
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "core/atomic_file.h"
#include "core/day_stamp.h"
#include "platform/colour_value.h"
#include "points/points_ledger.h"
#include "settings/settings.h"
#include "settings/colour_picker.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QImage>

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Seeds the total through the same ledger and program paths the app reads; a failed store returns
// from this helper only, so the calling test goes on with whatever total was there.
void storeTotal(TestContext &ctx, qint32 total)
{
    ASSERT_TRUE(PointsLedger(ctx.context().paths).storePointsTotal(total));
}

// A writer's choice in a combo box: the item becomes current and the box reports the choice.
void choose(QComboBox *box, int item)
{
    // setCurrentIndex emits currentIndexChanged but not activated, which Qt raises only for user
    // picks; emitting activated by hand reaches handlers that listen for the writer's choice.
    box->setCurrentIndex(item);
    Q_EMIT box->activated(item);
}

// Snapshots the row texts in order, so a rebuild with identical rows compares equal while any
// change of text or order shows.
QStringList rows(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}  // namespace

// Payments, titles and gates are the points and settings logic tests'; here the real page and
// boxes reach them.

TEST(PointsPage, TheMenuAndTheRefreshButtonRefreshTheTasksButF8DoesNot)
{
    TestContext ctx;  // a Friday
    AppHarness run(ctx);
    run.start();
    SettingsPageControls page = settingsControls(run.window());
    // Before any refresh the label shows zero, even though tasks are already due.
    EXPECT_EQ(page.pointsLabel->text(), QStringLiteral("当前积分： 0"));

    // Triggering the menu item refreshes and pays the first start's tasks: the total goes from 0
    // to 12, and the first of twelve rows is the daily-opening task, marked done.
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    EXPECT_EQ(page.pointsLabel->text(), QStringLiteral("当前积分： 12"));
    EXPECT_EQ(page.titleLabel->text(), QStringLiteral("称号：积分菜鸟 Lv.1"));
    ASSERT_EQ(page.taskList->count(), 12);
    EXPECT_EQ(page.taskList->item(0)->text(), QStringLiteral("勤劳蜜蜂 每天打开一次Penmoor√完成 +2积分"));

    // 1000 characters written today: the button pays it.
    Settings &settings = run.app->settings();
    // Writing the 1000-character counter stamped with the context's day makes that task due; the
    // refresh click then pays one point, 12 to 13, seen both on the label and in the app's total.
    ASSERT_TRUE(settings.write(QStringLiteral("软件设置"), QStringLiteral("1000字"), dayStamp(QDate(2026, 12, 11))));
    QTest::mouseClick(page.refreshTasksButton, Qt::LeftButton);
    EXPECT_EQ(page.pointsLabel->text(), QStringLiteral("当前积分： 13"));
    EXPECT_EQ(run.app->pointsTotal().value(), 13);

    // F8 shows the page without paying or rebuilding anything.
    ASSERT_TRUE(settings.write(QStringLiteral("软件设置"), QStringLiteral("8000字"), dayStamp(QDate(2026, 12, 11))));
    const QStringList rowsBefore = rows(page.taskList);
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    // The hotkey is pressed through the harness by the id the app registered; the page must end up
    // visible with the total and rows unchanged.
    run.hotkeys.press(run.app->settingsHotkeyId());
    EXPECT_TRUE(page.page->isVisible());
    EXPECT_EQ(run.app->pointsTotal().value(), 13);
    EXPECT_EQ(rows(page.taskList), rowsBefore);
}

namespace {

// How many pixels of an image are within a small distance of a colour.
int pixelsNear(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts only if fully opaque and each channel is within 24 of the target, so
            // antialiased edges blended with the background drop out; for 0x00FF00, (10, 240, 20)
            // counts but (30, 255, 0) does not.
            if (c.alpha() == 255 && std::abs(c.red() - colour.red()) <= 24 && std::abs(c.green() - colour.green()) <= 24
                && std::abs(c.blue() - colour.blue()) <= 24)
                ++count;
        }
    return count;
}

}  // namespace

TEST(PointsPage, ATitleIsDrawnInItsColour)
{
    struct Case {
        qint32 total;
        QString title;
        quint32 colour;
    } cases[] = {
        // The menu's refresh pays the first start's 12 points before the title is drawn.
        {400, QStringLiteral("称号：积分能手 Lv.4"), 0xFFFFFF},  // no colour of its own: the text colour
        {500, QStringLiteral("称号：积分达人 Lv.5"), 0x00FF00},
        {10000, QStringLiteral("称号：至尊等级 写作帝王 Lv.11"), 0x0000FF},
        {100000, QStringLiteral("称号：至尊等级 银牌写手 Lv.20"), 0xFF0090},
        {300000, QStringLiteral("称号：至尊等级 金牌写手 Lv.24"), 0xFF00FF},
    };
    // Each case seeds its total, starts a new app, refreshes through the menu and switches to the
    // points tab before grabbing the title.
    for (const Case &c : cases) {
        TestContext ctx;
        storeTotal(ctx, c.total);
        AppHarness run(ctx);
        run.start();
        SettingsPageControls page = settingsControls(run.window());
        menuItem(run.window(), QStringLiteral("设置"))->trigger();
        page.tabs->setCurrentIndex(int(SettingsTab::Points));
        QLabel *title = page.titleLabel;
        // ASSERT skips the colour checks of a case whose title differs; e.g. 400 plus the 12 paid
        // is 412, still the Lv.4 title.
        ASSERT_EQ(title->text(), c.title) << c.total;
        const QImage drawn = title->grab().toImage();
        const QColor expected = colourFromValue(c.colour);
        // Glyph cores in the title's colour, none in the page's white text colour unless that
        // is the title's colour; the page's background is black.
        EXPECT_GT(pixelsNear(drawn, expected), 20) << c.total;
        // White is ruled out only for titles with a colour of their own; for the 400 case white is
        // the expected colour, so this check would contradict the first.
        if (c.colour != 0xFFFFFF) {
            EXPECT_EQ(pixelsNear(drawn, Qt::white), 0) << c.total;
        }
    }
}

TEST(PointsPage, ARefusedChoiceResetsItsBoxAndLeavesTheWindowAndSettingsAsTheyWere)
{
    struct Case {
        const char *box;
        int item;
        qint32 total;
        QString message;
    } cases[] = {
        {"顶图类型", 4, 199, QStringLiteral("失败！本功能需要200积分")},
        {"按钮类型", 2, 9, QStringLiteral("失败！本功能需要10积分")},
        {"文本颜色", 1, -1, QStringLiteral("失败！本功能需要0积分")},
        {"文本颜色", 0, -1, QStringLiteral("失败！本功能需要0积分")},
    };
    for (const Case &c : cases) {
        TestContext ctx;
        storeTotal(ctx, c.total);
        AppHarness run(ctx);
        run.start();
        // Start-up prompts are cleared so exactly one record, the refusal, is counted.
        ctx.prompter().clear();
        // The file's bytes before the choice, or empty if it cannot be read, for comparison after
        // the refusal.
        const QByteArray iniBefore = readWholeFile(ctx.programFile(QStringLiteral("setting.ini"))).value_or("");
        auto *box = run.find<QComboBox>(QString::fromUtf8(c.box));
        // Colour and editor text colour are captured before the choice to show the refusal changed
        // neither.
        const quint32 colour = settingsControls(run.window()).colour->colour();
        const QColor text = ui(run.window()).editor->palette().color(QPalette::Text);
        // E.g. top picture item 4 with 199 points gives the 200-point message; the text colour
        // cases with -1 points show that even a zero-point gate refuses a negative total.
        choose(box, c.item);
        ASSERT_EQ(ctx.prompter().records().size(), 1u) << c.box << c.item;
        EXPECT_EQ(ctx.prompter().last().text, c.message) << c.box << c.item;
        // The refused box falls back to item 0, even when item 0 itself was the refused pick.
        EXPECT_EQ(box->currentIndex(), 0) << c.box << c.item;
        EXPECT_EQ(settingsControls(run.window()).colour->colour(), colour) << c.box << c.item;
        EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), text) << c.box << c.item;
        EXPECT_EQ(readWholeFile(ctx.programFile(QStringLiteral("setting.ini"))).value_or(""), iniBefore) << c.box << c.item;
    }
}

TEST(PointsPage, AcceptingARecommendationRecoloursTheWindowAtOnce)
{
    TestContext ctx;
    // 200 points is exactly the top-picture gate from the refusal cases, so here the choice goes
    // through.
    storeTotal(ctx, 200);
    AppHarness run(ctx);
    run.start();
    ctx.prompter().clear();
    SettingsPageControls page = settingsControls(run.window());
    // The Yes answer is queued before choosing so the prompt raised by the choice takes it.
    ctx.prompter().script(PromptAnswer::Yes);
    choose(page.topPicture, 4);
    // Accepting sets the colour box to white and the text colour box to item 1, and the editor's
    // base is already white before confirming.
    EXPECT_EQ(page.colour->colour(), 0xFFFFFFu);
    EXPECT_EQ(page.textColour->currentIndex(), 1);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Base), QColor(Qt::white));
    // After confirm the editor's text is black and the top band is visible.
    QTest::mouseClick(page.confirmButton, Qt::LeftButton);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(ui(run.window()).topBand->isVisible());
}

// Started from a manuscript folder, the program shows the program folder's total and leaves the
// folder as it was; a total an earlier version kept in that folder is taken over at the first
// start, once.
TEST(PointsPage, TheTotalIsTheProgramFoldersWhereverTheProgramStarts)
{
    const struct {
        const char *name;
        std::optional<qint32> programTotal;
        std::optional<qint32> oldTotal;  // in the starting folder's setting.ini
        qint32 shown;
    } cases[] = {
        {"the program folder's total", 300, std::nullopt, 300},
        {"the program folder's total beside an old one", 300, 77, 300},
        {"an old total only", std::nullopt, 77, 77},
    };
    for (const auto &c : cases) {
        TestContext ctx;
        const AppPaths &paths = ctx.context().paths;
        // The starting folder's setting.ini, whose bytes must be identical after both starts.
        const QString workingIni = paths.workingFile(Settings::kFileName);
        if (c.programTotal)
            storeTotal(ctx, *c.programTotal);
        if (c.oldTotal) {
            // An AppPaths with the working folder in both leading places makes the ledger write
            // the total into the starting folder's setting.ini.
            ASSERT_TRUE(PointsLedger(AppPaths{paths.workingDir, paths.workingDir, {}}).storePointsTotal(*c.oldTotal));
        }
        QFile old(workingIni);
        const QByteArray oldBytes = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray("<none>");
        old.close();
        // Two starts: both must show the same number, so a total taken over is taken once, e.g. 77
        // alone shows 77 both times, and 300 beside 77 shows 300, not 377.
        for (int start = 0; start < 2; ++start) {
            AppHarness run(ctx);
            run.start();
            EXPECT_EQ(settingsControls(run.window()).pointsLabel->text(),
                      QStringLiteral("当前积分： %1").arg(c.shown)) << c.name << " start " << start;
            // Each run exits before the next harness starts on the same context.
            run.app->requestExit();
        }
        // Afterwards the program folder's ledger itself holds the shown number.
        EXPECT_EQ(PointsLedger(AppPaths{paths.programDir, ctx.programDir(), {}}).loadPointsTotal(), c.shown) << c.name;
        QFile after(workingIni);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray("<none>"), oldBytes) << c.name;
    }
}
