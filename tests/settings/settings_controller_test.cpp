/*
 * Drives SettingsController and ThemeChoices against fake views, a recording gate and a scripted
 * prompter, with setting.ini in a fresh temporary program folder, and checks what each user action
 * stores, paints and asks. SettingsWorld wires one of everything together, and edit() plays the
 * page reporting its controls into the model. Most choices are stored and acted on only by the
 * confirm, while the status bar, transparency and word-count menu act and store at the click.
 * Gated choices that are refused fall back to item 0, and colour recommendations and low-contrast
 * questions go through the prompter.
 */
#include "core/gbk_codec.h"
#include "settings/choice_gate.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_controller.h"
#include "settings/settings_model.h"
#include "settings/status_tips.h"
#include "settings/theme_choices.h"
#include "settings/tip_picker.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// The question asked after an allowed top picture, or a button style that has a colour; the theme
// tests compare it exactly.
const QString kRecommendation = QStringLiteral("是否使用推荐背景颜色？");

// Records every gate it is asked and answers them all alike; the points total's own thresholds
// and refusal texts are the points tests' business.
class FakeGate : public ChoiceGate {
public:
    // One question the gate was asked; tests compare whole lists, so both the order and the count
    // are checked.
    struct Request {
        GatedChoice choice;
        int item;
        bool operator==(const Request &) const = default;
    };

    bool allows(GatedChoice choice, int item) override
    {
        asked.push_back({choice, item});
        // A single answer for every question: setting refuses turns all of them down.
        return !refuses;
    }

    bool refuses = false;
    std::vector<Request> asked;
};

// The settings controllers on fake views, setting.ini in a fresh temporary program folder.
struct SettingsWorld {
    // Counts settingsPageOpened signals; the toggle test checks that only opening the page from
    // the menu emits one.
    SettingsWorld() { QObject::connect(&controller, &SettingsController::settingsPageOpened, [this] { ++pageOpenings; }); }

    // The writer changes controls on the page: the page reports the choices it shows now.
    void edit(const std::function<void(SettingsChoices &)> &change)
    {
        // Starts from the model's current choices, so the controls a change leaves alone are
        // reported as they stand.
        SettingsChoices choices = model.choices();
        change(choices);
        // editChoices may act at once (a new background colour repaints and may ask a question);
        // most other choices wait for the confirm.
        controller.editChoices(choices);
    }
    QString stored(const QString &key, const QString &section = SettingSection::software) const
    {
        // Empty when the key was never written.
        return settings.readText(section, key);
    }

    TestContext ctx;
    // A reference into ctx, so ctx must come first; every member below is built in declaration
    // order from the ones above it.
    ScriptedPrompter &prompter = ctx.prompter();
    Settings settings{ctx.context().paths};
    SettingsModel model;
    FakeSettingsView view;
    FakeThemeView theme;
    FakeGate gate;
    FakeTipView tipField;
    // The name callback returns fixed GBK bytes, so the tip text shown after a confirm is
    // predictable.
    TipPicker picker{ctx.programDir(), ctx.random(), [] { return GbkCodec::encode(u"李四"); }};
    StatusTips tips{model, tipField, prompter, picker};
    SettingsController controller{settings, model, view, theme, gate, tips, prompter};
    ThemeChoices themeChoices{model, theme, gate, prompter};
    int pageOpenings = 0;
};

class SettingsControllerTest : public ::testing::Test, public SettingsWorld {};

}  // namespace

