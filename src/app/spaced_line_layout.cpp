#include "app/spaced_line_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

SpacedLineLayout::SpacedLineLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{
}

void SpacedLineLayout::setLineSpacing(int percent)
{
    if (percent == spacing_)
        return;
    spacing_ = percent;
    // The scroll range follows the blocks' heights; the lines move when next drawn.
    Q_EMIT documentSizeChanged(documentSize());
    requestUpdate();
}

QRectF SpacedLineLayout::blockBoundingRect(const QTextBlock &block) const
{
    QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (spacing_ == 100 || !block.isVisible())
        return rect;
    QTextLayout *layout = block.layout();
    const int lines = layout->lineCount();
    if (lines == 0)
        return rect;
    // Placed from their own heights each time, so placing them twice changes nothing.
    const double factor = spacing_ / 100.0;
    const double margin = document()->documentMargin();
    double top = 0;
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout->lineAt(i);
        double height = line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
        const double extra = height * (factor - 1);
        line.setPosition(QPointF(margin, top + extra / 2));
        top += height + extra;
    }
    // The last line's box goes on below its text; the document's last block keeps its margin.
    return QRectF(rect.topLeft(), QSizeF(rect.width(), top + (block.next().isValid() ? 0 : margin)));
}
