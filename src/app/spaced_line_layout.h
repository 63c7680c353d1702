#pragma once

#include <QPlainTextDocumentLayout>

// The plain editor's layout with line spacing: each line's box is the chosen multiple of its own
// height, the text in the middle of it. The lines of a block are placed when the block's rectangle
// is asked for, which every paint, hit test and scroll does first: a keystroke places the lines of
// its own paragraph, and a new spacing places nothing until it is drawn.
class SpacedLineLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit SpacedLineLayout(QTextDocument *document);

    // In percent of single spacing.
    void setLineSpacing(int percent);
    int lineSpacing() const { return spacing_; }

    QRectF blockBoundingRect(const QTextBlock &block) const override;

private:
    int spacing_ = 100;
};
