/*
 * Starts the whole application through AppHarness against a fresh program folder per test. It
 * checks start-up and shut-down: the settings file made on first run, and how damaged, foreign,
 * unreadable, linked or oversized settings are handled. It also checks that choices are restored
 * on the next start, and covers command-line files, the agreement, link buttons and global keys.
 * The Layout tests call MainWindowLayout's sizing functions directly with tables of sizes and
 * areas, then check that a started window agrees. Settings files are seeded with
 * writeFileAtomically before the harness is built and compared as GBK bytes with CRLF line ends.
 */
#include "aids/link_addresses.h"
#include "app/app_harness.h"
#include "app/main_window_layout.h"
#include "app/start_menu.h"
#include "core/atomic_file.h"
#include "documents/backup_controller.h"
#include "documents/document_messages.h"
#include "documents/writing_mode.h"
#include "platform/file_attributes.h"
#include "platform/program_directory.h"
#include "platform/termination_signals.h"
#include "platform/x11_global_hotkeys.h"
#include "settings/colour_picker.h"
#include "settings/settings_page.h"
#include "support/gbk_text.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <limits>

#include <gtest/gtest.h>

namespace {

QString iniPath(TestContext &ctx)
{
    // The settings file's path inside the test's program folder.
    return ctx.programFile(QStringLiteral("setting.ini"));
}

QByteArray iniBytes(TestContext &ctx)
{
    // A missing file yields "<missing>" rather than empty bytes, so every contains check on it
    // fails visibly.
    return readWholeFile(iniPath(ctx)).value_or(QByteArray("<missing>"));
}

}  // namespace