TEST_F(SettingsControllerTest, ConfirmStoresEveryChoiceAndAppliesIt)
{
    // The page is marked shown so that the confirm can be seen to hide it.
    view.pageShown = true;
    edit([](SettingsChoices &c) {
        c.backgroundColour = 0x123456;
        c.autoBackup = false;
        c.showStatistics = true;
        c.largeFont = true;
        c.alwaysOnTop = true;
        c.pointsSystem = false;
        c.buttonStyle = 3;
        c.topPicture = 2;
        c.textColour = 1;
        c.tipKind = 2;
    });
    controller.confirmSettings();

    // Each row gives a section, a key and the expected text: flags are stored as 真 or 假, numbers
    // as decimal text, and an empty value means the key is absent.
    const struct {
        QString section;
        QString key;
        QString value;
    } expected[] = {
        {SettingSection::text, SettingKey::backgroundColour, QString::number(0x123456)},
        {SettingSection::text, SettingKey::textColour, QStringLiteral("1")},
        {SettingSection::software, SettingKey::autoBackup, QStringLiteral("假")},
        {SettingSection::software, SettingKey::showStatistics, QStringLiteral("真")},
        {SettingSection::software, SettingKey::alwaysOnTop, QStringLiteral("真")},
        {SettingSection::software, SettingKey::pointsSystem, QStringLiteral("假")},
        {SettingSection::software, SettingKey::buttonStyle, QStringLiteral("3")},
        {SettingSection::software, SettingKey::tipKind, QStringLiteral("2")},
        {SettingSection::software, SettingKey::topPicture, QStringLiteral("2")},
        {SettingSection::software, SettingKey::largeFontUsed, QStringLiteral("真")},
        // Written at their own clicks, never by the confirm.
        {SettingSection::software, SettingKey::statusBar, QString()},
        {SettingSection::software, SettingKey::transparency, QString()},
    };
    for (const auto &e : expected)
        EXPECT_EQ(stored(e.key, e.section), e.value) << e.key.toStdString();

    EXPECT_FALSE(view.pageShown);
    EXPECT_EQ(view.editorFontSize, SettingsController::kLargeFontSize);
    EXPECT_TRUE(view.largeFontMenuChecked);
    EXPECT_TRUE(view.wordCountShown);
    EXPECT_TRUE(view.alwaysOnTop);
    EXPECT_FALSE(view.pointsTabShown);
    EXPECT_EQ(theme.topPicture, 2);
    EXPECT_EQ(theme.buttonStyle, 3);
    // Text colour item 1 is painted as 0x000000 once the gate allows it.
    EXPECT_EQ(theme.textColour, 0x000000u);
    EXPECT_EQ(theme.background, 0x123456u);
    // On the confirm only the text colour goes through the gate, once, with the chosen item.
    EXPECT_EQ(gate.asked, (std::vector<FakeGate::Request>{{GatedChoice::TextColour, 1}}));
    // The tip turns at once, of the kind just chosen.
    EXPECT_EQ(tipField.text, QStringLiteral("本软件由李四与Corvane共同打造"));
    // A confirm that passes the gate asks the prompter nothing.
    EXPECT_TRUE(prompter.records().empty());
}

TEST_F(SettingsControllerTest, ARefusedTextColourIsStoredAsTheFirstItemAndNothingIsPainted)
{
    // The gate runs before the choices are stored, so the refusal's reset is what is stored.
    edit([](SettingsChoices &c) { c.textColour = 1; });
    // A sentinel that stays only if nothing paints the text colour.
    theme.textColour = 0x123456;
    gate.refuses = true;
    controller.confirmSettings();
    // "0" is stored because the refusal reset the model to item 0.
    EXPECT_EQ(stored(SettingKey::textColour, SettingSection::text), QStringLiteral("0"));
    EXPECT_EQ(model.choices().textColour, 0);
    EXPECT_EQ(theme.textColour, 0x123456u);
}

TEST_F(SettingsControllerTest, CancelOnlyHidesAndTheNextConfirmStoresThePendingChoice)
{
    // A confirm with the defaults stores the starting values (tipKind "0", alwaysOnTop 假) that are
    // checked after the cancel.
    controller.confirmSettings();
    // Confirming without the large font records no use of it.
    EXPECT_EQ(stored(SettingKey::largeFontUsed), QString());

    controller.toggleSettingsPage();
    edit([](SettingsChoices &c) {
        c.tipKind = 2;
        c.alwaysOnTop = true;
    });
    controller.cancelSettings();
    EXPECT_FALSE(view.pageShown);
    // Still the values from the first confirm: the cancel wrote nothing.
    EXPECT_EQ(stored(SettingKey::tipKind), QStringLiteral("0"));
    EXPECT_EQ(stored(SettingKey::alwaysOnTop), QStringLiteral("假"));
    EXPECT_FALSE(view.alwaysOnTop);
    // The page keeps what the writer set.
    EXPECT_EQ(model.choices().tipKind, 2);
    EXPECT_TRUE(model.choices().alwaysOnTop);

    // Reopening and confirming without edits stores and applies the model's pending choices from
    // before the cancel.
    controller.toggleSettingsPage();
    controller.confirmSettings();
    EXPECT_FALSE(view.pageShown);
    EXPECT_EQ(stored(SettingKey::tipKind), QStringLiteral("2"));
    EXPECT_EQ(stored(SettingKey::alwaysOnTop), QStringLiteral("真"));
    EXPECT_TRUE(view.alwaysOnTop);
}

