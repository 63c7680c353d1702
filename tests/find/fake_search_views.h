#pragma once

#include "find/find_window_view.h"
#include "find/replace_window_view.h"
#include "find/search_editor_view.h"

#include <QString>

// The editor as plain fields: its text, its selection, the focus and the edits made.
class FakeSearchEditor : public SearchEditorView {
public:
    QString text;
    EditorSelection selection;
    int focusCount = 0;
    int wholeTextEdits = 0;
    int selectionEdits = 0;

    QString editorText() const override { return text; }
    EditorSelection editorSelection() const override { return selection; }
    void selectInEditor(qsizetype start, qsizetype end) override { selection = {start, end}; }
    void focusEditor() override { ++focusCount; }
    // Swaps the selected range for the replacement, then collapses the selection just after the
    // inserted text; e.g. text 她说雨停 with selection {2,3} and replacement 风 leaves selection {3,3}.
    void replaceEditorSelection(const QString &replacement) override
    {
        ++selectionEdits;
        text.replace(selection.start, selection.end - selection.start, replacement);
        selection.start = selection.end = selection.start + replacement.size();
    }
    // Counted apart from selection edits, so tests can tell a replace-all from a single
    // replacement.
    void replaceEditorText(const QString &replacement) override
    {
        ++wholeTextEdits;
        text = replacement;
        selection = {};
    }
    // Test-only helper, not part of the view interface: the text between the selection's start and
    // end.
    QString selectedText() const { return text.mid(selection.start, selection.end - selection.start); }
};

class FakeFindWindow : public FindWindowView {
public:
    QString searchBox;
    bool matchCase = false;
    bool regex = false;
    bool wrap = false;
    SearchDirection searchDirection = SearchDirection::Down;
    bool hidden = false;

    QString searchBoxText() const override { return searchBox; }
    void setSearchBoxText(const QString &text) override { searchBox = text; }
    bool matchCaseTicked() const override { return matchCase; }
    bool regexTicked() const override { return regex; }
    bool wrapTicked() const override { return wrap; }
    SearchDirection direction() const override { return searchDirection; }
    void hideWindow() override { hidden = true; }
};

class FakeReplaceWindow : public ReplaceWindowView {
public:
    QString searchBox;
    QString replacement;
    bool matchCase = false;

    QString searchBoxText() const override { return searchBox; }
    void setSearchBoxText(const QString &text) override { searchBox = text; }
    QString replacementText() const override { return replacement; }
    bool matchCaseTicked() const override { return matchCase; }
    bool regexTicked() const override { return regex; }
    bool wrapTicked() const override { return wrap; }
    bool regex = false;
    bool wrap = false;
};