TEST(StartUp, FirstRunCreatesTheSettingsWithTheDesignedDefaults)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();

    // The designed first-run size of the window.
    EXPECT_EQ(run.window().size(), QSize(1119, 838));
    // The size stored for the next start stays within the screen (the test screen may be smaller).
    const QSize area = run.window().availableArea();
    // Each stored dimension is the designed one, bounded by the screen area: min(838, height) and
    // min(1119, width).
    const QString storedHeight = QString::number(std::min(838, area.height()));
    const QString storedWidth = QString::number(std::min(1119, area.width()));
    const QByteArray ini = iniBytes(ctx);
    // The file must not use bare LF line ends, and every LF must be preceded by a CR.
    EXPECT_FALSE(ini.contains("\n") && !ini.contains("\r\n"));
    EXPECT_EQ(ini.count("\n"), ini.count("\r\n"));
    // A separate reader on the same paths sees the file as it was stored, not the running
    // application's copy.
    Settings settings(ctx.context().paths);
    struct Expected {
        QString section;
        QString key;
        QString value;
    } expected[] = {
        {QStringLiteral("文本设置"), QStringLiteral("背景颜色"), QStringLiteral("0")},
        {QStringLiteral("文本设置"), QStringLiteral("文本颜色"), QStringLiteral("0")},
        {QStringLiteral("软件设置"), QStringLiteral("自动保存"), QStringLiteral("真")},
        {QStringLiteral("软件设置"), QStringLiteral("显示统计"), QStringLiteral("假")},
        {QStringLiteral("软件设置"), QStringLiteral("总在最前"), QStringLiteral("假")},
        {QStringLiteral("软件设置"), QStringLiteral("积分系统00"), QStringLiteral("真")},
        {QStringLiteral("软件设置"), QStringLiteral("按钮类型"), QStringLiteral("0")},
        {QStringLiteral("软件设置"), QStringLiteral("小提示类型"), QStringLiteral("0")},
        {QStringLiteral("软件设置"), QStringLiteral("顶图类型"), QStringLiteral("0")},
        {QStringLiteral("软件设置"), QStringLiteral("高度"), storedHeight},
        {QStringLiteral("软件设置"), QStringLiteral("宽度"), storedWidth},
        {QStringLiteral("软件设置"), QStringLiteral("最后一次登录"), QStringLiteral("20261211")},
    };
    // Each entry is checked twice: once as a parsed value, and once as the raw GBK line
    // "key=value\r\n".
    for (const Expected &e : expected) {
        EXPECT_EQ(settings.readText(e.section, e.key), e.value) << e.key.toStdString();
        // Stored as GBK bytes, key and value alike.
        EXPECT_TRUE(ini.contains(gbk(e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n")))) << e.key.toStdString();
    }
    // A first start raises no prompt.
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST(StartUp, EveryWayOfClosingLeavesTheSettingsReadOnlyAndTheNextStartRestoresThem)
{
    enum class Close { ExitItem, CloseLabel, Sigterm };
    // Each closing way gets a fresh context. The inner scope destroys the first harness before the
    // second one reads what it left behind.
    for (Close how : {Close::ExitItem, Close::CloseLabel, Close::Sigterm}) {
        TestContext ctx;
        {
            AppHarness run(ctx);
            run.start();
            // A size of the writer's own, within the test screen.
            ASSERT_TRUE(QRect(QPoint(), run.window().availableArea()).contains(QRect(0, 0, 720, 560)));
            run.window().resize(720, 560);
            SettingsPageControls page = settingsControls(run.window());
            page.autoBackup->setChecked(false);
            page.alwaysOnTop->setChecked(true);
            page.showStatistics->setChecked(true);
            page.pointsSystem->setChecked(false);
            page.largeFont->setChecked(true);
            page.tipKind->setCurrentIndex(1);
            page.textColour->setCurrentIndex(1);
            page.topPicture->setCurrentIndex(2);
            page.buttonStyle->setCurrentIndex(3);
            page.colour->setColour(0x123456);
            // The status-bar box acts on its click; the other choices take effect through the
            // confirm below.
            clickBox(page.hideStatusBar);
            QTest::mouseClick(page.confirmButton, Qt::LeftButton);

            // SIGTERM arrives asynchronously through TerminationSignals, so the test waits up to 5
            // s for an exit code before checking it.
            TerminationSignals signals;
            QObject::connect(&signals, &TerminationSignals::received, run.app.get(), &Application::terminate);
            switch (how) {
            case Close::ExitItem: menuItem(run.window(), QStringLiteral("退出"))->trigger(); break;
            case Close::CloseLabel: QTest::mousePress(run.find(QStringLiteral("关闭按钮")), Qt::LeftButton); break;
            case Close::Sigterm:
                std::raise(SIGTERM);
                QTRY_VERIFY_WITH_TIMEOUT(run.exitCode.has_value(), 5000);
                break;
            }
            ASSERT_EQ(run.exitCode, 0);
            // Every closing way must leave the settings file marked read-only.
            EXPECT_TRUE(isMarkedReadOnly(iniPath(ctx)));
        }
        AppHarness next(ctx);
        next.start();
        // The next start removes the read-only mark.
        EXPECT_FALSE(isMarkedReadOnly(iniPath(ctx)));
        EXPECT_EQ(next.window().size(), QSize(720, 560));
        SettingsPageControls page = settingsControls(next.window());
        EXPECT_FALSE(page.autoBackup->isChecked());
        EXPECT_TRUE(page.alwaysOnTop->isChecked());
        EXPECT_TRUE(page.showStatistics->isChecked());
        EXPECT_FALSE(page.pointsSystem->isChecked());
        // Large font was confirmed, yet it comes back unticked on the page and in the menu.
        EXPECT_FALSE(page.largeFont->isChecked());
        EXPECT_FALSE(menuItem(next.window(), QStringLiteral("大字号模式"))->isChecked());
        EXPECT_TRUE(page.hideStatusBar->isChecked());
        EXPECT_FALSE(ui(next.window()).statusBar->isVisible());
        EXPECT_EQ(page.tipKind->currentIndex(), 1);
        EXPECT_EQ(page.textColour->currentIndex(), 1);
        EXPECT_EQ(page.topPicture->currentIndex(), 2);
        EXPECT_EQ(page.buttonStyle->currentIndex(), 3);
        EXPECT_EQ(page.colour->colour(), 0x123456u);
        EXPECT_TRUE(next.window().windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(next.app->wordCountWindow().isVisible());
        // The points system stored as off hides its tab on the restart.
        EXPECT_FALSE(page.tabs->isTabVisible(int(SettingsTab::Points)));
    }
}

TEST(StartUp, BadSettingsFilesStartWithDefaultsAndStayUsable)
{
    QByteArray garbage;
    // 131 is odd, so i·131+7 runs through all 256 byte values once in every 256 steps. That gives
    // 8192 bytes of fixed, non-text content.
    for (int i = 0; i < 8192; ++i)
        garbage += char((i * 131 + 7) % 256);
    const QByteArray softwareSection = gbk(QStringLiteral("[软件设置]"));
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"binary garbage", garbage},
        {"no sections", gbk(QStringLiteral("高度=600\r\n宽度=700\r\n"))},
        {"LF line ends", softwareSection + "\n" + gbk(QStringLiteral("高度=600\n宽度=700\n"))},
        {"a 40 KB line", softwareSection + "\r\n" + gbk(QStringLiteral("状态栏=")) + QByteArray(40 << 10, 'x') + "\r\n"},
        {"duplicate keys", softwareSection + "\r\n" + gbk(QStringLiteral("高度=600\r\n高度=300\r\n宽度=700\r\n"))},
        {"sizes below the minimum", softwareSection + "\r\n" + gbk(QStringLiteral("高度=-5\r\n宽度=abc\r\n"))},
    };
    for (const Case &c : cases) {
        TestContext ctx;
        ASSERT_TRUE(writeFileAtomically(iniPath(ctx), c.bytes).ok);
        AppHarness run(ctx);
        run.start();
        // Whatever the file holds, the window is never smaller than 400×400.
        EXPECT_GE(run.window().width(), 400) << c.name;
        EXPECT_GE(run.window().height(), 400) << c.name;
        if (QByteArray(c.name) == "LF line ends" || QByteArray(c.name) == "duplicate keys") {
            // Only these two cases hold a readable section. For the duplicate keys the first 高度
            // wins: 600, not 300.
            EXPECT_EQ(run.window().size(), QSize(700, 600)) << c.name;
        }
        // A value written is read back.
        clickBox(settingsControls(run.window()).hideStatusBar);
        EXPECT_EQ(run.app->settings().readText(QStringLiteral("软件设置"), QStringLiteral("状态栏")),
                  QStringLiteral("隐藏")) << c.name;
        run.app->requestExit();
        EXPECT_EQ(run.exitCode, 0) << c.name;
    }
}

TEST(StartUp, AnUnwritableProgramFolderLosesTheSettingsButNothingElse)
{
    TestContext ctx;
    // A regular file where the folder should be: nothing can be created inside it.
    const QString blocker = ctx.programFile(QStringLiteral("blocked"));
    ASSERT_TRUE(writeFileAtomically(blocker, "x").ok);
    ctx.context().paths.programDir = blocker;
    AppHarness run(ctx);
    run.start();
    // The designed default size is used, since no stored size can be read.
    EXPECT_EQ(run.window().size(), QSize(1119, 838));
    // The start button puts the editor into writing mode.
    QTest::mouseClick(ui(run.window()).startButton, Qt::LeftButton);
    EXPECT_TRUE(ui(run.window()).editor->isEnabled());
    typeText(ui(run.window()).editor, QStringLiteral("无处备份的一句"));
    // Closing while writing a new document asks; the writer goes back to writing, until the
    // system ends the program. No backup could be written, and the question does not claim one.
    ctx.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kBackToWriting});
    run.app->requestExit();
    EXPECT_TRUE(ctx.prompter().scriptDone());
    EXPECT_TRUE(ctx.prompter().last().text.contains(QStringLiteral("没有备份"))) << ctx.prompter().last().text.toStdString();
    // Answering "back to writing" cancels the exit.
    EXPECT_FALSE(run.exitCode.has_value());
    EXPECT_TRUE(ui(run.window()).editor->isEnabled());
    // terminate ends the run even while writing, with exit code 0.
    run.app->terminate();
    EXPECT_EQ(run.exitCode, 0);
    // The file in the folder's place is left untouched.
    EXPECT_EQ(readWholeFile(blocker), QByteArray("x"));
}

