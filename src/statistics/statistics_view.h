#pragma once

#include <QString>

// Where the figures go: the status bar's count and writing-time fields and the word-count
// window's text; and the editor's text they are counted from.
class StatisticsView {
public:
    virtual ~StatisticsView() = default;
    // The editor's text: "\n" between paragraphs, every character as typed.
    virtual QString editorText() const = 0;
    virtual void showCountStatus(const QString &text) = 0;
    virtual void showDetailedCounts(const QString &text) = 0;
    virtual void showWritingTime(const QString &text) = 0;
    // The automatic backup failed: a short note in the status bar, while writing goes on.
    virtual void showBackupProblem(const QString &text) = 0;
};