TEST_F(SettingsControllerTest, TheMenuTogglesThePageOnItsFirstTabAndOnlyItsOpeningAsksForTheTasks)
{
    // Starting on another tab shows that the toggle resets the page to its first tab.
    view.tab = SettingsTab::Support;
    controller.toggleSettingsPage();
    EXPECT_TRUE(view.pageShown);
    EXPECT_EQ(view.tab, SettingsTab::Function);
    EXPECT_EQ(pageOpenings, 1);

    view.tab = SettingsTab::Points;
    // The second toggle hides the page and still resets the tab, with no new opening signal.
    controller.toggleSettingsPage();
    EXPECT_FALSE(view.pageShown);
    EXPECT_EQ(view.tab, SettingsTab::Function);
    EXPECT_EQ(pageOpenings, 1);

    // Showing the page by any other way (the app centre item, F1, F8) refreshes nothing.
    controller.showSettingsPage(SettingsTab::AppCentre);
    EXPECT_TRUE(view.pageShown);
    EXPECT_EQ(view.tab, SettingsTab::AppCentre);
    // With no tab argument the current tab is kept.
    controller.showSettingsPage();
    EXPECT_EQ(view.tab, SettingsTab::AppCentre);
    EXPECT_EQ(pageOpenings, 1);
}

TEST(SettingsControllerRestore, TakesTheStoredChoicesAndActsOnTheWindow)
{
    using S = SettingsChoices;
    // Each case lists the values written to the software and text sections before the restore,
    // then what the model and the window must show afterwards.
    struct Case {
        const char *name;
        std::vector<std::pair<QString, QString>> software;  // key, value
        std::vector<std::pair<QString, QString>> text;
        SettingsChoices expected;  // the large font is the model's, here on
        bool statusBarShown;
        int opacity;
    };
    // Builds the expected choices field by field; many arguments are bool, so their order matters.
    const auto choices = [](quint32 colour, int picture, int textColour, int tip, int style, bool hideBar,
                            bool transparent, bool onTop, bool backup, bool statistics, bool points) {
        S c;
        c.backgroundColour = colour;
        c.topPicture = picture;
        c.textColour = textColour;
        c.tipKind = tip;
        c.buttonStyle = style;
        c.hideStatusBar = hideBar;
        c.transparent = transparent;
        c.alwaysOnTop = onTop;
        c.autoBackup = backup;
        c.largeFont = true;
        c.showStatistics = statistics;
        c.pointsSystem = points;
        return c;
    };
    const Case cases[] = {
        // Absent flags read as the first run stores them (backup and points on), absent numbers
        // as item 0.
        {"nothing stored", {}, {}, choices(0, 0, 0, 0, 0, false, false, false, true, false, true), true, 255},
        {"everything stored",
         {{SettingKey::statusBar, QStringLiteral("隐藏")}, {SettingKey::transparency, QStringLiteral("真")},
          {SettingKey::autoBackup, QStringLiteral("真")}, {SettingKey::alwaysOnTop, QStringLiteral("真")},
          {SettingKey::pointsSystem, QStringLiteral("真")}, {SettingKey::showStatistics, QStringLiteral("真")},
          {SettingKey::tipKind, QStringLiteral("3")}, {SettingKey::buttonStyle, QStringLiteral("6")},
          {SettingKey::topPicture, QStringLiteral("5")}},
         {{SettingKey::backgroundColour, QString::number(0x336699)}, {SettingKey::textColour, QStringLiteral("1")}},
         choices(0x336699, 5, 1, 3, 6, true, true, true, true, true, true), false, SettingsController::kTransparentAlpha},
        {"items the boxes do not have, a colour beyond 24 bits",
         {{SettingKey::statusBar, QStringLiteral("显示")}, {SettingKey::transparency, QStringLiteral("假")},
          {SettingKey::tipKind, QStringLiteral("4")}, {SettingKey::buttonStyle, QStringLiteral("7")},
          {SettingKey::topPicture, QStringLiteral("-1")}},
         {{SettingKey::backgroundColour, QString::number(0x7F00FF00)}, {SettingKey::textColour, QStringLiteral("2")}},
         choices(0x00FF00, -1, -1, -1, -1, false, false, false, true, false, true), true, 255},
    };
    for (const Case &c : cases) {
        SettingsWorld w;
        for (const auto &[key, value] : c.software)
            ASSERT_TRUE(w.settings.writeText(SettingSection::software, key, value));
        for (const auto &[key, value] : c.text)
            ASSERT_TRUE(w.settings.writeText(SettingSection::text, key, value));
        // The large font is set through the page beforehand, and the restore must leave it as it
        // is.
        w.edit([](S &s) { s.largeFont = true; });
        // Whatever the window showed before, the restore decides.
        w.view.opacity = 17;
        w.view.statusBarShown = !c.statusBarShown;
        w.view.wordCountMenuChecked = !c.expected.showStatistics;
        w.theme.background = 0xABCDEF;
        w.theme.buttonStyle = 99;

        w.controller.restoreFromSettings();
        EXPECT_EQ(w.model.choices(), c.expected) << c.name;
        EXPECT_EQ(w.view.statusBarShown, c.statusBarShown) << c.name;
        // kTransparentAlpha when transparency is stored as 真, otherwise 255.
        EXPECT_EQ(w.view.opacity, c.opacity) << c.name;
        EXPECT_EQ(w.view.wordCountMenuChecked, c.expected.showStatistics) << c.name;
        EXPECT_EQ(w.theme.background, c.expected.backgroundColour) << c.name;
        EXPECT_EQ(w.theme.buttonStyle, c.expected.buttonStyle) << c.name;
        EXPECT_TRUE(w.prompter.records().empty()) << c.name;
    }
}

