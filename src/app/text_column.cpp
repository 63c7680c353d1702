#include "app/text_column.h"

#include <cmath>

int TextColumn::roomFor(double charAdvance, int chars, double documentMargin)
{
    // A pixel to spare, so the last character of a full line never wraps by rounding.
    return int(std::ceil(charAdvance * chars + 2 * documentMargin)) + 1;
}

TextColumn TextColumn::centred(int width, double charAdvance, int chars, double documentMargin)
{
    if (chars <= 0 || charAdvance <= 0)
        return {};
    const int room = roomFor(charAdvance, chars, documentMargin);
    if (width <= room)
        return {};
    const int left = (width - room) / 2;
    return {left, width - room - left};
}
