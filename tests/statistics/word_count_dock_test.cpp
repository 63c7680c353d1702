/*
 * Tests WordCountDock::framePosition, which places a frame of a given size beside the main window
 * inside a screen area. The frame goes right of the main window if it fits, else left of it, else
 * pushed inside the area. Its bottom is aligned with the main window's and its top is kept inside
 * the area. An empty area leaves the right-hand position as it is.
 */
#include "statistics/word_count_dock.h"

#include <gtest/gtest.h>

TEST(WordCountDock, DocksRightThenLeftThenInsideTheScreen)
{
    // Example: main window 0..1089 wide cannot take the 278-wide frame on the right (1367 > 1366),
    // and 0 - 278 leaves no room on the left. So x becomes 1366 - 278 = 1088, and y = 700 - 240 =
    // 460.
    const QRect laptop(0, 0, 1366, 768);
    const QSize own(278, 240);
    struct Case {
        const char *what;
        QRect main;
        QRect area;
        QPoint expected;
    } cases[] = {
        {"room on the right", QRect(50, 50, 800, 600), laptop, QPoint(850, 410)},
        {"the right edge just reached", QRect(0, 0, 1088, 700), laptop, QPoint(1088, 460)},
        {"one pixel too wide for the right: left has no room either", QRect(0, 0, 1089, 700), laptop, QPoint(1088, 460)},
        {"no room on the right, room on the left", QRect(500, 50, 800, 600), laptop, QPoint(222, 410)},
        {"the left edge just reached", QRect(278, 50, 1000, 600), laptop, QPoint(0, 410)},
        {"the designed window on a laptop", QRect(50, 50, 1119, 718), laptop, QPoint(1088, 528)},
        {"the main window below the screen's bottom", QRect(50, 300, 800, 600), laptop, QPoint(850, 528)},
        {"the main window above the screen's top", QRect(50, -500, 800, 600), laptop, QPoint(850, 0)},
        {"the main window off the screen's left", QRect(-900, 50, 800, 600), laptop, QPoint(0, 410)},
        {"a second screen below a panel", QRect(1400, 100, 800, 600), QRect(1366, 24, 1920, 1032), QPoint(2200, 460)},
        {"no room on either side of a second screen", QRect(1400, 100, 1800, 600), QRect(1366, 24, 1920, 1032),
         QPoint(3008, 460)},
        {"no screen known", QRect(50, 50, 1119, 718), QRect(), QPoint(1169, 528)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordCountDock::framePosition(c.main, own, c.area), c.expected) << c.what;
}

TEST(WordCountDock, AFrameLargerThanTheScreenKeepsItsTopLeftCornerOnIt)
{
    // A frame larger than the area is pinned to the area's top-left corner, not its right or
    // bottom edge.
    EXPECT_EQ(WordCountDock::framePosition(QRect(100, 100, 300, 300), QSize(500, 500), QRect(0, 0, 400, 400)),
              QPoint(0, 0));
}
