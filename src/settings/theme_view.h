#pragma once

#include "settings/settings_choices.h"

// Paints the chosen colours and pictures on the window. The main window's theme implements it.
class ThemeView {
public:
    virtual ~ThemeView() = default;

    // The background colour on the window, the editor and the settings page, then the button style.
    virtual void paintBackground(quint32 colour, int buttonStyle) = 0;
    // The text colour on the editor, the frame labels and the settings page; then the background.
    virtual void paintTextColour(quint32 text, quint32 background, int buttonStyle) = 0;
    virtual void paintTopPicture(int item) = 0;
    virtual void paintButtonStyle(int item) = 0;
    // The diary's own look: only the window and the editor change.
    virtual void paintDiaryColours(quint32 background, quint32 text) = 0;
    // The text colour of the editor and the title hint (the end of a diary puts both back).
    virtual void paintEditorAndHintText(quint32 text) = 0;

    // What the editor and the title label show now (the password window takes them over).
    virtual quint32 editorBackground() const = 0;
    virtual quint32 titleLabelText() const = 0;
    // The button-and-title style on screen: the confirmed one, or the one whose recommended
    // colour the writer took. Repainting a colour keeps it, so a style chosen on the page stays
    // pending until the confirm. -1 before any style was painted.
    virtual int shownButtonStyle() const = 0;
};