TEST_F(SettingsControllerTest, StatusBarAndTransparencyActAndAreStoredAtTheClick)
{
    edit([](SettingsChoices &c) { c.hideStatusBar = true; });
    // Each click lays the window out once more, so layouts counts 1 to 4 over the four clicks.
    controller.onStatusBarBoxClicked();
    EXPECT_FALSE(view.statusBarShown);
    EXPECT_EQ(stored(SettingKey::statusBar), QStringLiteral("隐藏"));
    EXPECT_EQ(view.layouts, 1);
    edit([](SettingsChoices &c) { c.hideStatusBar = false; });
    controller.onStatusBarBoxClicked();
    EXPECT_TRUE(view.statusBarShown);
    EXPECT_EQ(stored(SettingKey::statusBar), QStringLiteral("显示"));
    EXPECT_EQ(view.layouts, 2);

    edit([](SettingsChoices &c) { c.transparent = true; });
    controller.onTransparencyBoxClicked();
    // Turning transparency on gives opacity 220, and turning it off gives 255.
    EXPECT_EQ(view.opacity, 220);
    EXPECT_EQ(stored(SettingKey::transparency), QStringLiteral("真"));
    // The first transparency click also stores transferDone as 真.
    EXPECT_EQ(stored(SettingKey::transferDone), QStringLiteral("真"));
    EXPECT_EQ(view.layouts, 3);
    edit([](SettingsChoices &c) { c.transparent = false; });
    controller.onTransparencyBoxClicked();
    EXPECT_EQ(view.opacity, 255);
    EXPECT_EQ(stored(SettingKey::transparency), QStringLiteral("假"));
    // The newbie task stays done.
    EXPECT_EQ(stored(SettingKey::transferDone), QStringLiteral("真"));
    EXPECT_EQ(view.layouts, 4);
    EXPECT_TRUE(prompter.records().empty());
}

