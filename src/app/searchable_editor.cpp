#include "app/searchable_editor.h"

#include "app/editor_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>

SearchableEditor::SearchableEditor(QPlainTextEdit &editor)
    : editor_(editor)
{
}

QString SearchableEditor::editorText() const
{
    return ::editorText(editor_);
}

EditorSelection SearchableEditor::editorSelection() const
{
    const QTextCursor cursor = editor_.textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void SearchableEditor::selectInEditor(qsizetype start, qsizetype end)
{
    QTextCursor cursor = editor_.textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    editor_.setTextCursor(cursor);
}

void SearchableEditor::focusEditor()
{
    editor_.setFocus();
}

void SearchableEditor::replaceEditorSelection(const QString &text)
{
    QTextCursor cursor = editor_.textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    editor_.setTextCursor(cursor);
}

void SearchableEditor::replaceEditorText(const QString &text)
{
    // Through a cursor rather than setPlainText, which would wipe what the writer can undo.
    QTextCursor cursor(editor_.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    cursor.setPosition(0);
    editor_.setTextCursor(cursor);
}
