#pragma once

#include "settings/theme_view.h"

class MainWindow;

// Puts the chosen colours on the main window: background targets (window, editor, the settings
// tabs, the confirm button), text targets (editor text, the frame labels, the settings tabs, the
// confirm button) and the button-and-title style of the title field and the start button.
class Theme : public ThemeView {
public:
    explicit Theme(MainWindow &window);

    void paintBackground(quint32 colour, int buttonStyle) override;
    void paintTextColour(quint32 text, quint32 background, int buttonStyle) override;
    void paintTopPicture(int item) override;
    void paintButtonStyle(int item) override;
    void paintDiaryColours(quint32 background, quint32 text) override;
    void paintEditorAndHintText(quint32 text) override;

    quint32 editorBackground() const override { return editorBackground_; }
    quint32 editorText() const { return editorText_; }
    quint32 titleLabelText() const override { return frameText_; }
    int shownButtonStyle() const override { return shownButtonStyle_; }

private:
    void setWindowBackground(quint32 colour);
    void setEditorColours(quint32 background, quint32 text);
    void setFrameTextColour(quint32 colour);

    MainWindow &window_;
    quint32 editorBackground_ = 0;
    quint32 editorText_ = 0xFFFFFF;
    quint32 frameText_ = 0xFFFFFF;
    quint32 settingsText_ = 0xFFFFFF;
    int shownButtonStyle_ = -1;
};
