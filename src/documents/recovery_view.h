#pragma once

#include <QString>

// What the recovery needs of the window beyond the writing view: the window shown behind its
// question, and the editor's text replaced as one edit the writer can undo, marking the text
// unsaved.
class RecoveryView {
public:
    virtual ~RecoveryView() = default;
    // The question at start comes before the window would be shown: the writer sees whose text
    // it is about.
    virtual void showBehindQuestion() = 0;
    // Replaces the whole text as one undoable edit; the caret goes to the end.
    virtual void replaceEditorTextUndoably(const QString &text) = 0;
};