TEST_F(SettingsControllerTest, TheBackupBoxOnlyExplainsItself)
{
    const struct {
        const char *name;
        bool on;
        QString message;
    } cases[] = {
        {"off", false, QStringLiteral("关闭成功")},
        {"on", true, QStringLiteral("使用自动备份保存后文本会逐字自动保存到软件所在目录。")},
    };
    for (const auto &c : cases) {
        // Cleared for each case so the record count covers this click alone.
        prompter.clear();
        edit([&](SettingsChoices &s) { s.autoBackup = c.on; });
        controller.onBackupBoxClicked();
        ASSERT_EQ(prompter.records().size(), 1u) << c.name;
        EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor")) << c.name;
        EXPECT_EQ(prompter.last().text, c.message) << c.name;
        EXPECT_EQ(prompter.last().buttons, PromptButtons::Ok) << c.name;
        // The switch itself is stored only by the confirm.
        EXPECT_EQ(stored(SettingKey::autoBackup), QString()) << c.name;
    }
}

TEST(SettingsControllerLargeFont, EachWayOfTurningItRecordsTheUseAtItsOwnMoment)
{
    const struct {
        const char *name;
        // A pointer to member, called as (w.controller.*c.toggle)().
        void (SettingsController::*toggle)();
        bool markedWhenTurnedOn;
        bool markedWhenTurnedOff;
    } cases[] = {
        {"menu item", &SettingsController::toggleLargeFont, false, true},
        {"F2", &SettingsController::toggleLargeFontByKey, true, false},
    };
    for (const auto &c : cases) {
        SettingsWorld w;
        for (const bool on : {true, false}) {
            // largeFontUsed is emptied before each toggle, so the flag read afterwards was set by
            // that toggle alone.
            ASSERT_TRUE(w.settings.writeText(SettingSection::software, SettingKey::largeFontUsed, QString()));
            (w.controller.*c.toggle)();
            const char *step = on ? "on" : "off";
            EXPECT_EQ(w.model.choices().largeFont, on) << c.name << ' ' << step;
            EXPECT_EQ(w.view.largeFontMenuChecked, on) << c.name << ' ' << step;
            // 25 points when on, 16 when off.
            EXPECT_EQ(w.view.editorFontSize, on ? 25 : 16) << c.name << ' ' << step;
            // The menu item records the use when the font is turned off, and F2 records it when
            // the font is turned on.
            EXPECT_EQ(w.settings.readFlag(SettingSection::software, SettingKey::largeFontUsed),
                      on ? c.markedWhenTurnedOn : c.markedWhenTurnedOff)
                << c.name << ' ' << step;
        }
        EXPECT_TRUE(w.prompter.records().empty()) << c.name;
    }
}

TEST_F(SettingsControllerTest, TheWordCountMenuItemShowsOrHidesAndConfirmsAtOnce)
{
    for (const bool shown : {true, false}) {
        // The page is shown before each call so that its hiding can be checked each time.
        view.pageShown = true;
        controller.showStatisticsFromMenu(shown);
        EXPECT_EQ(model.choices().showStatistics, shown);
        EXPECT_EQ(view.wordCountShown, shown);
        EXPECT_EQ(stored(SettingKey::showStatistics), shown ? QStringLiteral("真") : QStringLiteral("假"));
        EXPECT_FALSE(view.pageShown);
    }
}

TEST_F(SettingsControllerTest, TheTextColourGoesThroughItsGate)
{
    const struct {
        const char *name;
        int item;
        bool refused;
        // painted is the colour expected on the theme; nullopt means nothing is painted and the
        // 0x123456 sentinel stays.
        std::optional<quint32> painted;
        int itemAfter;
    } cases[] = {
        {"white", 0, false, 0xFFFFFF, 0},
        {"black", 1, false, 0x000000, 1},
        {"white refused", 0, true, std::nullopt, 0},
        {"black refused falls back to white unpainted", 1, true, std::nullopt, 0},
        {"no item asks nothing", -1, false, std::nullopt, -1},
    };
    // Style 4 is on screen; style 2 was chosen on the page and is not confirmed yet.
    edit([](SettingsChoices &c) {
        c.backgroundColour = 0x0000FF;
        c.buttonStyle = 2;
    });
    for (const auto &c : cases) {
        edit([&](SettingsChoices &s) { s.textColour = c.item; });
        gate.asked.clear();
        gate.refuses = c.refused;
        // The fakes are reset every round: the text colour sentinel, a background of 0 and style 4
        // on screen.
        theme.textColour = 0x123456;
        theme.background = 0;
        theme.buttonStyle = 4;
        controller.onTextColourPicked();

        const std::vector<FakeGate::Request> asked =
            c.item >= 0 ? std::vector<FakeGate::Request>{{GatedChoice::TextColour, c.item}} : std::vector<FakeGate::Request>{};
        EXPECT_EQ(gate.asked, asked) << c.name;
        EXPECT_EQ(model.choices().textColour, c.itemAfter) << c.name;
        EXPECT_EQ(theme.textColour, c.painted.value_or(0x123456)) << c.name;
        // The text colour is painted together with the background under it.
        EXPECT_EQ(theme.background, c.painted ? 0x0000FFu : 0u) << c.name;
        // The style on screen is repainted over the new colours; the pending one stays pending.
        EXPECT_EQ(theme.buttonStyle, 4) << c.name;
        EXPECT_EQ(model.choices().buttonStyle, 2) << c.name;
    }
}

