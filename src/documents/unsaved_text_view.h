#pragma once

// The editor's unsaved mark ("*" before the window's title): whether the text differs from what
// was last saved, and setting it for a text no file holds yet. The main window implements it.
class UnsavedTextView {
public:
    virtual ~UnsavedTextView() = default;

    virtual bool holdsUnsavedText() const = 0;
    virtual void markTextUnsaved() = 0;
};
