#pragma once

#include "core/app_paths.h"
#include "settings/settings.h"
#include "statistics/daily_word_marks.h"
#include "statistics/text_statistics.h"

#include <QString>

class Clock;

// What the editor's text-changed handler knows at the moment of a change.
struct TextChange {
    TextFigures figures;       // of the editor's text as it is now
    qint32 pointsTotal = 0;
    bool documentOpened = false;
};

// What the windows show after it, and what it did.
struct TextChangeOutcome {
    QString statusText;       // status bar, panel 0
    QString windowText;       // the word-count window's edit box
    DailyMarksResult marks;
};

// The logic of the editor's text-changed handler, in its fixed order: the status-bar text, the
// word-count window's text (or the gate text), the daily word marks. It works from the figures
// alone: nothing here reads or copies the text.
class TextChangeHandler {
public:
    TextChangeHandler(AppPaths paths, const Clock &clock);

    TextChangeOutcome handle(const TextChange &change);

private:
    Settings settings_;
    const Clock &clock_;
    DailyWordMarks marks_;
};
