/*
 * Forwards find and replace's reads, selections and edits to a QPlainTextEdit held by reference,
 * which must outlive this object; positions are the editor's character offsets.
 */
#pragma once

#include "find/search_editor_view.h"

class QPlainTextEdit;

// The main window's editor as find and replace see it.
class SearchableEditor : public SearchEditorView {
public:
    explicit SearchableEditor(QPlainTextEdit &editor);

    QString editorText() const override;
    EditorSelection editorSelection() const override;
    void selectInEditor(qsizetype start, qsizetype end) override;
    void focusEditor() override;
    void replaceEditorSelection(const QString &text) override;
    void replaceEditorText(const QString &text) override;

private:
    QPlainTextEdit &editor_;
};
