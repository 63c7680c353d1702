#include "statistics/document_figures.h"

#include <QTextBlock>
#include <QTextDocument>

DocumentFigures::DocumentFigures(QTextDocument &document, QObject *parent)
    : QObject(parent)
    , document_(document)
{
    // Connected before any view of the document, so the figures are current when the document
    // announces that its contents changed.
    connect(&document_, &QTextDocument::contentsChange, this, &DocumentFigures::onContentsChange);
    recount();
}

void DocumentFigures::recount()
{
    ++wholeCounts_;
    std::vector<QString> blocks;
    blocks.reserve(size_t(document_.blockCount()));
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
        blocks.push_back(block.text());
    figures_.replace(0, figures_.paragraphCount(), blocks);
    characterCount_ = document_.characterCount();
}

void DocumentFigures::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    const int characterCount = document_.characterCount();
    const bool addsUp = characterCount == characterCount_ - charsRemoved + charsAdded;
    if (!addsUp || charsRemoved + 1 >= characterCount_) {
        recount();
        return;
    }
    // The blocks from the one holding the change's start to the one holding its end are the new
    // text of the paragraphs the change replaced; the block count says how many those were.
    const QTextBlock first = document_.findBlock(position);
    const QTextBlock last = document_.findBlock(qMin(position + charsAdded, characterCount - 1));
    if (!first.isValid() || !last.isValid()) {
        recount();
        return;
    }
    const qsizetype added = last.blockNumber() - first.blockNumber() + 1;
    const qsizetype removed = added - (document_.blockCount() - figures_.paragraphCount());
    std::vector<QString> blocks;
    blocks.reserve(size_t(added));
    for (QTextBlock block = first;; block = block.next()) {
        blocks.push_back(block.text());
        if (block == last)
            break;
    }
    if (removed < 1 || !figures_.replace(first.blockNumber(), removed, blocks)) {
        recount();
        return;
    }
    characterCount_ = characterCount;
}
