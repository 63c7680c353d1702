#pragma once

#include <optional>

enum class SettingsTab { Function = 0, AppCentre = 1, Points = 2, Support = 3, WritingPage = 4 };

// What the settings controller sees of the window beyond the page's choices: the page itself,
// and the options that act on the window at once.
class SettingsView {
public:
    virtual ~SettingsView() = default;

    virtual bool isSettingsPageShown() const = 0;
    // Shows the page in front, on the given tab when one is given.
    virtual void showSettingsPage(std::optional<SettingsTab> tab) = 0;
    virtual void hideSettingsPage() = 0;
    virtual void selectSettingsTab(SettingsTab tab) = 0;
    virtual void setPointsTabShown(bool shown) = 0;

    virtual void setStatusBarShown(bool shown) = 0;
    virtual void setOpacity(int alpha) = 0;  // 0..255
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual void setWordCountShown(bool shown) = 0;
    virtual void setWordCountMenuChecked(bool checked) = 0;
    virtual void setLargeFontMenuChecked(bool checked) = 0;
    virtual void setEditorFontSize(int points) = 0;
    // Lays the window out again for its size and status bar.
    virtual void relayout() = 0;
};
