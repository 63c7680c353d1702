/*
 * Carries the settings page's choices between the model, the window, the theme painter and the
 * settings store. Edits from the page arrive through editChoices and the on… handlers, which
 * change the window at once. confirmSettings writes the model's choices with
 * SettingsModel::storeTo and applies the rest, and restoreFromSettings loads them back at
 * start-up. The model is the shared state: each method reads model_.choices() afresh, and several
 * write it back through setChoices.
 */
#include "settings/settings_controller.h"

#include "core/program_caption.h"
#include "core/prompter.h"
#include "settings/choice_gate.h"
#include "settings/colour_contrast.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_model.h"
#include "settings/status_tips.h"
#include "settings/theme_view.h"

SettingsController::SettingsController(Settings &settings, SettingsModel &model, SettingsView &view,
                                       ThemeView &theme, ChoiceGate &gate, StatusTips &tips, Prompter &prompter)
    : settings_(settings)
    , model_(model)
    , view_(view)
    , theme_(theme)
    , gate_(gate)
    , tips_(tips)
    , prompter_(prompter)
{
}

void SettingsController::confirmSettings()
{
    tips_.showNextTip();
    // The top picture is painted from the model before the text colour is checked.
    theme_.paintTopPicture(model_.choices().topPicture);
    paintChosenTextColour();
    view_.hideSettingsPage();

    // Read only after paintChosenTextColour, because its gate may have reset textColour to 0 in
    // the model; the stored item is then the one that was allowed.
    const SettingsChoices choices = model_.choices();
    SettingsModel::storeTo(settings_, choices);
    theme_.paintButtonStyle(choices.buttonStyle);

    // Confirming records the flag only when the mode is on; turning it off here writes nothing.
    if (choices.largeFont)
        settings_.writeFlag(SettingSection::software, SettingKey::largeFontUsed, true);
    showLargeFont(choices.largeFont);

    view_.setAlwaysOnTop(choices.alwaysOnTop);
    view_.setWordCountShown(choices.showStatistics);
    view_.setPointsTabShown(choices.pointsSystem);
    Q_EMIT settingsConfirmed();
}

void SettingsController::cancelSettings()
{
    view_.hideSettingsPage();
}

void SettingsController::toggleSettingsPage()
{
    // The Function tab is selected even when the page is being hidden, so the next opening always
    // starts on it.
    view_.selectSettingsTab(SettingsTab::Function);
    if (view_.isSettingsPageShown()) {
        view_.hideSettingsPage();
        return;
    }
    showSettingsPage();
    Q_EMIT settingsPageOpened();
}

void SettingsController::showSettingsPage(std::optional<SettingsTab> tab)
{
    view_.showSettingsPage(tab);
}

void SettingsController::restoreFromSettings()
{
    const SettingsChoices choices = SettingsModel::loadFrom(settings_, model_.choices());
    model_.setChoices(choices);
    view_.setStatusBarShown(!choices.hideStatusBar);
    // An alpha of 255 is fully opaque; kTransparentAlpha (220) lets the window show a little of
    // what lies behind it.
    view_.setOpacity(choices.transparent ? kTransparentAlpha : 255);
    view_.setWordCountMenuChecked(choices.showStatistics);
    theme_.paintBackground(choices.backgroundColour, choices.buttonStyle);
}

