#include "app/whole_text_replacement.h"

#include "app/editor_text.h"
#include "core/carried_position.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

void replaceWholeTextUndoably(QPlainTextEdit &editor, const QString &text)
{
    const QString before = editorText(editor);
    const QTextCursor old = editor.textCursor();
    const qsizetype anchor = CarriedPosition::carry(before, text, old.anchor());
    const qsizetype position = CarriedPosition::carry(before, text, old.position());

    // Through a cursor rather than setPlainText, which would wipe what the writer can undo. The new
    // text goes in first and the old one is removed after it, so the edit ends with a removal: the
    // editor joins typing that follows an insertion into that insertion's undo step, never into a
    // removal's.
    QTextCursor whole(editor.document());
    whole.beginEditBlock();
    whole.movePosition(QTextCursor::Start);
    whole.insertText(text);
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    whole.removeSelectedText();
    whole.endEditBlock();
    // Also when the text came back the same (an empty text converted): the writer asked for a change.
    editor.document()->setModified(true);

    QTextCursor carried(editor.document());
    carried.setPosition(int(anchor));
    carried.setPosition(int(position), QTextCursor::KeepAnchor);
    editor.setTextCursor(carried);
}
