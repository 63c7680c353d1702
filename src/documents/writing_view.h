#pragma once

#include <QString>

// What the writing controllers see of the window: the title field and its hint, the editor, and
// the controls that change with the writing mode. The main window implements it; tests hand in
// plain fields.
class WritingView {
public:
    virtual ~WritingView() = default;

    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual void setTitleHint(const QString &hint) = 0;

    // The editor's text: "\n" between paragraphs, every character as typed.
    virtual QString editorText() const = 0;
    // Replaces the whole text (one change); the caret goes to the start.
    virtual void setEditorText(const QString &text) = 0;
    // Replaces the whole text by a changed form of it (converted, laid out) as one edit the writer
    // can undo, marking the text unsaved; the caret and the selection stay on the same text.
    virtual void replaceEditorTextInPlace(const QString &text) = 0;
    virtual void moveCaretToEnd() = 0;
    virtual void focusEditor() = 0;
    // Puts text in right before the selection, which stays selected; with caretAfter the caret
    // ends right after the inserted text instead.
    virtual void insertBeforeSelection(const QString &text, bool caretAfter) = 0;

    // The title field, the editor, the start button's caption and the start menu's open and
    // diary items, as they are while writing or while idle.
    virtual void setWritingControls(bool writing) = 0;
};