TEST(StartUp, ASettingsFileThatCannotBeReadOrWrittenGivesTheDefaults)
{
    TestContext ctx;
    // A folder where the file should be: it exists, yet no read or write of it succeeds.
    ASSERT_TRUE(QDir(ctx.programDir()).mkdir(QStringLiteral("setting.ini")));
    AppHarness run(ctx);
    run.start();
    // Here the window opens at the 400×400 minimum, not the first-run size.
    EXPECT_EQ(run.window().size(), QSize(400, 400));
    // Flags nobody can read keep their first-run values: the backup stays on.
    EXPECT_TRUE(settingsControls(run.window()).autoBackup->isChecked());
    clickBox(settingsControls(run.window()).hideStatusBar);
    EXPECT_FALSE(ui(run.window()).statusBar->isVisible());
    QTest::mouseClick(ui(run.window()).startButton, Qt::LeftButton);
    EXPECT_TRUE(ui(run.window()).editor->isEnabled());
    ctx.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kBackToWriting});
    run.app->requestExit();
    EXPECT_FALSE(run.exitCode.has_value());
    run.app->terminate();
    EXPECT_EQ(run.exitCode, 0);
    // The folder is still in place after exit; it is neither replaced nor removed.
    EXPECT_TRUE(QFileInfo(iniPath(ctx)).isDir());
}

