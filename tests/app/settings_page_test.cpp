/*
 * Drives the settings page through its real widgets in a started application, then checks what the
 * main window, the word-count window and the stored settings show. Before each test the fixture
 * starts an AppHarness and clears the scripted prompter, so each test sees only the prompts it
 * causes. Tests that expect a question queue the prompter's answers (yes, no, or a colour for the
 * picker) before the action that asks. Some then check that every queued answer was used. The
 * pixel checks grab the drawn widgets and count light or dark pixels instead of comparing exact
 * images.
 */
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "settings/colour_picker.h"
#include "settings/settings_page.h"
#include "statistics/word_count_window.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QVersionNumber>

#include <gtest/gtest.h>

namespace {

class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.start();
        // Clearing after the start leaves texts() and records() holding only what the test itself
        // triggers.
        ctx.prompter().clear();
    }

    // Built from the window on every call, so no test keeps a control set across the actions it
    // performs.
    SettingsPageControls page() { return settingsControls(run.window()); }
    QString stored(const QString &key, const QString &section = QStringLiteral("软件设置"))
    {
        // Reads what confirm or cancel wrote to the settings, not what the controls currently
        // show. This is how tests tell a choice that was only made from one that was stored.
        return run.app->settings().readText(section, key);
    }

    // ctx is declared before run, so it is built first and destroyed last; run's initialiser takes
    // it by reference.
    TestContext ctx;
    AppHarness run{ctx};
};

// Collects a combo box's item captions in order; an empty box gives an empty list.
QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

}  // namespace

