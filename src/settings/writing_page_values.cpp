/*
 * Reads each writing-page value from its setting.ini text and moves the zoom along its steps.
 * numberIn accepts text only when, after trimming and an optional sign, it starts with a digit;
 * each reader then clamps the number or falls back to its default. The zoom helpers walk
 * kZoomSteps, which ascends.
 */
#include "settings/writing_page_values.h"

#include "settings/settings.h"

#include <algorithm>
#include <optional>
#include <cmath>

namespace WritingPageValues {

namespace {

// The number written, or nothing when the text holds no digits at all (absent, or damaged).
std::optional<int> numberIn(const QString &stored)
{
    const QByteArray trimmed = stored.trimmed().toLatin1();
    const qsizetype digitsFrom = !trimmed.isEmpty() && (trimmed.front() == '-' || trimmed.front() == '+') ? 1 : 0;
    if (trimmed.size() <= digitsFrom || trimmed.at(digitsFrom) < '0' || trimmed.at(digitsFrom) > '9')
        return std::nullopt;
    return atoiValue(trimmed);
}

}  // namespace

int fontSizeFrom(const QString &stored)
{
    const std::optional<int> n = numberIn(stored);
    return n ? std::clamp(*n, kSmallestPoints, kLargestPoints) : kDesignedPoints;
}

int lineSpacingFrom(const QString &stored)
{
    const std::optional<int> n = numberIn(stored);
    if (!n)
        return kSingleSpacing;
    // Kept to the tenths the page offers.
    const int clamped = std::clamp(*n, kSingleSpacing, kWidestSpacing);
    // Rounds to the nearest step, halves up: 134 gives 130, 135 gives 140, and 250 is first
    // clamped to 200.
    return (clamped + kSpacingStep / 2) / kSpacingStep * kSpacingStep;
}

int columnFrom(const QString &stored)
{
    if (stored.trimmed() == kUnlimitedColumnText)
        return kUnlimitedColumn;
    const std::optional<int> n = numberIn(stored);
    if (!n)
        return kDefaultColumn;
    // A stored 0 means 不限 rather than being clamped up to 30; e.g. 25 gives 30, and unreadable
    // text gives 60.
    if (*n == kUnlimitedColumn)
        return kUnlimitedColumn;
    return std::clamp(*n, kNarrowestColumn, kWidestColumn);
}

QString columnText(int chars)
{
    return chars == kUnlimitedColumn ? kUnlimitedColumnText : QString::number(chars);
}

int zoomFrom(const QString &stored)
{
    const std::optional<int> n = numberIn(stored);
    // E.g. 400 becomes 300 and 20 becomes 50.
    return n ? std::clamp(*n, std::ranges::min(kZoomSteps), std::ranges::max(kZoomSteps)) : kDesignedZoom;
}

int zoomedIn(int percent)
{
    for (const int step : kZoomSteps) {
        // The first step above percent, since the steps ascend: 115 gives 120, while 300 finds
        // none and stays 300.
        if (step > percent)
            return step;
    }
    return std::ranges::max(kZoomSteps);
}

int zoomedOut(int percent)
{
    int below = std::ranges::min(kZoomSteps);
    for (const int step : kZoomSteps) {
        if (step < percent)
            below = step;
    }
    return below;
}

int editorPoints(int fontSize, bool largeFont, int zoomPercent)
{
    const double chosen = largeFont ? double(fontSize) * kDesignedLargePoints / kDesignedPoints : double(fontSize);
    // E.g. 20 points, large font, 120%: 20·25/16 = 31.25, times 1.2 = 37.5, rounded to 38.
    return std::max(1, int(std::lround(chosen * zoomPercent / 100.0)));
}

QStringList familiesDesignedFirst(const QStringList &installed, const QString &designed)
{
    QStringList families{designed};
    for (const QString &family : installed) {
        // This also drops a family listed twice among the installed ones, or one equal to the
        // designed name.
        if (!families.contains(family))
            families << family;
    }
    return families;
}

}  // namespace WritingPageValues