TEST(StartUp, ADamagedOrForeignSettingsFileKeepsTheBackupOnAndIsStoredInGbk)
{
    const QString sizes = QStringLiteral("[软件设置]\r\n高度=600\r\n宽度=700\r\n");
    struct Case {
        const char *name;
        QByteArray bytes;
        bool backupOn;
        bool pointsTabShown;
    } cases[] = {
        {"the flags are missing", gbk(sizes), true, true},
        {"the flags hold garbage", gbk(sizes + QStringLiteral("自动保存=\r\n积分系统00=是\r\n")), true, true},
        {"the writer turned them off", gbk(sizes + QStringLiteral("自动保存=假\r\n积分系统00=假\r\n")), false, false},
        {"saved as UTF-8", (sizes + QStringLiteral("自动保存=假\r\n")).toUtf8(), false, true},
        {"saved as UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + sizes.toUtf8(), true, true},
    };
    for (const Case &c : cases) {
        TestContext ctx;
        ASSERT_TRUE(writeFileAtomically(iniPath(ctx), c.bytes).ok) << c.name;
        AppHarness run(ctx);
        run.start();
        EXPECT_EQ(run.window().size(), QSize(700, 600)) << c.name;
        EXPECT_EQ(settingsControls(run.window()).autoBackup->isChecked(), c.backupOn) << c.name;
        EXPECT_EQ(settingsControls(run.window()).tabs->isTabVisible(int(SettingsTab::Points)), c.pointsTabShown) << c.name;

        // The start-up's confirm stores the flags back, in GBK, in the one section the file has.
        const QByteArray ini = iniBytes(ctx);
        const QString yesOrNo = c.backupOn ? QStringLiteral("真") : QStringLiteral("假");
        // The file now starts with the original lines in GBK, even when it came in as UTF-8.
        EXPECT_TRUE(ini.startsWith(gbk(sizes))) << c.name;
        EXPECT_TRUE(ini.contains(gbk(QStringLiteral("自动保存=") + yesOrNo + QStringLiteral("\r\n")))) << c.name;
        // The stored flags join the existing section instead of adding a second header.
        EXPECT_EQ(ini.count(gbk(QStringLiteral("[软件设置]"))), 1) << c.name;

        // On, the backup keeps what is typed.
        ui(run.window()).titleField->setText(QStringLiteral("草稿"));
        QTest::mouseClick(ui(run.window()).startButton, Qt::LeftButton);
        typeText(ui(run.window()).editor, QStringLiteral("第一句"));
        // Flushing writes the backup now. It is named from the title and placed under 备份, and it
        // exists only when backup is on.
        run.app->backupController().flush();
        const QString backup = ctx.programFile(QStringLiteral("备份/草稿.txt"));
        EXPECT_EQ(QFileInfo::exists(backup), c.backupOn) << c.name;
        // Going back at the question at exit keeps the text; the system's request ends the run.
        // The question tells where the text is when the writer quits without saving.
        ctx.prompter().clear();
        ctx.prompter().script(ScriptedPrompter::Choice{DocumentMessages::kBackToWriting});
        run.app->requestExit();
        EXPECT_FALSE(run.exitCode.has_value()) << c.name;
        ASSERT_FALSE(ctx.prompter().records().empty()) << c.name;
        // The close question's wording depends on whether a backup exists.
        EXPECT_EQ(ctx.prompter().last().text,
                  DocumentMessages::closeQuestion(QStringLiteral("草稿"), QString(), c.backupOn))
            << c.name;
        run.app->terminate();
        EXPECT_EQ(run.exitCode, 0) << c.name;
    }
}

TEST(StartUp, AStoredSizeBeyondTheScreenOpensAtTheScreensAvailableArea)
{
    const QByteArray section = gbk(QStringLiteral("[软件设置]\r\n"));
    const QByteArray height = gbk(QStringLiteral("高度="));
    const QByteArray width = gbk(QStringLiteral("宽度="));
    // A marker in the table meaning "the screen's available width or height", resolved once the
    // screen is known.
    constexpr int kArea = -1;  // the screen's available width or height
    struct Case {
        const char *name;
        QByteArray storedHeight;
        QByteArray storedWidth;
        int expectedHeight;
        int expectedWidth;
    } cases[] = {
        {"the largest widget size", "16777215", "16777215", kArea, kArea},
        {"a 40 KB number, read as INT_MAX", QByteArray(40 << 10, '9'), "500", kArea, 500},
        {"taller than the screen only", "100000", "500", kArea, 500},
        {"wider than the screen only", "450", "100000", 450, kArea},
        {"a size that fits", "450", "500", 450, 500},
    };
    for (const Case &c : cases) {
        TestContext ctx;
        ASSERT_TRUE(writeFileAtomically(iniPath(ctx), section + height + c.storedHeight + "\r\n" + width +
                                                          c.storedWidth + "\r\n").ok) << c.name;
        AppHarness run(ctx);
        run.start();
        QApplication::processEvents();  // the window paints at the size it opened with
        const QSize area = run.window().screen()->availableGeometry().size();
        // The screen must be at least 500×450, or the cases that fit would be bounded too.
        ASSERT_GE(area.width(), 500);
        ASSERT_GE(area.height(), 450);
        const QSize expected(c.expectedWidth == kArea ? area.width() : c.expectedWidth,
                             c.expectedHeight == kArea ? area.height() : c.expectedHeight);
        EXPECT_EQ(run.window().size(), expected) << c.name;
        // What is stored is what the next start opens with.
        const Settings &settings = run.app->settings();
        // The stored size equals the size the window opened at.
        EXPECT_EQ(settings.readNumber(QStringLiteral("软件设置"), QStringLiteral("高度")), expected.height()) << c.name;
        EXPECT_EQ(settings.readNumber(QStringLiteral("软件设置"), QStringLiteral("宽度")), expected.width()) << c.name;
        run.app->requestExit();
        EXPECT_EQ(run.exitCode, 0) << c.name;
    }
}

TEST(Layout, TheStoredSizeIsBoundedByTheAvailableAreaAndRaisedToTheMinimum)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        const char *name;
        QSize size;
        QSize area;
        QSize stored;
    } cases[] = {
        {"fits", {1119, 838}, {1920, 1040}, {1119, 838}},
        {"exactly the area", {1920, 1040}, {1920, 1040}, {1920, 1040}},
        {"the largest widget size", {16777215, 16777215}, {1920, 1040}, {1920, 1040}},
        {"INT_MAX", {kMax, kMax}, {1366, 728}, {1366, 728}},
        {"too wide only", {5000, 600}, {1366, 728}, {1366, 600}},
        {"too tall only", {700, 5000}, {1366, 728}, {700, 728}},
        {"below the minimum", {-5, 0}, {1366, 728}, {400, 400}},
        {"an area below the minimum", {1119, 838}, {320, 240}, {400, 400}},
        {"no screen", {16777215, 900}, {}, {16777215, 900}},
    };
    // Each dimension is bounded by the area, then raised to 400. "too wide only": 5000 becomes
    // 1366 and 600 stays. For a 320×240 area the bound gives 320×240, and the minimum then raises
    // it to 400×400. An empty area returns the size unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(MainWindowLayout::storedSize(c.size, c.area), c.stored) << c.name;
}

