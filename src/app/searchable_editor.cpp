#include "app/searchable_editor.h"

#include "app/editor_text.h"
#include "app/whole_text_replacement.h"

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
    // The find and replace windows have the keyboard while they are clicked: the main window must
    // become the active one again, or the keys typed next would go to the search window.
    editor_.activateWindow();
    editor_.setFocus();
}

void SearchableEditor::replaceEditorSelection(const QString &text)
{
    const QTextCursor selection = editor_.textCursor();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    // The replacement goes in before the selection, which is removed after it: the edit ends with a
    // removal, so the keys typed next are an undo step of their own rather than part of this one.
    QTextCursor cursor(editor_.document());
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.insertText(text);
    const int afterReplacement = cursor.position();
    cursor.setPosition(afterReplacement + (end - start), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    cursor.setPosition(afterReplacement);
    editor_.setTextCursor(cursor);
}

void SearchableEditor::replaceEditorText(const QString &text)
{
    replaceWholeTextUndoably(editor_, text);
}