TEST_F(SettingsPageTest, HoldsEveryControlWithItsCaptionAndDesignedState)
{
    EXPECT_EQ(page().page->objectName(), QStringLiteral("关于"));
    EXPECT_EQ(page().page->title(), QStringLiteral("设置"));
    EXPECT_EQ(page().page->size(), QSize(592, 368));
    EXPECT_FALSE(page().page->isVisible());
    // Looks the tab widget up by object name; the ASSERT stops the test before a null is
    // dereferenced.
    auto *tabs = run.find<QTabWidget>(QStringLiteral("高级选择夹1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->size(), QSize(584, 336));
    // The four designed tabs, and the writing page's after them.
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("功能设置"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("应用中心"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("积分任务"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("技术支持"));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("页面排版"));
    EXPECT_EQ(run.find<QPushButton>(QStringLiteral("保存设置"))->text(), QStringLiteral("确定"));
    EXPECT_EQ(run.find<QLabel>(QStringLiteral("透明标签1"))->text(), QStringLiteral("取消"));

    // Pairs of object name and caption. The ASSERT inside the loop ends the test at the first
    // missing box and reports its name.
    const struct {
        const char *name;
        const char *caption;
    } boxes[] = {
        {"状态栏选择", "隐藏状态栏"}, {"透明化选择", "软件透明"}, {"总在最前选择", "总在最前"},
        {"自动保存", "开启丢稿找回（在应用中心找回）仅支持断电、死机蓝屏等方式或者误删文件的文件恢复"},
        {"大字体", "大字号模式（快捷键：F2）"}, {"显示统计", "显示字数统计"}, {"积分系统", "开启积分系统"},
    };
    for (const auto &b : boxes) {
        auto *box = run.find<QCheckBox>(QString::fromUtf8(b.name));
        ASSERT_NE(box, nullptr) << b.name;
        EXPECT_EQ(box->text(), QString::fromUtf8(b.caption));
    }
    EXPECT_EQ(items(run.find<QComboBox>(QStringLiteral("提示类型"))),
              (QStringList{QStringLiteral("中国地理历史"), QStringLiteral("励志名言警句"), QStringLiteral("你我共同打造"),
                           QStringLiteral("自定义文本")}));
    EXPECT_EQ(items(run.find<QComboBox>(QStringLiteral("文本颜色"))), (QStringList{QStringLiteral("白色"), QStringLiteral("黑色")}));
    // For these two boxes only the item count and the last caption are checked.
    EXPECT_EQ(items(run.find<QComboBox>(QStringLiteral("顶图类型"))).size(), 7);
    EXPECT_EQ(items(run.find<QComboBox>(QStringLiteral("按钮类型"))).last(), QStringLiteral("秋景所感（10积分）"));
    EXPECT_NE(run.find<ColourPicker>(QStringLiteral("颜色")), nullptr);
    // One name and version, from the project's: the page, the drawn title and the window manager's.
    const QVersionNumber version = QVersionNumber::fromString(QLatin1String(PENMOOR_VERSION));
    const QString title = run.find<QLabel>(QStringLiteral("版本标签"))->text();
    EXPECT_EQ(title, QStringLiteral("Penmoor%1—你的原创写作助手 v%1.%2 简单·不简单").arg(version.majorVersion()).arg(version.minorVersion()));
    EXPECT_EQ(ui(run.window()).titleBar->text(), title);
    EXPECT_EQ(run.window().windowTitle(), title);
    // The build number's label has no name of its own: it is the page's label that says what it is.
    QLabel *buildNumber = nullptr;
    // Scans every label on the page for the prefix; if several matched, the last would be kept.
    for (QLabel *label : page().page->findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("版本工程号：")))
            buildNumber = label;
    }
    ASSERT_NE(buildNumber, nullptr);
    EXPECT_EQ(buildNumber->text(), QStringLiteral("版本工程号：") + QLatin1String(PENMOOR_VERSION));
    // These controls are only required to exist; their captions and contents are not checked.
    for (const char *name : {"积分显示", "称号显示", "称号说明按钮", "超级列表框1", "刷新任务按钮", "加密器标签1"})
        EXPECT_NE(run.find(QString::fromUtf8(name)), nullptr) << name;
}

// The controller's behaviour is the settings logic tests'; here the real controls reach it and
// the real windows show what it asks for.

TEST_F(SettingsPageTest, TheMenuOpensAndClosesThePageOnItsFirstTab)
{
    // Moving to the Support tab first means the check below proves that the menu resets the tab to
    // Function.
    page().tabs->setCurrentIndex(int(SettingsTab::Support));
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    EXPECT_TRUE(page().page->isVisible());
    EXPECT_EQ(page().tabs->currentIndex(), int(SettingsTab::Function));
    // The same menu item closes the open page.
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    EXPECT_FALSE(page().page->isVisible());

    // The app-centre item opens the same page, but on its own tab.
    menuItem(run.window(), QStringLiteral("应用中心"))->trigger();
    EXPECT_TRUE(page().page->isVisible());
    EXPECT_EQ(page().tabs->currentIndex(), int(SettingsTab::AppCentre));
}

TEST_F(SettingsPageTest, TheCancelLabelOnlyHidesAndTheConfirmButtonStoresAndKeepsBothWindowsOnTop)
{
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    // Ticking only changes the control. Nothing is stored or applied until confirm.
    page().alwaysOnTop->setChecked(true);
    // A press on the cancel label is enough to hide the page.
    QTest::mousePress(page().cancelLabel, Qt::LeftButton);
    EXPECT_FALSE(page().page->isVisible());
    // Cancel neither stores the choice nor applies it, yet the box keeps its tick.
    EXPECT_EQ(stored(QStringLiteral("总在最前")), QStringLiteral("假"));
    EXPECT_TRUE(page().alwaysOnTop->isChecked());
    EXPECT_FALSE(run.window().windowFlags() & Qt::WindowStaysOnTopHint);

    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    // The tick still on the box is what this confirm stores and applies.
    QTest::mouseClick(page().confirmButton, Qt::LeftButton);
    EXPECT_FALSE(page().page->isVisible());
    EXPECT_EQ(stored(QStringLiteral("总在最前")), QStringLiteral("真"));
    EXPECT_TRUE(run.window().windowFlags() & Qt::WindowStaysOnTopHint);
    // The on-top hint reaches the word-count window as well as the main window.
    EXPECT_TRUE(run.app->wordCountWindow().windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(SettingsPageTest, EveryControlReachesTheChoicesAndTheConfirmShowsThemOnTheWindows)
{
    // Each control is set directly. The model's choices follow at once, before any confirm.
    page().colour->setColour(0x123456);
    page().autoBackup->setChecked(false);
    page().showStatistics->setChecked(true);
    page().largeFont->setChecked(true);
    page().alwaysOnTop->setChecked(true);
    page().buttonStyle->setCurrentIndex(3);
    page().topPicture->setCurrentIndex(2);
    page().textColour->setCurrentIndex(1);
    page().tipKind->setCurrentIndex(2);
    // Points is made the current tab before the points system is turned off, so the check after
    // confirm shows the page leaving a tab it hides.
    page().tabs->setCurrentIndex(int(SettingsTab::Points));
    page().pointsSystem->setChecked(false);

    // Fields not set here keep their defaults, so the comparison also shows that nothing else
    // changed.
    SettingsChoices expected;
    expected.backgroundColour = 0x123456;
    expected.autoBackup = false;
    expected.showStatistics = true;
    expected.largeFont = true;
    expected.alwaysOnTop = true;
    expected.buttonStyle = 3;
    expected.topPicture = 2;
    expected.textColour = 1;
    expected.tipKind = 2;
    expected.pointsSystem = false;
    EXPECT_EQ(run.app->settingsModel().choices(), expected);

    QTest::mouseClick(page().confirmButton, Qt::LeftButton);
    // Large font means 25 points; the menu test below shows 16 without it.
    EXPECT_EQ(ui(run.window()).editor->font().pointSize(), 25);
    EXPECT_TRUE(menuItem(run.window(), QStringLiteral("大字号模式"))->isChecked());
    EXPECT_TRUE(run.app->wordCountWindow().isVisible());
    EXPECT_FALSE(page().tabs->isTabVisible(int(SettingsTab::Points)));
    EXPECT_NE(page().tabs->currentIndex(), int(SettingsTab::Points));
    EXPECT_TRUE(ui(run.window()).topBand->isVisible());
    EXPECT_FALSE(ui(run.window()).topBand->pixmap().isNull());
    // Top picture 2 loads an image 1024 pixels wide into the band.
    EXPECT_EQ(ui(run.window()).topBand->pixmap().width(), 1024);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), QColor(Qt::black));
    // Nothing has been written yet, so the word-count window shows its placeholder text.
    EXPECT_EQ(run.app->wordCountWindow().counts->toPlainText(), QStringLiteral("开始书写之后会显示详细的字数统计"));
}

TEST_F(SettingsPageTest, ClicksOnTheStatusBarTransparencyAndBackupBoxesActAtOnce)
{
    // The controller opens the page directly, without the menu.
    run.app->settingsController().showSettingsPage();
    clickBox(page().transparent);
    // Transparency acts on the click, without confirm: about 220/255, within 0.01, and back to
    // fully opaque on the second click.
    EXPECT_NEAR(run.window().windowOpacity(), 220 / 255.0, 0.01);
    clickBox(page().transparent);
    EXPECT_DOUBLE_EQ(run.window().windowOpacity(), 1.0);

    clickBox(page().hideStatusBar);
    EXPECT_FALSE(ui(run.window()).statusBar->isVisible());
    clickBox(page().hideStatusBar);
    EXPECT_TRUE(ui(run.window()).statusBar->isVisible());

    // The backup box starts ticked, so this click turns backup off and gives exactly one prompt.
    clickBox(page().autoBackup);
    EXPECT_EQ(ctx.prompter().texts(), QStringList{QStringLiteral("关闭成功")});
}

TEST_F(SettingsPageTest, LargeFontAndWordCountMenuItemsToggle)
{
    // The menu item and the page's box mirror each other in both directions. The font follows at
    // once: 25 points on, 16 off.
    QAction *largeFont = menuItem(run.window(), QStringLiteral("大字号模式"));
    largeFont->trigger();
    EXPECT_TRUE(page().largeFont->isChecked());
    EXPECT_TRUE(largeFont->isChecked());
    EXPECT_EQ(ui(run.window()).editor->font().pointSize(), 25);
    largeFont->trigger();
    EXPECT_FALSE(page().largeFont->isChecked());
    EXPECT_FALSE(largeFont->isChecked());
    EXPECT_EQ(ui(run.window()).editor->font().pointSize(), 16);

    // The word-count item shows and hides the word-count window and keeps the page's box in step.
    QAction *wordCount = menuItem(run.window(), QStringLiteral("字数统计"));
    wordCount->trigger();
    EXPECT_TRUE(page().showStatistics->isChecked());
    EXPECT_TRUE(wordCount->isChecked());
    EXPECT_TRUE(run.app->wordCountWindow().isVisible());
    wordCount->trigger();
    EXPECT_FALSE(page().showStatistics->isChecked());
    EXPECT_FALSE(run.app->wordCountWindow().isVisible());
}

TEST_F(SettingsPageTest, AStyleChosenButNotConfirmedStaysOffTheWindowWhenColoursChange)
{
    // The window's start button in the style on screen: 经典暗色系, 0xC06000 behind the caption.
    const auto buttonCorner = [this] { return ui(run.window()).startButton->grab().toImage().pixelColor(2, 2); };
    // Pixel (2, 2) lies just inside the button, where the style's colour is drawn.
    const QColor confirmed = buttonCorner();
    ASSERT_EQ(confirmed, QColor(0x00, 0x60, 0xC0));

    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    // Drops any prompts raised by opening the page.
    ctx.prompter().clear();
    // 清爽夏日系, its recommended colour declined; then the text colour and a background colour.
    ctx.prompter().script(PromptAnswer::No);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to act as the
    // writer's pick. The queued No answers the question this style asks.
    page().buttonStyle->setCurrentIndex(1);
    Q_EMIT page().buttonStyle->activated(1);
    ctx.prompter().script(PromptAnswer::Yes);  // black on the black background: asked, and taken
    page().textColour->setCurrentIndex(1);
    Q_EMIT page().textColour->activated(1);
    // The text colour applies at once, but the start button keeps the confirmed style.
    EXPECT_EQ(buttonCorner(), confirmed);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), QColor(Qt::black));
    // The queued colour is what the picker returns when it is clicked.
    ctx.prompter().script(0xC0C0C0u);
    QTest::mouseClick(page().colour, Qt::LeftButton);
    EXPECT_EQ(buttonCorner(), confirmed);

    // Cancel neither applies nor stores the chosen style; index 0 stays stored.
    QTest::mouseClick(page().cancelLabel, Qt::LeftButton);
    EXPECT_EQ(buttonCorner(), confirmed);
    EXPECT_EQ(stored(QStringLiteral("按钮类型")), QStringLiteral("0"));

    // The next confirm shows the chosen style: 0xFFA8FF behind the caption.
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    // The combo box still holds index 1 after cancel, so this confirm applies and stores it.
    QTest::mouseClick(page().confirmButton, Qt::LeftButton);
    EXPECT_EQ(buttonCorner(), QColor(0xFF, 0xA8, 0xFF));
    EXPECT_EQ(stored(QStringLiteral("按钮类型")), QStringLiteral("1"));
}