TEST(Layout, TheWindowIsPlacedAndSizedInsideTheScreensAvailableArea)
{
    const struct {
        const char *name;
        QRect window;
        QRect area;
        QRect placed;
    } cases[] = {
        {"fits where it is", {50, 50, 1119, 838}, {0, 0, 1920, 1040}, {50, 50, 1119, 838}},
        {"a laptop with a bottom panel", {50, 50, 1119, 838}, {0, 0, 1366, 728}, {50, 0, 1119, 728}},
        {"a laptop with a top panel", {50, 50, 1119, 838}, {0, 27, 1366, 741}, {50, 27, 1119, 741}},
        {"off the right edge", {900, 50, 1119, 600}, {0, 0, 1366, 728}, {247, 50, 1119, 600}},
        {"left of a second screen", {-200, 100, 800, 600}, {1920, 0, 1280, 1024}, {1920, 100, 800, 600}},
        {"larger than the area both ways", {50, 50, 3000, 2000}, {0, 0, 1366, 728}, {0, 0, 1366, 728}},
        {"no screen", {50, 50, 1119, 838}, {}, {50, 50, 1119, 838}},
    };
    // The window is moved and shrunk to fit the area. "off the right edge": 900+1119 passes 1366,
    // so x becomes 1366−1119 = 247. "bottom panel": the height shrinks to 728 and y moves to 0.
    for (const auto &c : cases)
        EXPECT_EQ(MainWindowLayout::placedInside(c.window, c.area), c.placed) << c.name;

    // The started window lies inside its screen's available area.
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    // A started window also obeys the same rule.
    EXPECT_TRUE(run.window().screen()->availableGeometry().contains(run.window().geometry()));
}

TEST(Layout, AWindowLargerThanItsScreenStoresTheScreensAvailableArea)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    const QSize area = w.availableArea();
    ASSERT_EQ(area, w.screen()->availableGeometry().size());
    // Enlarges the window 300×200 beyond the area. The window keeps this size; only the stored
    // size is bounded.
    w.resize(area + QSize(300, 200));
    // The window keeps the size it was given; only what the next start opens with is bounded.
    EXPECT_EQ(w.size(), area + QSize(300, 200));
    EXPECT_EQ(run.app->settings().readNumber(QStringLiteral("软件设置"), QStringLiteral("高度")), area.height());
    EXPECT_EQ(run.app->settings().readNumber(QStringLiteral("软件设置"), QStringLiteral("宽度")), area.width());
}

