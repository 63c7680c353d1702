#include "statistics/paragraph_figures.h"

ParagraphFigures::ParagraphFigures()
{
    paragraphs_.emplace_back();
}

void ParagraphFigures::reset(QStringView text)
{
    paragraphs_.clear();
    sums_ = {};
    qsizetype start = 0;
    for (;;) {
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        const QStringView paragraph = text.sliced(start, (lineFeed < 0 ? text.size() : lineFeed) - start);
        paragraphs_.push_back(countsOf(paragraph));
        sums_ += paragraphs_.back().figures;
        if (lineFeed < 0)
            break;
        start = lineFeed + 1;
    }
}

bool ParagraphFigures::replace(qsizetype first, qsizetype removed, const std::vector<QString> &paragraphs)
{
    const qsizetype count = paragraphCount();
    if (first < 0 || removed < 0 || first + removed > count)
        return false;
    if (count - removed + qsizetype(paragraphs.size()) < 1)
        return false;
    for (qsizetype i = first; i < first + removed; ++i)
        sums_ -= paragraphs_[size_t(i)].figures;
    std::vector<Paragraph> counted;
    counted.reserve(paragraphs.size());
    for (const QString &paragraph : paragraphs) {
        counted.push_back(countsOf(paragraph));
        sums_ += counted.back().figures;
    }
    // Same-sized replacements, the typing case, overwrite in place instead of moving the rest.
    const qsizetype common = qMin(removed, qsizetype(counted.size()));
    std::copy_n(counted.begin(), common, paragraphs_.begin() + first);
    if (removed > common)
        paragraphs_.erase(paragraphs_.begin() + first + common, paragraphs_.begin() + first + removed);
    else
        paragraphs_.insert(paragraphs_.begin() + first + common, counted.begin() + common, counted.end());
    return true;
}

TextFigures ParagraphFigures::totals() const
{
    // Between each two paragraphs a CR LF: two symbol bytes, kept in the spaceless text only.
    const qint64 lineBreaks = paragraphCount() - 1;
    TextFigures figures;
    static_cast<AdditiveFigures &>(figures) = sums_;
    figures.symbolBytes += 2 * lineBreaks;
    figures.spacelessBytes += 2 * lineBreaks;
    // A final empty paragraph is the text ending in a line break, which starts no paragraph.
    figures.paragraphs = int(lineBreaks + (paragraphs_.back().empty ? 0 : 1));
    return figures;
}

ParagraphFigures::Paragraph ParagraphFigures::countsOf(QStringView paragraph)
{
    return Paragraph{TextStatistics::countFigures(paragraph, LineBreaks::EditorCrLf), paragraph.isEmpty()};
}
