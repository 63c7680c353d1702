#pragma once

#include <QString>

// What the writing page's controller sees of the window: the editor's look beyond its size (the
// size is the settings view's), and a short note in the status bar.
class WritingPageView {
public:
    virtual ~WritingPageView() = default;

    // Empty: the designed font.
    virtual void setEditorFontFamily(const QString &family) = 0;
    virtual void setEditorLineSpacing(int percent) = 0;
    // The longest line in full-width characters; 0 lets the text take the editor's width.
    virtual void setTextColumn(int chars) = 0;
    virtual void setFirstLineIndent(bool on) = 0;
    // Shown for a moment, then the status bar is as it was.
    virtual void showBriefNote(const QString &text) = 0;
};