TEST(StartUp, SettingsFilesThatAreLinksAreNeverMarkedThroughTheLinkNorCreatedAtItsTarget)
{
    struct Case {
        const char *name;
        bool targetExists;
    } cases[] = {
        {"dangling links", false},
        {"the user's links to the user's files", true},
    };
    for (const Case &c : cases) {
        TestContext ctx;
        QTemporaryDir elsewhere;
        const QString programTarget = elsewhere.filePath(QStringLiteral("program.ini"));
        const QString workingTarget = elsewhere.filePath(QStringLiteral("working.ini"));
        if (c.targetExists) {
            ASSERT_TRUE(writeFileAtomically(programTarget, gbk(QStringLiteral("[软件设置]\r\n高度=500\r\n宽度=600\r\n"))).ok);
            ASSERT_TRUE(writeFileAtomically(workingTarget, "").ok);
        }
        // Both settings files, the program's and the working one, are symbolic links into another
        // folder. Their targets exist only in the second case.
        ASSERT_TRUE(QFile::link(programTarget, iniPath(ctx)));
        ASSERT_TRUE(QFile::link(workingTarget, ctx.context().paths.workingFile(QStringLiteral("setting.ini"))));
        // In the dangling case the target does not exist, so the value read here stands for an
        // absent file.
        const QFileDevice::Permissions modeBefore = QFileInfo(programTarget).permissions();
        {
            AppHarness run(ctx);
            run.start();
            run.app->requestExit();
            ASSERT_EQ(run.exitCode, 0) << c.name;
        }
        // Dangling links are never followed to create their targets, and existing targets are not
        // removed.
        EXPECT_EQ(QFileInfo::exists(programTarget), c.targetExists) << c.name;
        EXPECT_EQ(QFileInfo::exists(workingTarget), c.targetExists) << c.name;
        // The link itself stays a link; it is not replaced by a regular file.
        EXPECT_TRUE(QFileInfo(iniPath(ctx)).isSymLink()) << c.name;
        if (c.targetExists) {
            // Written through, with the size it held, yet never marked read-only through the link.
            Settings settings(ctx.context().paths);
            // The existing target was written through the link and kept its width of 600. Its
            // permissions are unchanged, so the read-only mark never reached it.
            EXPECT_EQ(settings.readText(QStringLiteral("软件设置"), QStringLiteral("最后一次登录")), QStringLiteral("20261211")) << c.name;
            EXPECT_EQ(settings.readNumber(QStringLiteral("软件设置"), QStringLiteral("宽度")), 600) << c.name;
            EXPECT_EQ(QFileInfo(programTarget).permissions(), modeBefore) << c.name;
        }
    }
}

TEST(StartUp, AFileNamedOnTheCommandLineOpensInWritingMode)
{
    TestContext ctx;
    const QString chapter = ctx.programFile(QStringLiteral("第一章.初稿.txt"));
    ASSERT_TRUE(writeFileAtomically(chapter, gbk(QStringLiteral("风起。\r\n云涌。"))).ok);
    const QString notes = ctx.programFile(QStringLiteral("notes"));
    ASSERT_TRUE(writeFileAtomically(notes, QByteArray()).ok);
    struct Case {
        QString path;
        QString title;  // empty: a generated temporary title
        QString text;
    } cases[] = {
        {chapter, QStringLiteral("第一章"), QStringLiteral("风起。\n云涌。")},
        {notes, QString(), QString()},
    };
    for (const Case &c : cases) {
        // The harness's second argument is the path named on the command line.
        AppHarness run(ctx, c.path);
        run.start();
        const QString title = ui(run.window()).titleField->text();
        // The chapter's title is its file name up to the first dot. The empty "notes" file, which
        // has no extension, gets a generated temporary title checked by its fixed prefix.
        if (c.title.isEmpty())
            EXPECT_TRUE(title.startsWith(QStringLiteral("临时文本： 产生于2026年12月11日9时5分7秒"))) << title.toStdString();
        else
            EXPECT_EQ(title, c.title);
        // A document opened from a file locks its title field.
        EXPECT_FALSE(ui(run.window()).titleField->isEnabled());
        // The GBK CRLF text reaches the editor with LF line ends.
        EXPECT_EQ(ui(run.window()).editor->toPlainText(), c.text);
        EXPECT_TRUE(run.app->session().documentOpened());
        EXPECT_EQ(run.app->session().openedFilePath(), c.path);
    }
}

// The file is named on the command line, but it is not there to read: the writer is told why,
// and the program starts idle with the backup of that title as the last run left it.
TEST(StartUp, ACommandLineFileThatCannotBeReadIsReportedAndTheBackupKept)
{
    TestContext ctx;
    // The backup carries the name of the title the command-line file would have, as left by a
    // previous run.
    const QString backup = ctx.programFile(QStringLiteral("备份/第一章.txt"));
    ASSERT_TRUE(QDir(ctx.programDir()).mkdir(QStringLiteral("备份")));
    const QByteArray lastRun = gbk(QStringLiteral("第一章\r\n昨夜写到这里"));
    ASSERT_TRUE(writeFileAtomically(backup, lastRun).ok);
    // A folder used as the command-line path in the second case.
    ASSERT_TRUE(QDir(ctx.programDir()).mkdir(QStringLiteral("卷")));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {ctx.programFile(QStringLiteral("第一章.txt")), QStringLiteral("文件不存在")},
        {ctx.programFile(QStringLiteral("卷")), QStringLiteral("这是一个文件夹")},
    };
    for (const auto &c : cases) {
        AppHarness run(ctx, c.path);
        run.start();
        // Exactly one prompt, holding the reason for that case.
        EXPECT_EQ(ctx.prompter().texts(), QStringList{DocumentMessages::unreadableFileMessage(c.path, c.reason)});
        EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("Penmoor"));
        // The program starts idle: title field open and empty, editor disabled and showing the
        // welcome text.
        EXPECT_TRUE(ui(run.window()).titleField->isEnabled());
        EXPECT_TRUE(ui(run.window()).titleField->text().isEmpty());
        EXPECT_FALSE(ui(run.window()).editor->isEnabled());
        EXPECT_EQ(ui(run.window()).editor->toPlainText(), WritingMode::welcomeText());
        EXPECT_TRUE(run.app->session().openedFilePath().isEmpty());
        run.app->backupController().flush();
        // After a flush the old backup is byte-for-byte unchanged, and no other file appears
        // beside it.
        EXPECT_EQ(readWholeFile(backup), lastRun);
        EXPECT_EQ(QDir(ctx.programFile(QStringLiteral("备份"))).entryList(QDir::Files), QStringList{QStringLiteral("第一章.txt")});
        // The context is shared between cases, so its prompts are cleared before the next one.
        ctx.prompter().clear();
    }
}