TEST_F(SettingsControllerTest, EditingRepaintsOnlyForANewBackgroundColour)
{
    edit([](SettingsChoices &c) {
        c.tipKind = 1;
        c.alwaysOnTop = true;
        c.buttonStyle = 2;
    });
    EXPECT_EQ(model.choices().tipKind, 1);
    EXPECT_TRUE(model.choices().alwaysOnTop);
    // None of these edits repaints the background.
    EXPECT_EQ(theme.backgroundPaints, 0);

    // The new colour repaints the style on screen, not the pending one.
    theme.buttonStyle = 6;
    edit([](SettingsChoices &c) { c.backgroundColour = 0x00AA00; });
    EXPECT_EQ(theme.backgroundPaints, 1);
    EXPECT_EQ(theme.background, 0x00AA00u);
    EXPECT_EQ(theme.buttonStyle, 6);
    EXPECT_EQ(model.choices().buttonStyle, 2);
    EXPECT_EQ(model.choices().backgroundColour, 0x00AA00u);

    // The same colour again, with the page reporting another control.
    edit([](SettingsChoices &c) { c.topPicture = 3; });
    // The background colour is unchanged, so there is no second paint.
    EXPECT_EQ(theme.backgroundPaints, 1);
    EXPECT_EQ(model.choices().topPicture, 3);
    EXPECT_FALSE(view.alwaysOnTop);  // acted on only by the confirm
}

TEST(ThemeChoices, ATopPictureIsGatedThenOffersItsColours)
{
    const struct {
        int item;
        quint32 background;
        int textColour;
    } cases[] = {
        {1, 0x000000, 0}, {2, 0x000000, 0}, {3, 0x000000, 0},
        {4, 0xFFFFFF, 1}, {5, 0xC06000, 0}, {6, 0x808000, 0},
    };
    // Refused means the gate says no and the prompter is never asked; No and Yes mean the gate
    // allows and that answer is scripted.
    enum class Answer { Refused, No, Yes };
    for (const auto &c : cases) {
        for (const Answer answer : {Answer::Refused, Answer::No, Answer::Yes}) {
            SettingsWorld w;
            const char *how = answer == Answer::Refused ? "refused" : answer == Answer::No ? "no" : "yes";
            // The box already shows the item; the text colour starts as the other one.
            w.edit([&](SettingsChoices &s) {
                s.backgroundColour = 0x010203;
                // The text colour starts as the other item, so a Yes that takes the recommendation
                // shows as a change.
                s.textColour = 1 - c.textColour;
                s.buttonStyle = 2;
                s.topPicture = c.item;
            });
            const SettingsChoices before = w.model.choices();
            w.gate.refuses = answer == Answer::Refused;
            if (answer != Answer::Refused)
                w.prompter.script(answer == Answer::Yes ? PromptAnswer::Yes : PromptAnswer::No);
            w.theme.backgroundPaints = 0;
            w.theme.textColour = 0x123456;
            w.theme.buttonStyle = 6;  // on screen; the pending style 2 waits for the confirm

            w.themeChoices.chooseTopPicture(c.item);

            EXPECT_EQ(w.gate.asked, (std::vector<FakeGate::Request>{{GatedChoice::TopPicture, c.item}}))
                << c.item << ' ' << how;
            SettingsChoices expected = before;
            if (answer == Answer::Refused) {
                // A refusal resets the picture to item 0 and leaves every other field as it was.
                expected.topPicture = 0;
                EXPECT_TRUE(w.prompter.records().empty()) << c.item << ' ' << how;
            } else {
                ASSERT_EQ(w.prompter.records().size(), 1u) << c.item << ' ' << how;
                EXPECT_EQ(w.prompter.last().caption, QStringLiteral("Penmoor"));
                EXPECT_EQ(w.prompter.last().text, kRecommendation);
                EXPECT_EQ(w.prompter.last().buttons, PromptButtons::YesNo);
            }
            if (answer == Answer::Yes) {
                expected.backgroundColour = c.background;
                expected.textColour = c.textColour;
            }
            EXPECT_EQ(w.model.choices(), expected) << c.item << ' ' << how;
            // The background is painted once, and only when the recommendation is accepted.
            EXPECT_EQ(w.theme.backgroundPaints, answer == Answer::Yes ? 1 : 0) << c.item << ' ' << how;
            if (answer == Answer::Yes) {
                EXPECT_EQ(w.theme.background, c.background) << c.item;
                EXPECT_EQ(w.theme.buttonStyle, 6) << c.item;
            }
            // The recommended text colour is painted by the next confirm, through its gate.
            EXPECT_EQ(w.theme.textColour, 0x123456u) << c.item << ' ' << how;
        }
    }
}

