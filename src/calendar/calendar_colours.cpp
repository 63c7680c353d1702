/*
 * Derives the calendar's palette. luminance and contrast follow the WCAG relative luminance and
 * contrast ratio and are used to pick a green accent that stands at least 3:1 against the
 * background. mixed blends channel by channel to build the day levels.
 */
#include "calendar/calendar_colours.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(QColor colour)
{
    const auto channel = [](double value) {
        value /= 255.0;
        // Linearises one 0–255 sRGB channel; values at or below 0.03928 use the straight segment.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(QColor first, QColor second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The ratio runs from 1 for equal colours to 21 for black against white, whichever colour is
    // passed first.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

QColor CalendarColours::mixed(QColor from, QColor to, double share)
{
    // Rounds half up: blending 240 toward 0 at a share of 0.14 gives 240 − 33.6 + 0.5 = 206.9, so
    // 206.
    const auto channel = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

CalendarColours::CalendarColours(QColor background, QColor text)
    : background_(background)
    , text_(text)
{
    // A green on a dark page, a deeper green on a light one; where neither stands out (a green
    // page), the text's own colour.
    const bool dark = luminance(background) < 0.3;
    QColor accent = dark ? QColor(0x4A, 0xDE, 0x80) : QColor(0x15, 0x80, 0x3D);
    if (contrast(accent, background) < 3.0)
        accent = text;
    levels_[0] = mixed(background, text, 0.14);
    // Levels 1 to 4 lie 0.35, about 0.57, about 0.78 and 1.0 of the way to the accent, so the top
    // level is the accent itself.
    for (int i = 1; i < CalendarFigures::kLevels; ++i)
        levels_[size_t(i)] = mixed(background, accent, 0.35 + 0.65 * (i - 1) / (CalendarFigures::kLevels - 2));
}
