// The writing page's values, their place in setting.ini and the controller that shows them and
// zooms, on fake views.
#include "core/gbk_codec.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_controller.h"
#include "settings/settings_model.h"
#include "settings/status_tips.h"
#include "settings/tip_picker.h"
#include "settings/writing_page_controller.h"
#include "settings/writing_page_values.h"
#include "settings/writing_page_view.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include "settings/choice_gate.h"

#include <gtest/gtest.h>

namespace V = WritingPageValues;

namespace {

// Allows every gated choice, so gating never blocks an edit in these tests.
class AllowingGate : public ChoiceGate {
public:
    bool allows(GatedChoice, int) override { return true; }
};

class FakeWritingPageView : public WritingPageView {
public:
    void setEditorFontFamily(const QString &f) override { family = f; }
    void setEditorLineSpacing(int percent) override { spacing = percent; }
    void setTextColumn(int chars) override { column = chars; }
    void setFirstLineIndent(bool on) override { indent = on; }
    void showBriefNote(const QString &text) override { notes << text; }

    // Values that no push could produce, so a test can see that nothing reached the page yet.
    QString family = QStringLiteral("unset");
    int spacing = -1;
    int column = -1;
    bool indent = false;
    QStringList notes;
};

struct PageWorld {
    TestContext ctx;
    Settings settings{ctx.context().paths};
    SettingsModel model;
    FakeSettingsView view;
    FakeThemeView theme;
    AllowingGate gate;
    FakeTipView tipField;
    TipPicker picker{ctx.programDir(), ctx.random(), [] { return GbkCodec::encode(u"李四"); }};
    StatusTips tips{model, tipField, ctx.prompter(), picker};
    SettingsController controller{settings, model, view, theme, gate, tips, ctx.prompter()};
    FakeWritingPageView page;
    WritingPageController pageController{settings, model, view, page};

    // Without this link, a confirm would store the values but leave the fake page at its values
    // that no push could produce.
    PageWorld()
    {
        QObject::connect(&controller, &SettingsController::confirmed, &pageController,
                         &WritingPageController::showConfirmedLook);
    }
    // Reads the raw stored text, so a test sees exactly what is written to the file, such as "不限"
    // or "真".
    QString stored(const QString &key) const { return settings.readText(SettingSection::text, key); }
    // Acts like an edit on the page: it copies the current choices, changes them and hands them to
    // the controller, which stores nothing until confirm.
    void edit(const std::function<void(SettingsChoices &)> &change)
    {
        SettingsChoices c = model.choices();
        change(c);
        controller.editChoices(c);
    }
};

}  // namespace

// Stored text is clamped to each value's range, and text that is not a number falls back to the
// default. For example, "155" reads as font size 48 (the top), spacing 160 (rounded to a step),
// column 60 (the top) and zoom 155 (kept). A font size of "0" becomes 9, while a column of "0"
// means unlimited.
TEST(WritingPageValues, StoredTextsReadAsTheirValueOrTheDefault)
{
    const struct {
        const char *stored;
        int fontSize, spacing, column, zoom;
    } cases[] = {
        // Absent (an older setting.ini): the defaults, which keep the designed look.
        {"", V::kDesignedPoints, 100, V::kDefaultColumn, 100},
        {"  20 ", 20, 100, 30, 50},
        {"150", 48, 150, 60, 150},
        {"155", 48, 160, 60, 155},
        {"1", 9, 100, 30, 50},
        {"-5", 9, 100, 30, 50},
        {"999", 48, 200, 60, 300},
        {"0", 9, 100, V::kUnlimitedColumn, 50},
        {"不限", V::kDesignedPoints, 100, V::kUnlimitedColumn, 100},
        {"abc", V::kDesignedPoints, 100, V::kDefaultColumn, 100},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.stored);
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(V::fontSizeFrom(text), c.fontSize);
        EXPECT_EQ(V::lineSpacingFrom(text), c.spacing);
        EXPECT_EQ(V::columnFrom(text), c.column);
        EXPECT_EQ(V::zoomFrom(text), c.zoom);
    }
    EXPECT_EQ(V::columnText(0), QStringLiteral("不限"));
    EXPECT_EQ(V::columnText(42), QStringLiteral("42"));
}

TEST(WritingPageValues, ZoomStepsAndTheSizesTheyGive)
{
    // From 100, one step in gives 110 and one step out gives 90.
    EXPECT_EQ(V::zoomedIn(100), 110);
    EXPECT_EQ(V::zoomedOut(100), 90);
    // A stored zoom between steps moves to the neighbouring steps.
    EXPECT_EQ(V::zoomedIn(155), 170);
    EXPECT_EQ(V::zoomedOut(155), 150);
    // 300 and 50 are the ends: stepping beyond them keeps the value.
    EXPECT_EQ(V::zoomedIn(300), 300);
    EXPECT_EQ(V::zoomedOut(50), 50);

    const struct {
        int size;
        bool large;
        int zoom;
        int points;
    } sizes[] = {
        {16, false, 100, 16}, {16, true, 100, 25},  // the designed sizes, exactly
        {16, false, 110, 18}, {16, true, 200, 50}, {20, true, 100, 31}, {9, false, 50, 5}, {48, false, 300, 144},
    };
    for (const auto &s : sizes)
        EXPECT_EQ(V::editorPoints(s.size, s.large, s.zoom), s.points) << s.size << " " << s.large << " " << s.zoom;
}

TEST(WritingPageValues, TheDesignedFamilyComesFirstAndOnce)
{
    EXPECT_EQ(V::familiesDesignedFirst({QStringLiteral("B"), QStringLiteral("微软雅黑"), QStringLiteral("A")},
                                       QStringLiteral("微软雅黑")),
              (QStringList{QStringLiteral("微软雅黑"), QStringLiteral("B"), QStringLiteral("A")}));
    // With no families installed, the designed family is still offered, as the only entry.
    EXPECT_EQ(V::familiesDesignedFirst({}, QStringLiteral("Noto Sans CJK SC")), QStringList{QStringLiteral("Noto Sans CJK SC")});
}