TEST(ThemeChoices, AButtonStyleIsGatedThenOffersAColourWhenItHasOne)
{
    const struct {
        int item;
        std::optional<quint32> background;
    } cases[] = {
        {1, 0xFFFF00}, {2, std::nullopt}, {3, std::nullopt}, {4, std::nullopt}, {5, 0x0000FF}, {6, 0x00D8D8},
    };
    for (const auto &c : cases) {
        for (const bool refused : {true, false}) {
            SettingsWorld w;
            w.edit([&](SettingsChoices &s) {
                s.backgroundColour = 0x010203;
                s.textColour = 1;
                s.buttonStyle = c.item;
            });
            const SettingsChoices before = w.model.choices();
            w.theme.backgroundPaints = 0;
            w.gate.refuses = refused;
            // An unexpected question fails the test: only styles with a colour ask one.
            if (!refused && c.background)
                w.prompter.script(PromptAnswer::Yes);

            w.themeChoices.chooseButtonStyle(c.item);

            EXPECT_EQ(w.gate.asked, (std::vector<FakeGate::Request>{{GatedChoice::ButtonStyle, c.item}})) << c.item;
            SettingsChoices expected = before;
            if (refused)
                expected.buttonStyle = 0;
            else if (c.background)
                expected.backgroundColour = *c.background;
            EXPECT_EQ(w.model.choices(), expected) << c.item << (refused ? " refused" : "");
            const bool painted = !refused && c.background;
            EXPECT_EQ(w.prompter.texts(), painted ? QStringList{kRecommendation} : QStringList{}) << c.item;
            EXPECT_EQ(w.theme.backgroundPaints, painted ? 1 : 0) << c.item;
            if (painted) {
                EXPECT_EQ(w.theme.background, *c.background) << c.item;
                EXPECT_EQ(w.theme.buttonStyle, c.item) << c.item;
            }
        }
    }

    // Declining the colour keeps the style and the background.
    SettingsWorld w;
    // A fresh model has background 0, so a declined offer must leave it at 0.
    w.edit([](SettingsChoices &s) { s.buttonStyle = 5; });
    w.prompter.script(PromptAnswer::No);
    w.themeChoices.chooseButtonStyle(5);
    EXPECT_EQ(w.model.choices().buttonStyle, 5);
    EXPECT_EQ(w.model.choices().backgroundColour, 0u);
    EXPECT_EQ(w.theme.backgroundPaints, 0);
}

