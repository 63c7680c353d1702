#pragma once

#include <QString>
#include <QStringView>

// First-line indent as Chinese manuscripts lay paragraphs out: a new paragraph begins with two
// full-width spaces. What Enter and a paste put in when the indent is on.
namespace ParagraphIndent {

inline const QString kIndent = QStringLiteral("\u3000\u3000");

// What Enter inserts before the rest of its paragraph (the text after the caret up to the
// paragraph's end): a line break and the indent, or only the line break when that rest already
// begins with a blank (Enter before an indented paragraph does not indent it twice).
QString forEnter(QStringView restOfParagraph);

// A pasted text as the writer would have typed it with Enter: every paragraph after a line break
// in it begins with the indent, unless it is empty or already begins with a blank. Its first
// paragraph continues the one the caret is in and is left alone.
QString forPaste(QStringView pasted);

}  // namespace ParagraphIndent