TEST_F(SettingsPageTest, ATickedBoxShowsItsTickOnTheDarkPage)
{
    // The default page: black background, white text.
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    // Asks the box's own style where the indicator is drawn, then counts the pixels in that
    // rectangle whose grey is above 160. Returns the light count together with the rectangle's
    // area.
    const auto tickPixels = [](QCheckBox *box) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QImage drawn = box->grab().toImage();
        int light = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                light += qGray(drawn.pixel(x, y)) > 160;
        return std::pair{light, indicator.width() * indicator.height()};
    };
    // Default state: backup ticked and status bar shown, which gives one ticked and one unticked
    // box to compare.
    ASSERT_TRUE(page().autoBackup->isChecked());
    ASSERT_FALSE(page().hideStatusBar->isChecked());
    const auto [ticked, area] = tickPixels(page().autoBackup);
    const auto [unticked, sameArea] = tickPixels(page().hideStatusBar);
    // Both boxes use the same style, so both indicators must have the same size.
    ASSERT_EQ(area, sameArea);
    // The tick's light strokes stand out of a dark box; a filled or empty box is no tick.
    EXPECT_GT(ticked, unticked + 6);
    EXPECT_LT(ticked, area * 2 / 3);
}

TEST_F(SettingsPageTest, AColourTheTextWouldVanishIntoIsAskedFirstAndThePageStaysReadable)
{
    menuItem(run.window(), QStringLiteral("设置"))->trigger();
    ctx.prompter().clear();
    // Each low-contrast question is expected to be exactly this text.
    const QString question = SettingsController::kLowContrastQuestion;
    const QColor white(Qt::white), black(Qt::black);

    // 黑色 on the default black background: "否" keeps white text on screen and in the box.
    ctx.prompter().script(PromptAnswer::No);
    page().textColour->setCurrentIndex(1);
    Q_EMIT page().textColour->activated(1);
    EXPECT_EQ(ctx.prompter().texts(), QStringList{question});
    // Declining puts the combo box back on white, and the editor text stays white.
    EXPECT_EQ(page().textColour->currentIndex(), 0);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), white);

    // A white background under white text: "否" keeps the black background.
    ctx.prompter().script(0xF8F8F8u);
    ctx.prompter().script(PromptAnswer::No);
    QTest::mouseClick(page().colour, Qt::LeftButton);
    EXPECT_EQ(ctx.prompter().texts(), (QStringList{question, question}));
    // The picker keeps its colour 0, and the editor background stays black.
    EXPECT_EQ(page().colour->colour(), 0u);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Base), black);

    // Taken anyway: the editor shows what the writer asked for, the page's own labels and
    // buttons stay readable (black on the near-white page), and "取消" can still be found.
    ctx.prompter().script(0xF8F8F8u);
    ctx.prompter().script(PromptAnswer::Yes);
    QTest::mouseClick(page().colour, Qt::LeftButton);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Base), QColor(0xF8, 0xF8, 0xF8));
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), white);
    // Counts the opaque pixels with grey below 80 in each grabbed control. More than 10 means dark
    // drawing, such as black text, is visible on the near-white page.
    for (QWidget *control : std::initializer_list<QWidget *>{page().cancelLabel, page().confirmButton, page().largeFont}) {
        const QImage drawn = control->grab().toImage();
        int dark = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                dark += qAlpha(drawn.pixel(x, y)) == 255 && qGray(drawn.pixel(x, y)) < 80;
        EXPECT_GT(dark, 10) << control->objectName().toStdString();
    }
    // A colour that reads well asks nothing.
    page().textColour->setCurrentIndex(1);
    Q_EMIT page().textColour->activated(1);
    EXPECT_EQ(ctx.prompter().texts().size(), 3);
    EXPECT_EQ(ui(run.window()).editor->palette().color(QPalette::Text), black);
    // Every queued answer was consumed, so no question went unasked.
    EXPECT_TRUE(ctx.prompter().scriptDone());
}