TEST(ThemeChoices, TheFreeFirstItemsAndItemsBeyondTheBoxesAskNothing)
{
    // 0 is the free first item, and 7 and -1 lie outside the boxes; none of them asks the gate or
    // the prompter or changes the model.
    for (const int item : {0, 7, -1}) {
        SettingsWorld w;
        w.edit([&](SettingsChoices &s) {
            s.topPicture = item;
            s.buttonStyle = item;
        });
        const SettingsChoices before = w.model.choices();
        w.themeChoices.chooseTopPicture(item);
        w.themeChoices.chooseButtonStyle(item);
        EXPECT_TRUE(w.gate.asked.empty()) << item;
        EXPECT_TRUE(w.prompter.records().empty()) << item;
        EXPECT_EQ(w.model.choices(), before) << item;
        EXPECT_EQ(w.theme.backgroundPaints, 0) << item;
    }
}

TEST_F(SettingsControllerTest, AnAcceptedRecommendationIsPaintedInFullByTheConfirm)
{
    // Yes is scripted before the pick, so the recommendation for picture 4 is accepted.
    prompter.script(PromptAnswer::Yes);
    edit([](SettingsChoices &c) { c.topPicture = 4; });
    themeChoices.chooseTopPicture(4);
    // The accepted values go into the model and the background is painted at once; the text colour
    // waits for the confirm.
    EXPECT_EQ(model.choices().backgroundColour, 0xFFFFFFu);
    EXPECT_EQ(model.choices().textColour, 1);
    EXPECT_EQ(theme.background, 0xFFFFFFu);

    controller.confirmSettings();
    // The confirm paints text colour item 1 as 0x000000 and shows picture 4.
    EXPECT_EQ(theme.textColour, 0x000000u);
    EXPECT_EQ(theme.topPicture, 4);
    EXPECT_EQ(stored(SettingKey::backgroundColour, SettingSection::text), QString::number(0xFFFFFF));
    EXPECT_EQ(stored(SettingKey::textColour, SettingSection::text), QStringLiteral("1"));
}

TEST_F(SettingsControllerTest, AColourTheOtherWouldSwallowIsAskedFirst)
{
    const QString question = SettingsController::kLowContrastQuestion;
    // Each answer runs the same two steps: first a text colour that matches the background, then a
    // background that matches the text on screen.
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        const bool taken = answer == PromptAnswer::Yes;
        // White text on black; the writer picks black text.
        edit([](SettingsChoices &c) {
            c.backgroundColour = 0x000000;
            c.textColour = 0;
        });
        theme.textColour = 0xFFFFFF;
        theme.background = 0;
        theme.backgroundPaints = 0;
        prompter.clear();
        edit([](SettingsChoices &c) { c.textColour = 1; });
        prompter.script(answer);
        controller.onTextColourPicked();
        EXPECT_EQ(prompter.texts(), QStringList{question});
        EXPECT_EQ(prompter.last().buttons, PromptButtons::YesNo);
        // No keeps item 0 and leaves the text on screen white.
        EXPECT_EQ(model.choices().textColour, taken ? 1 : 0);
        EXPECT_EQ(theme.textColour, taken ? 0x000000u : 0xFFFFFFu);

        // Then a background as dark or as light as the text on screen.
        const quint32 text = theme.textColour;
        // Near black when the text on screen is black, near white otherwise; for example, after
        // Yes the text is 0x000000, so 0x101010 is offered.
        const quint32 swallowing = text == 0 ? 0x101010 : 0xF0F0F0;
        const int paints = theme.backgroundPaints;
        prompter.clear();
        prompter.script(answer);
        edit([&](SettingsChoices &c) { c.backgroundColour = swallowing; });
        EXPECT_EQ(prompter.texts(), QStringList{question});
        // A declined background keeps the previous 0.
        EXPECT_EQ(model.choices().backgroundColour, taken ? swallowing : 0u);
        EXPECT_EQ(theme.backgroundPaints, paints + (taken ? 1 : 0));
        // Every scripted answer was used.
        EXPECT_TRUE(prompter.scriptDone());
    }
    // A colour that reads well asks nothing.
    prompter.clear();
    // 0x00AA00 reads well against the current text, so neither the background nor the text colour
    // prompts a question.
    edit([](SettingsChoices &c) { c.backgroundColour = 0x00AA00; });
    controller.onTextColourPicked();
    EXPECT_TRUE(prompter.records().empty());
}
