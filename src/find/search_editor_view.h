#pragma once

#include <QString>

// A selection in the editor's text as QString indexes; start == end is the caret.
struct EditorSelection {
    qsizetype start = 0;
    qsizetype end = 0;
};

// What find and replace see of the editor: its text, its selection, and the two edits they make.
// The main window's editor implements it; tests hand in plain fields.
class SearchEditorView {
public:
    virtual ~SearchEditorView() = default;

    // The editor's text: "\n" between paragraphs, every character as typed.
    virtual QString editorText() const = 0;
    virtual EditorSelection editorSelection() const = 0;
    // Selects start to end (start first); start == end puts the caret there.
    virtual void selectInEditor(qsizetype start, qsizetype end) = 0;
    virtual void focusEditor() = 0;
    // The selection becomes text, as one edit the writer can undo; the clipboard is not used.
    virtual void replaceEditorSelection(const QString &text) = 0;
    // The whole text becomes text, as one edit the writer can undo (a text-changed event even when
    // the text is the same); the caret and the selection stay on the same text.
    virtual void replaceEditorText(const QString &text) = 0;
};
