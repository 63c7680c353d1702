#pragma once

#include "statistics/paragraph_figures.h"

#include <QObject>

class QTextDocument;

// Keeps the figures of a text document up to date as it changes, recounting only the paragraphs
// (text blocks) each change touched: a keystroke costs one paragraph, not the whole manuscript.
// Every change is checked against the document's length and block count; a change that does not
// add up (or replaces the whole text) is counted afresh.
class DocumentFigures : public QObject {
    Q_OBJECT
public:
    explicit DocumentFigures(QTextDocument &document, QObject *parent = nullptr);

    TextFigures totals() const { return figures_.totals(); }
    // Counts the whole document again.
    void recount();
    // How often the whole document was counted: once at the start, and then only for changes
    // that replace it (or did not add up).
    int wholeCounts() const { return wholeCounts_; }

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);

    QTextDocument &document_;
    ParagraphFigures figures_;
    int characterCount_ = 0;  // the document's character count when last counted
    int wholeCounts_ = 0;
};
