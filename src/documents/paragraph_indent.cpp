/*
 * Builds what Enter and a paste insert: forEnter adds the indent after its break, and forPaste
 * walks the pasted text break by break, indenting each paragraph that follows one.
 */
#include "documents/paragraph_indent.h"

namespace ParagraphIndent {

namespace {

// A paragraph that begins with one of these is indented already (or set out by its own hand).
bool beginsWithBlank(QStringView paragraph)
{
    if (paragraph.isEmpty())
        return false;
    const QChar first = paragraph.front();
    return first == u'\u3000' || first == u' ' || first == u'\t' || first == u'\u00A0';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

}  // namespace

QString forEnter(QStringView restOfParagraph)
{
    return beginsWithBlank(restOfParagraph) ? QStringLiteral("\n") : QStringLiteral("\n") + kIndent;
}

QString forPaste(QStringView pasted)
{
    QString indented;
    // Room for one indent per LF; breaks of other kinds may still grow the string.
    indented.reserve(pasted.size() + pasted.count(u'\n') * kIndent.size());
    qsizetype i = 0;
    while (i < pasted.size()) {
        const QChar c = pasted.at(i++);
        indented += c;
        if (!isLineBreak(c))
            continue;
        // CR LF is one break.
        if (c == u'\r' && i < pasted.size() && pasted.at(i) == u'\n')
            indented += pasted.at(i++);
        // Scans ahead to the next break to see the paragraph that follows: "a\n\nb" leaves the
        // empty middle paragraph bare and indents "b", and "a\r\nb" keeps both break characters
        // before the indent.
        qsizetype end = i;
        while (end < pasted.size() && !isLineBreak(pasted.at(end)))
            ++end;
        const QStringView paragraph = pasted.sliced(i, end - i);
        if (!paragraph.isEmpty() && !beginsWithBlank(paragraph))
            indented += kIndent;
    }
    return indented;
}

}  // namespace ParagraphIndent