TEST(StartUp, TheAgreementComesOnceOnTheFirstStartBeforeTheCommandLineFile)
{
    TestContext ctx;
    const QString chapter = ctx.programFile(QStringLiteral("章.txt"));
    ASSERT_TRUE(writeFileAtomically(chapter, gbk(QStringLiteral("正文"))).ok);
    {
        AppHarness run(ctx, chapter);
        run.start();
        // The agreement is shown once, before the command-line file is loaded: its editor text
        // does not hold the file's text.
        EXPECT_EQ(run.agreementsShown, 1);
        EXPECT_FALSE(run.agreementEditorText.contains(QStringLiteral("正文")));
        EXPECT_EQ(ui(run.window()).editor->toPlainText(), QStringLiteral("正文"));
        // Accepting stores the flag that the next start uses to skip the agreement.
        EXPECT_TRUE(run.app->settings().readFlag(QStringLiteral("软件设置"), QStringLiteral("新手1")));
    }
    AppHarness again(ctx);
    again.start();
    EXPECT_EQ(again.agreementsShown, 0);
}

TEST(StartUp, RefusingTheAgreementEndsTheProgramThroughTheShutDown)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.refuseAgreement = true;
    // startUp is called directly so that refusing can end the run inside it.
    run.app->startUp();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.app->hasFinished());
    // Refusing goes through the normal shut-down: exit 0, the file marked read-only, and the
    // agreement flag still stored.
    EXPECT_TRUE(isMarkedReadOnly(iniPath(ctx)));
    EXPECT_TRUE(run.app->settings().readFlag(QStringLiteral("软件设置"), QStringLiteral("新手1")));
    // No global key is registered when the agreement is refused.
    EXPECT_TRUE(run.hotkeys.keys.isEmpty());
}

TEST(StartUp, LinkButtonsHandTheirAddressesToTheDesktop)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    run.app->settingsController().showSettingsPage(SettingsTab::Support);
    auto *blog = run.find<QPushButton>(QStringLiteral("官方博客按钮"));
    QTest::mouseClick(blog, Qt::LeftButton);
    auto *mail = run.find<QPushButton>(QStringLiteral("超级链接框1"));
    QTest::mouseClick(mail, Qt::LeftButton);
    // The harness records every address handed to the desktop instead of opening it.
    ASSERT_EQ(run.openedUrls.size(), 2);
    EXPECT_EQ(run.openedUrls.at(0), LinkAddresses::addressOf(u"官方博客按钮"));
    EXPECT_TRUE(run.openedUrls.at(0).isValid());
    EXPECT_EQ(run.openedUrls.at(1).scheme(), QStringLiteral("mailto"));
}

TEST(StartUp, TakesOnlyTheSettingsKeyFromOtherProgramsAndAnswersIt)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    // F12 empties the text: another program in front must not reach it, so it stays the editor's.
    ASSERT_EQ(run.hotkeys.keys, QList<int>{Qt::Key_F8});
    SettingsPageControls page = settingsControls(run.window());
    page.tabs->setCurrentIndex(int(SettingsTab::Support));
    // The key opens the page on the tab it was left on, unlike the menu, which resets it.
    run.hotkeys.press(run.app->settingsHotkeyId());
    EXPECT_TRUE(page.page->isVisible());
    EXPECT_EQ(page.tabs->currentIndex(), int(SettingsTab::Support));
}

