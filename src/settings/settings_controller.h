#pragma once

#include "settings/settings_choices.h"
#include "settings/settings_view.h"

#include <QObject>

#include <optional>

class ChoiceGate;
class Prompter;
class Settings;
class SettingsModel;
class StatusTips;
class ThemeView;

// The settings page's behaviour: confirm, cancel, show and hide, restoring the choices from
// setting.ini, and the options that act at once (status bar, transparency, backup, large font,
// the colours).
class SettingsController : public QObject {
    Q_OBJECT
public:
    static constexpr int kNormalFontSize = 16;
    static constexpr int kLargeFontSize = 25;
    static constexpr int kTransparentAlpha = 220;

    SettingsController(Settings &settings, SettingsModel &model, SettingsView &view, ThemeView &theme,
                       ChoiceGate &gate, StatusTips &tips, Prompter &prompter);

    void confirmSettings();
    void cancelSettings();
    void toggleSettingsPage();
    // Shows the page, on the given tab when one is given.
    void showSettingsPage(std::optional<SettingsTab> tab = std::nullopt);

    // Start-up: the choices from setting.ini, and what acts at once (status bar, transparency,
    // the background colour).
    void restoreFromSettings();

    // The page's controls changed (the writer, or anyone setting a control): the model takes
    // the new choices, and a new background colour is painted at once.
    void editChoices(const SettingsChoices &edited);

    // The writer's clicks and picks on the page; the model already holds the new choice.
    void onStatusBarBoxClicked();
    void onTransparencyBoxClicked();
    void onBackupBoxClicked();
    void onBackgroundColourChanged();
    void onTextColourPicked();
    void toggleLargeFont();       // the menu item "大字号模式"
    void toggleLargeFontByKey();  // F2 in the editor: the use is recorded when the mode goes on
    // The start menu's word-count item: shown or hidden, and confirmed at once.
    void showStatisticsFromMenu(bool shown);

    // Asked before a text or background colour is used that the other would make unreadable.
    static inline const QString kLowContrastQuestion =
        QStringLiteral("文字颜色和背景颜色太接近，界面上的文字会看不清。\r\n仍然使用这个颜色么？");

    // The text colour of the chosen item (0 白色, 1 black otherwise), after its gate; when the
    // writer picked it, a colour too close to the background is asked about first.
    void paintChosenTextColour(bool askOnLowContrast = false);

Q_SIGNALS:
    // The page was opened from the start menu: the task board is due a refresh.
    void settingsPageOpened();
    // "确定" (or whatever confirms) has stored the choices: what is read from setting.ini is new.
    void settingsConfirmed();

private:
    // True when the text reads well on the background, or the writer wants it anyway.
    bool acceptsLowContrast(quint32 text, quint32 background);
    // The check box, the menu item and the editor's font, always changed together.
    void showLargeFont(bool on);
    void setLargeFontChoice(bool on);

    Settings &settings_;
    SettingsModel &model_;
    SettingsView &view_;
    ThemeView &theme_;
    ChoiceGate &gate_;
    StatusTips &tips_;
    Prompter &prompter_;
};
