#pragma once

#include <QByteArray>
#include <QByteArrayView>

enum class SearchDirection { Up, Down };

// A stretch of the text in bytes: a selection, or a caret when length is 0.
struct ByteSelection {
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    bool operator==(const ByteSelection &) const = default;
};

// What a find-next leads to: the match to select, or on a miss the caret where the search ran out
// (the end of the text going down, its start going up).
struct SearchOutcome {
    bool found = false;
    ByteSelection selection;

    bool operator==(const SearchOutcome &) const = default;
};

// Whether replace-all made its text, or refused one larger than the editor takes.
enum class ReplaceAllOutcome {
    Replaced,
    TooLarge,      // more bytes than kLargestDocumentFile
    TooManyLines,  // more line feeds than kMostDocumentLines
};

struct ReplaceAllResult {
    ReplaceAllOutcome outcome = ReplaceAllOutcome::Replaced;
    QByteArray text;      // the result; empty when refused
    qsizetype count = 0;  // how many matches were replaced (or would have been)
    qint64 size = 0;      // the result's bytes, also when refused
    qint64 lineFeeds = 0; // the result's LF bytes, also when refused

    bool replaced() const { return outcome == ReplaceAllOutcome::Replaced; }
};

// Find and replace over the editor's text as code-page-936 bytes (GB18030 for what GBK lacks).
//
// A match begins only where a character begins: a byte below 0x80 is a character by itself, and so
// are 0x80 (the code page's euro sign) and 0xFF; 0x81-0xFE starts a two-byte character, or a
// four-byte one when a digit, a lead byte and a digit follow. So a search never matches across the
// middle of a character, whatever its trail bytes hold. Without match case, an ASCII letter standing
// as a character of its own matches its other case; every other byte must be equal, including
// trail bytes that happen to be letters. An empty search text matches nowhere.
//
// Every search reads the text once from its start (character starts are only known from there),
// in time linear in the text and the search together, whatever either holds.
class TextSearch {
public:
    // The first match beginning at byte offset from or later.
    static qsizetype findForward(QByteArrayView text, QByteArrayView search, qsizetype from, bool matchCase);
    // The last match ending at byte offset before or earlier; -1 when there is none.
    static qsizetype findBackward(QByteArrayView text, QByteArrayView search, qsizetype before, bool matchCase);

    // Find-next from the selection: going down, the first match beginning at or after the
    // selection's end; going up, the last match lying wholly before the selection's start. There is
    // no wrap-around: a miss leaves the caret at the end (down) or the start (up) of the text.
    static SearchOutcome findNext(QByteArrayView text, ByteSelection selection, QByteArrayView search,
                                  SearchDirection direction, bool matchCase);

    // How many matches replace-all would replace.
    static qsizetype countMatches(QByteArrayView text, QByteArrayView search, bool matchCase);

    // Every match from the start of the text, left to right, replaced by replacement; matches do not
    // overlap and the replaced text is not searched again; after a match the walk goes on at the byte
    // right after it, as at a character start. A result with more bytes or more line feeds than the
    // editor takes is refused before it is built (nothing is allocated for it), unless the text
    // already had as many and the replacing does not add to them.
    static ReplaceAllResult replaceAll(QByteArrayView text, QByteArrayView search, QByteArrayView replacement,
                                       bool matchCase);

    // Byte length of the character starting at offset of text (1, 2 or 4; less at a cut-off end).
    static qsizetype characterLengthAt(QByteArrayView text, qsizetype offset);
};
