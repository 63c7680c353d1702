/*
 * Computes how far apart two 0x00BBGGRR colours stand for reading, from each colour's relative
 * luminance with every channel byte linearised from 0–255, and builds the readability test and the
 * black-or-white text choice on that ratio.
 */
#include "settings/colour_contrast.h"

#include <cmath>

namespace {

constexpr double kLowestReadableRatio = 3.0;

double channelLuminance(quint32 channel)
{
    const double c = double(channel & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(quint32 colour)
{
    // 0x00BBGGRR: red in the low byte.
    return 0.2126 * channelLuminance(colour) + 0.7152 * channelLuminance(colour >> 8)
           + 0.0722 * channelLuminance(colour >> 16);
}

}  // namespace

double contrastRatio(quint32 first, quint32 second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 added to both sides keeps the ratio finite for black: white against black gives (1
    // + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool tooLowContrast(quint32 text, quint32 background)
{
    return contrastRatio(text, background) < kLowestReadableRatio;
}

quint32 readableTextColour(quint32 background)
{
    return contrastRatio(0xFFFFFF, background) >= contrastRatio(0x000000, background) ? 0xFFFFFF : 0x000000;
}
