#pragma once

#include "find/search_editor_view.h"
#include "find/text_search.h"

#include <QByteArray>
#include <QString>

// The editor's text and selection as the search sees them: GBK bytes and byte offsets. Conversions
// between the editor's indexes and bytes happen here and nowhere else.
struct EditorBytes {
    QByteArray text;
    ByteSelection selection;

    static EditorBytes of(const QString &text, EditorSelection selection);
    // The editor index of a byte offset at a character start of text.
    static qsizetype indexOf(const QByteArray &text, qsizetype byteOffset);
};