bool SettingsController::acceptsLowContrast(quint32 text, quint32 background)
{
    // When the contrast is high enough, no question is asked and the colour is accepted.
    if (!tooLowContrast(text, background))
        return true;
    return prompter_.ask(kProgramCaption, kLowContrastQuestion, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void SettingsController::editChoices(const SettingsChoices &edited)
{
    const bool newColour = edited.backgroundColour != model_.choices().backgroundColour;
    // A background the text on screen would vanish into is asked about first; "否" keeps the
    // colour the window shows.
    if (newColour && !acceptsLowContrast(theme_.titleLabelText(), edited.backgroundColour)) {
        SettingsChoices kept = edited;
        kept.backgroundColour = model_.choices().backgroundColour;
        // Taken in and given back, so the page that shows the new colour shows the kept one.
        model_.setChoices(edited);
        // setChoices ignores choices equal to the held ones, and kept equals them when only the
        // colour differed, so without the edited step no changed signal would reach the page.
        model_.setChoices(kept);
        return;
    }
    model_.setChoices(edited);
    if (newColour)
        onBackgroundColourChanged();
}

void SettingsController::onStatusBarBoxClicked()
{
    const bool hidden = model_.choices().hideStatusBar;
    view_.setStatusBarShown(!hidden);
    // The model already holds the new state, so hidden here means the box was just ticked.
    settings_.writeText(SettingSection::software, SettingKey::statusBar, hidden ? SettingValue::hidden : SettingValue::shown);
    view_.relayout();
}

void SettingsController::onTransparencyBoxClicked()
{
    if (model_.choices().transparent) {
        view_.setOpacity(kTransparentAlpha);
        // Both flags are written when transparency goes on; only the transparency flag is written
        // when it goes off.
        settings_.writeFlag(SettingSection::software, SettingKey::transferDone, true);
        settings_.writeFlag(SettingSection::software, SettingKey::transparency, true);
    } else {
        view_.setOpacity(255);
        settings_.writeFlag(SettingSection::software, SettingKey::transparency, false);
    }
    view_.relayout();
}

void SettingsController::onBackupBoxClicked()
{
    prompter_.inform(kProgramCaption, model_.choices().autoBackup
                                          ? QStringLiteral("使用自动备份保存后文本会逐字自动保存到软件所在目录。")
                                          : QStringLiteral("关闭成功"));
}

void SettingsController::onBackgroundColourChanged()
{
    // The button style shown on screen is kept, not the chosen one, since a new style waits for
    // confirmation.
    theme_.paintBackground(model_.choices().backgroundColour, theme_.shownButtonStyle());
}

void SettingsController::onTextColourPicked()
{
    paintChosenTextColour(true);
}

void SettingsController::paintChosenTextColour(bool askOnLowContrast)
{
    SettingsChoices choices = model_.choices();
    // Item 0 is white, item 1 black; a refused item falls back to item 0, which is then painted.
    for (const int item : {0, 1}) {
        if (choices.textColour != item)
            continue;
        if (!gate_.allows(GatedChoice::TextColour, item)) {
            choices.textColour = 0;
            model_.setChoices(choices);
            continue;
        }
        // A textColour of -1 (no item) matches neither 0 nor 1, so nothing is painted or asked.
        const quint32 text = item == 0 ? 0xFFFFFF : 0x000000;
        // A colour the background would swallow is asked about first; "否" keeps the one shown.
        if (askOnLowContrast && !acceptsLowContrast(text, choices.backgroundColour)) {
            // The fallback is the item matching the text shown now: a title label in 0x000000
            // gives item 1, any other colour gives item 0.
            choices.textColour = theme_.titleLabelText() == 0x000000 ? 1 : 0;
            model_.setChoices(choices);
            return;
        }
        theme_.paintTextColour(text, choices.backgroundColour, theme_.shownButtonStyle());
    }
}

void SettingsController::setLargeFontChoice(bool on)
{
    SettingsChoices choices = model_.choices();
    choices.largeFont = on;
    model_.setChoices(choices);
}

void SettingsController::showLargeFont(bool on)
{
    setLargeFontChoice(on);
    view_.setLargeFontMenuChecked(on);
    // kNormalFontSize is 16 and kLargeFontSize 25.
    view_.setEditorFontSize(on ? kLargeFontSize : kNormalFontSize);
}

void SettingsController::toggleLargeFont()
{
    // The menu records the use when the mode goes off.
    const bool on = !model_.choices().largeFont;
    if (!on)
        settings_.writeFlag(SettingSection::software, SettingKey::largeFontUsed, true);
    showLargeFont(on);
}

void SettingsController::toggleLargeFontByKey()
{
    const bool on = !model_.choices().largeFont;
    if (on)
        settings_.writeFlag(SettingSection::software, SettingKey::largeFontUsed, true);
    showLargeFont(on);
}

void SettingsController::showStatisticsFromMenu(bool shown)
{
    SettingsChoices choices = model_.choices();
    choices.showStatistics = shown;
    model_.setChoices(choices);
    // confirmSettings stores every choice the model holds, including any other edits made on the
    // page and not yet confirmed.
    confirmSettings();
}
