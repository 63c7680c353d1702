/*
 * Handles the writer's pick of a top picture or a button style. Each item maps to an optional
 * recommended background. If the points gate refuses the item, that choice is reset to 0 in the
 * model. Otherwise the writer is asked whether to take the recommendation, and only a yes changes
 * the model's background (and, for a top picture, its text colour item) and paints it at once. The
 * picked item itself is not stored here.
 */
#include "settings/theme_choices.h"

#include "core/program_caption.h"
#include "core/prompter.h"
#include "settings/choice_gate.h"
#include "settings/settings_model.h"
#include "settings/theme_view.h"

#include <optional>

namespace {

struct Recommendation {
    quint32 background;
    std::optional<int> textColourItem;  // set with it, without painting it
};

std::optional<Recommendation> topPictureRecommendation(int item)
{
    switch (item) {
    // Items without a case, 0 among them, have no recommendation, so chooseTopPicture returns
    // before it consults the gate.
    case 1: case 2: case 3: return Recommendation{0x000000, 0};
    case 4: return Recommendation{0xFFFFFF, 1};
    case 5: return Recommendation{0xC06000, 0};
    case 6: return Recommendation{0x808000, 0};
    default: return std::nullopt;
    }
}

std::optional<Recommendation> buttonStyleRecommendation(int item)
{
    switch (item) {
    case 1: return Recommendation{0xFFFF00, std::nullopt};
    case 5: return Recommendation{0x0000FF, std::nullopt};
    case 6: return Recommendation{0x00D8D8, std::nullopt};
    default: return std::nullopt;
    }
}

}  // namespace

ThemeChoices::ThemeChoices(SettingsModel &model, ThemeView &theme, ChoiceGate &gate, Prompter &prompter)
    : model_(model)
    , theme_(theme)
    , gate_(gate)
    , prompter_(prompter)
{
}

bool ThemeChoices::offerRecommendation()
{
    return prompter_.ask(kProgramCaption, QStringLiteral("是否使用推荐背景颜色？"), PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

void ThemeChoices::chooseTopPicture(int item)
{
    const auto recommendation = topPictureRecommendation(item);
    if (!recommendation)
        return;
    SettingsChoices choices = model_.choices();
    if (!gate_.allows(GatedChoice::TopPicture, item)) {
        choices.topPicture = 0;
        model_.setChoices(choices);
        return;
    }
    if (!offerRecommendation())
        return;
    choices.backgroundColour = recommendation->background;
    // Every top-picture recommendation carries a text colour item, so this always has a value;
    // e.g. item 4, when accepted, stores background 0xFFFFFF and text colour item 1.
    choices.textColour = *recommendation->textColourItem;
    model_.setChoices(choices);
    // This paints with the style on screen rather than the one in the model, so a button style
    // still pending on the page is kept.
    theme_.paintBackground(choices.backgroundColour, theme_.shownButtonStyle());
}

void ThemeChoices::chooseButtonStyle(int item)
{
    if (item < 1 || item > 6)
        return;
    SettingsChoices choices = model_.choices();
    if (!gate_.allows(GatedChoice::ButtonStyle, item)) {
        choices.buttonStyle = 0;
        model_.setChoices(choices);
        return;
    }
    // Items 2 to 4 pass the gate but have no recommendation, so they return here without changing
    // the model.
    const auto recommendation = buttonStyleRecommendation(item);
    if (!recommendation || !offerRecommendation())
        return;
    choices.backgroundColour = recommendation->background;
    model_.setChoices(choices);
    theme_.paintBackground(choices.backgroundColour, choices.buttonStyle);
}
