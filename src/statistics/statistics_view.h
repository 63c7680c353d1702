#pragma once

#include "statistics/text_statistics.h"

#include <QString>

// Where the figures come from, the editor's text, and where they go: the status bar's count and
// writing-time fields and the word-count window's text.
class StatisticsView {
public:
    virtual ~StatisticsView() = default;
    // The figures of the editor's text as it is now, kept up to date as it changes.
    virtual TextFigures editorFigures() const = 0;
    virtual void showCountStatus(const QString &text) = 0;
    // The word-count window's text; a hidden window takes it when it is shown.
    virtual void showDetailedCounts(const QString &text) = 0;
    virtual void showWritingTime(const QString &text) = 0;
};