TEST(Layout, PlacesTheFrameForEverySizeAndStoresIt)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    // Positions at the default width of 1119: the close label at 1119−25 = 1094 and the minimise
    // label at 1119−49 = 1070. The page is centred: 1119/2−592/2 = 263 and 838/2−368/2 = 235.
    EXPECT_EQ(ui(w).titleField->width(), 864);
    EXPECT_EQ(ui(w).startButton->x(), 971);
    EXPECT_EQ(ui(w).recordButton->x(), 1062);
    EXPECT_EQ(ui(w).closeLabel->x(), 1094);
    EXPECT_EQ(ui(w).minimiseLabel->x(), 1070);
    EXPECT_EQ(ui(w).titleBar->width(), 1031);
    EXPECT_EQ(ui(w).settingsPage->pos(), QPoint(263, 235));

    // At 1500×900 the same offsets give 1475 and 1451, with the corner handle at 1500−8. The page
    // moves to (454, 266).
    w.resize(1500, 900);
    EXPECT_EQ(ui(w).closeLabel->x(), 1475);
    EXPECT_EQ(ui(w).minimiseLabel->x(), 1451);
    EXPECT_EQ(resizeHandle(w, QStringLiteral("右上调节器"))->x(), 1492);
    EXPECT_EQ(ui(w).settingsPage->pos(), QPoint(1500 / 2 - 592 / 2, 900 / 2 - 368 / 2));
    // The top resize handle lies entirely above the window's top edge.
    EXPECT_LT(resizeHandle(w, QStringLiteral("上调节器"))->geometry().bottom(), 0);

    const int shownHeight = ui(w).editor->height();
    clickBox(settingsControls(w).hideStatusBar);
    // Hiding the status bar gives its 20 pixels to the editor.
    EXPECT_EQ(ui(w).editor->height(), shownHeight + 20);

    // A resize below the minimum is raised to 400×400, and that size is stored.
    w.resize(300, 300);
    EXPECT_EQ(w.size(), QSize(400, 400));
    EXPECT_EQ(run.app->settings().readNumber(QStringLiteral("软件设置"), QStringLiteral("高度")), 400);
    EXPECT_EQ(run.app->settings().readNumber(QStringLiteral("软件设置"), QStringLiteral("宽度")), 400);
}

TEST(StartUp, TheConfirmShowsATipOfTheChosenKindAndTheDiaryKeepsItsOwn)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    QLabel *tip = ui(run.window()).statusFields[2];
    // The default tip kind shows its first tip in the third status field.
    EXPECT_EQ(tip->text(),
              QStringLiteral("小提示：1、中国位于亚洲东部、太平洋西岸，它的版图被形象地比作一只头朝东尾朝西的金鸡，地势西高东低。"));
    SettingsPageControls page = settingsControls(run.window());
    page.tipKind->setCurrentIndex(2);
    QTest::mouseClick(page.confirmButton, Qt::LeftButton);
    EXPECT_TRUE(tip->text().startsWith(QStringLiteral("本软件由")));
    EXPECT_TRUE(tip->text().endsWith(QStringLiteral("与Corvane共同打造")));

    // Each tick of the tip timer shows the next tip of the chosen kind.
    ASSERT_TRUE(ui(run.window()).tipTimer->isActive());
    tip->setText(QString());
    // Emits the timer's timeout directly to act as one tick without waiting for the interval.
    ASSERT_TRUE(QMetaObject::invokeMethod(ui(run.window()).tipTimer, "timeout", Qt::DirectConnection));
    EXPECT_TRUE(tip->text().endsWith(QStringLiteral("与Corvane共同打造")));

    // Diary mode shows its own text in the tip field and stops the tip timer.
    menuItem(run.window(), QStringLiteral("新建日记"))->trigger();
    EXPECT_EQ(tip->text(), QStringLiteral("日记模式"));
    EXPECT_FALSE(ui(run.window()).tipTimer->isActive());
}

TEST(StartUp, AnInstalledProgramKeepsItsFilesInThePerUserFolderEvenWhereItCouldWrite)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString userData = prefix.filePath(QStringLiteral("home/data/Penmoor"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // A portable copy: the folder it may write to.
    EXPECT_EQ(programDirectoryFor(bin, userData), bin);
    // Installed: the menu entry stands in share/applications beside bin/.
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/applications"))));
    ASSERT_TRUE(writeFileAtomically(prefix.filePath(QStringLiteral("share/applications/org.penmoor.Penmoor.desktop")),
                                    "[Desktop Entry]\n").ok);
    // With the entry under share/applications, the per-user folder is chosen, and
    // resolveProgramDirectory also creates it.
    EXPECT_EQ(programDirectoryFor(bin, userData), userData);
    EXPECT_EQ(resolveProgramDirectory(bin, userData), userData);
    EXPECT_TRUE(QFileInfo(userData).isDir());
}

// Without an X11 display (here offscreen; on Wayland alike) no key can be had for the whole
// system: registration returns 0 and the program runs without the keys.
TEST(StartUp, WithoutAnX11DisplayTheGlobalKeysAreNotRegistered)
{
    X11GlobalHotkeys keys;
    // registerKey returns 0 when no key can be had. releaseAll is still called with nothing
    // registered.
    EXPECT_EQ(keys.registerKey(Qt::Key_F8), 0);
    EXPECT_EQ(keys.registerKey(Qt::Key_F12), 0);
    keys.releaseAll();
}