TEST(WritingPageSettings, AnOlderSettingsFileOpensWithTheNewDefaults)
{
    PageWorld w;
    // What an earlier version left: its own keys, none of the page's.
    w.settings.writeNumber(SettingSection::text, SettingKey::backgroundColour, 0x102030);
    w.settings.writeNumber(SettingSection::text, SettingKey::textColour, 1);
    const SettingsChoices loaded = SettingsModel::loadFrom(w.settings, SettingsChoices{});
    const SettingsChoices defaults;
    EXPECT_EQ(loaded.fontFamily, QString());
    EXPECT_EQ(loaded.fontSize, defaults.fontSize);
    EXPECT_EQ(loaded.lineSpacing, 100);
    EXPECT_EQ(loaded.columnChars, V::kDefaultColumn);
    EXPECT_FALSE(loaded.firstLineIndent);
    EXPECT_EQ(SettingsModel::loadZoomFrom(w.settings), 100);
    EXPECT_EQ(loaded.backgroundColour, 0x102030u);
}

TEST(WritingPageSettings, ConfirmStoresThePageAndShowsItOnTheEditor)
{
    PageWorld w;
    w.edit([](SettingsChoices &c) {
        c.fontFamily = QStringLiteral("Noto Serif CJK SC");
        c.fontSize = 20;
        c.lineSpacing = 150;
        c.columnChars = V::kUnlimitedColumn;
        c.firstLineIndent = true;
    });
    // Nothing is shown or stored before "确定".
    EXPECT_EQ(w.page.spacing, -1);
    EXPECT_EQ(w.stored(SettingKey::lineSpacing), QString());
    w.controller.confirmSettings();

    EXPECT_EQ(w.stored(SettingKey::fontFamily), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(w.stored(SettingKey::fontSize), QStringLiteral("20"));
    EXPECT_EQ(w.stored(SettingKey::lineSpacing), QStringLiteral("150"));
    // An unlimited column is stored as the text "不限", and first-line indent on as "真".
    EXPECT_EQ(w.stored(SettingKey::columnChars), QStringLiteral("不限"));
    EXPECT_EQ(w.stored(SettingKey::firstLineIndent), QStringLiteral("真"));
    EXPECT_EQ(w.page.family, QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(w.page.spacing, 150);
    EXPECT_EQ(w.page.column, V::kUnlimitedColumn);
    EXPECT_TRUE(w.page.indent);
    EXPECT_EQ(w.view.editorFontSize, 20);

    // The next start reads them back.
    const SettingsChoices loaded = SettingsModel::loadFrom(w.settings, SettingsChoices{});
    EXPECT_EQ(loaded.fontFamily, QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(loaded.fontSize, 20);
    EXPECT_EQ(loaded.lineSpacing, 150);
    EXPECT_EQ(loaded.columnChars, V::kUnlimitedColumn);
    EXPECT_TRUE(loaded.firstLineIndent);
}

TEST(WritingPageSettings, ZoomActsAtOnceIsStoredAndLargeFontKeepsItsMeaning)
{
    PageWorld w;
    w.controller.confirmSettings();
    ASSERT_EQ(w.view.editorFontSize, 16);

    // Zoom needs no confirm: 110% of the confirmed 16 gives 17.6, shown as 18, and the zoom is
    // stored at once with a brief note.
    w.pageController.zoomIn();
    EXPECT_EQ(w.model.zoomPercent(), 110);
    EXPECT_EQ(w.view.editorFontSize, 18);
    EXPECT_EQ(w.stored(SettingKey::zoom), QStringLiteral("110"));
    EXPECT_EQ(w.page.notes.last(), QStringLiteral("文字大小：18 磅（110%）"));

    // F2 is the large font of the chosen size, zoomed alike; and back.
    w.controller.toggleLargeFontByKey();
    // The large font of size 16 is 25, and 25 at 110% is 27.5, shown as 28.
    EXPECT_EQ(w.view.editorFontSize, 28);
    w.controller.toggleLargeFontByKey();
    EXPECT_EQ(w.view.editorFontSize, 18);

    // Three steps out from 110 go 100, 90, 80, and 80% of 16 is 12.8, shown as 13.
    w.pageController.zoomBy(-3);
    EXPECT_EQ(w.model.zoomPercent(), 80);
    EXPECT_EQ(w.view.editorFontSize, 13);
    w.pageController.zoomOut();
    // Zoom goes one step down to 70, then reset returns it to 100, and 16 is stored and shown.
    w.pageController.resetZoom();
    EXPECT_EQ(w.view.editorFontSize, 16);
    EXPECT_EQ(w.stored(SettingKey::zoom), QStringLiteral("100"));

    // A size edited on the page but not confirmed is not what the zoom enlarges.
    w.edit([](SettingsChoices &c) { c.fontSize = 30; });
    // The unconfirmed size 30 is ignored, so 110% still applies to the confirmed 16, giving 18.
    w.pageController.zoomIn();
    EXPECT_EQ(w.view.editorFontSize, 18);

    // A restart takes the zoom back before the first confirm shows the size.
    PageWorld again;
    again.settings.writeNumber(SettingSection::text, SettingKey::zoom, 150);
    // The stored 150 is read into the model before the first confirm, so that confirm shows 16 at
    // 150%, which is 24.
    again.pageController.restoreZoom();
    again.controller.confirmSettings();
    EXPECT_EQ(again.view.editorFontSize, 24);
}
