#include "settings/colour_contrast.h"

#include <gtest/gtest.h>

TEST(ColourContrast, TextTooCloseToItsBackgroundIsTooLowAndTheReadableColourIsTheOtherExtreme)
{
    const struct {
        quint32 text;
        quint32 background;
        bool tooLow;
    } cases[] = {
        {0x000000, 0x000000, true},   // black on the default black
        {0xFFFFFF, 0xFFFFFF, true},   // white on white
        {0xFFFFFF, 0x00D8D8, true},   // white on a light yellow
        {0xFFFFFF, 0xC06000, false},  // white on the moon picture's blue
        {0x000000, 0xC06000, false},
        {0xFFFFFF, 0x808000, false},  // white on the forest picture's teal
        {0x000000, 0x303030, true},
        {0xFFFFFF, 0x000000, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tooLowContrast(c.text, c.background), c.tooLow) << std::hex << c.text << " on " << c.background;

    EXPECT_DOUBLE_EQ(contrastRatio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(0x123456, 0x123456), 1.0);
    EXPECT_EQ(readableTextColour(0x000000), 0xFFFFFFu);
    EXPECT_EQ(readableTextColour(0xF8F8F8), 0x000000u);
    EXPECT_EQ(readableTextColour(0x00D8D8), 0x000000u);
    EXPECT_FALSE(tooLowContrast(readableTextColour(0x808080), 0x808080));
}
