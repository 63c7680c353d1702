#pragma once

#include "statistics/text_statistics.h"

#include <QString>
#include <QStringView>

#include <vector>

// The figures of the editor's text kept paragraph by paragraph, so that a keystroke recounts only
// the paragraph it touched. The text is its paragraphs joined by "\n" (each one a CR LF to the
// system); there is always at least one paragraph, empty for an empty text. totals() equals
// TextStatistics::countFigures of the joined text in the editor's reading at every moment.
class ParagraphFigures {
public:
    ParagraphFigures();

    // Counts a whole text afresh.
    void reset(QStringView text);
    // Paragraphs [first, first + removed) are replaced by the given ones, which hold no "\n".
    // False, with nothing changed, when the range is not one of the paragraphs held.
    bool replace(qsizetype first, qsizetype removed, const std::vector<QString> &paragraphs);

    qsizetype paragraphCount() const { return qsizetype(paragraphs_.size()); }
    TextFigures totals() const;

private:
    // One paragraph's counts; an empty last paragraph is a text ending in a line break.
    struct Paragraph {
        AdditiveFigures figures;
        bool empty = true;
    };
    static Paragraph countsOf(QStringView paragraph);

    std::vector<Paragraph> paragraphs_;
    // The sums over all paragraphs, line breaks between them not included.
    AdditiveFigures sums_;
};
