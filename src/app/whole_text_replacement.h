#pragma once

#include <QString>

class QPlainTextEdit;

// The one way the program replaces the editor's whole text by a changed form of it (conversion,
// replace-all, layout, a restored backup): one edit the writer takes back with one undo, marking
// the text unsaved, with the caret and the selection carried onto the same text. The next keys the
// writer types are an edit of their own, never joined to this one.
void replaceWholeTextUndoably(QPlainTextEdit &editor, const QString &text);
