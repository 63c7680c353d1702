#pragma once

#include "find/search_editor_view.h"
#include "find/text_search.h"

#include <QString>

class Prompter;

// The editor's text and selection as the search sees them: GBK bytes and byte offsets. Conversions
// between the editor's indexes and bytes happen here and nowhere else.
struct EditorBytes {
    QByteArray text;
    ByteSelection selection;

    static EditorBytes of(const QString &text, EditorSelection selection);
    // The editor index of a byte offset at a character start of text.
    static qsizetype indexOf(const QByteArray &text, qsizetype byteOffset);
};

// The find-next both windows run: search the editor from its selection, select the match, or
// report the miss under the window's caption and leave the caret where the search ran out.
class EditorSearch {
public:
    // The message a miss shows: 找不到 “…”.
    static QString missMessage(const QString &searchText);

    // True when a match was selected.
    static bool findNext(SearchEditorView &editor, Prompter &prompter, const QString &missCaption,
                         const QString &searchText, SearchDirection direction, bool matchCase);
};
