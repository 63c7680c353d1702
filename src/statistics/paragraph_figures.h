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
    // One paragraph's byte counts; a paragraph is short enough for 32 bits.
    struct Counts {
        qint32 symbolBytes = 0;
        qint32 chineseBytes = 0;
        qint32 strippedBytes = 0;
        qint32 spacelessBytes = 0;
        qint32 letters = 0;
        qint32 digits = 0;
        bool empty = true;
    };
    static Counts countsOf(QStringView paragraph);
    void add(const Counts &counts, int sign);

    std::vector<Counts> paragraphs_;
    // The sums over all paragraphs, line breaks between them not included.
    qint64 symbolBytes_ = 0;
    qint64 chineseBytes_ = 0;
    qint64 strippedBytes_ = 0;
    qint64 spacelessBytes_ = 0;
    qint64 letters_ = 0;
    qint64 digits_ = 0;
};
