#pragma once

#include "calendar/calendar_figures.h"

#include <QColor>

#include <array>

// The calendar's colours from the window's background and text: a day's square deepens from the
// background toward an accent with the characters written, and every colour stands apart from the
// background however light or dark it is.
class CalendarColours {
public:
    CalendarColours(QColor background, QColor text);

    QColor background() const { return background_; }
    QColor text() const { return text_; }
    // A day's square by its level; level 0 (nothing written) is a faint square all the same.
    QColor level(int level) const { return levels_[size_t(qBound(0, level, CalendarFigures::kLevels - 1))]; }
    // Today's frame and the bars of the chart.
    QColor mark() const { return text_; }
    QColor bar() const { return levels_.back(); }

    static QColor mixed(QColor from, QColor to, double share);

private:
    QColor background_;
    QColor text_;
    std::array<QColor, CalendarFigures::kLevels> levels_;
};
