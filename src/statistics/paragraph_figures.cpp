#include "statistics/paragraph_figures.h"

ParagraphFigures::ParagraphFigures()
{
    paragraphs_.emplace_back();
}

void ParagraphFigures::reset(QStringView text)
{
    paragraphs_.clear();
    symbolBytes_ = chineseBytes_ = strippedBytes_ = spacelessBytes_ = letters_ = digits_ = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        const QStringView paragraph = text.sliced(start, (lineFeed < 0 ? text.size() : lineFeed) - start);
        paragraphs_.push_back(countsOf(paragraph));
        add(paragraphs_.back(), 1);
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
        add(paragraphs_[size_t(i)], -1);
    std::vector<Counts> counted;
    counted.reserve(paragraphs.size());
    for (const QString &paragraph : paragraphs) {
        counted.push_back(countsOf(paragraph));
        add(counted.back(), 1);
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
    figures.symbolBytes = symbolBytes_ + 2 * lineBreaks;
    figures.chineseBytes = chineseBytes_;
    figures.strippedBytes = strippedBytes_;
    figures.spacelessBytes = spacelessBytes_ + 2 * lineBreaks;
    figures.letters = int(letters_);
    figures.digits = int(digits_);
    // A final empty paragraph is the text ending in a line break, which starts no paragraph.
    figures.paragraphs = int(lineBreaks + (paragraphs_.back().empty ? 0 : 1));
    return figures;
}

ParagraphFigures::Counts ParagraphFigures::countsOf(QStringView paragraph)
{
    const TextFigures figures = TextStatistics::countFigures(paragraph, LineBreaks::EditorCrLf);
    Counts counts;
    counts.symbolBytes = qint32(figures.symbolBytes);
    counts.chineseBytes = qint32(figures.chineseBytes);
    counts.strippedBytes = qint32(figures.strippedBytes);
    counts.spacelessBytes = qint32(figures.spacelessBytes);
    counts.letters = figures.letters;
    counts.digits = figures.digits;
    counts.empty = paragraph.isEmpty();
    return counts;
}

void ParagraphFigures::add(const Counts &counts, int sign)
{
    symbolBytes_ += sign * qint64(counts.symbolBytes);
    chineseBytes_ += sign * qint64(counts.chineseBytes);
    strippedBytes_ += sign * qint64(counts.strippedBytes);
    spacelessBytes_ += sign * qint64(counts.spacelessBytes);
    letters_ += sign * qint64(counts.letters);
    digits_ += sign * qint64(counts.digits);
}
