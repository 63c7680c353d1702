#pragma once

#include "statistics/text_statistics.h"

#include <QString>

// Where the figures go: the status bar's count and writing-time fields and the word-count
// window's text; and the editor's text they are counted from.
class StatisticsView {
public:
    virtual ~StatisticsView() = default;
    // The editor's text: "\n" between paragraphs, every character as typed. Read whole only when
    // the backup is written, never per keystroke.
    virtual QString editorText() const = 0;
    // The figures of the editor's text as it is now, kept up to date as it changes.
    virtual TextFigures editorFigures() const = 0;
    virtual void showCountStatus(const QString &text) = 0;
    // The word-count window's text; a hidden window takes it when it is shown.
    virtual void showDetailedCounts(const QString &text) = 0;
    virtual void showWritingTime(const QString &text) = 0;
    // The automatic backup failed: a short note in the status bar, while writing goes on.
    virtual void showBackupProblem(const QString &text) = 0;
};
