#pragma once

#include <QRect>

// Where the frame's controls go for a window of a given size. Divisions truncate toward zero.
// At the designed size every control sits where the design puts it; a smaller window keeps the
// settings page and the WAV panel inside it, shrunk to the room there is.
struct MainWindowLayout {
    static constexpr int kMinimumSide = 400;
    static constexpr int kStatusBarHeight = 21;
    static constexpr int kTopBandHeight = 64;
    // The settings page keeps this far from the side and bottom edges, where the resize handles are.
    static constexpr int kHandleMargin = 8;

    QRect topBand;
    QRect titleLabel;
    QRect minimiseLabel;
    QRect closeLabel;
    QRect startMenuButton;
    QRect hintLabel;
    QRect titleField;
    QRect startButton;
    QRect recordButton;
    QRect editor;
    QRect statusBar;
    int tipFieldWidth = 0;
    QRect wavPanel;
    QRect settingsPage;
    QRect topHandle, leftHandle, bottomLeftHandle, bottomHandle, bottomRightHandle, topRightHandle, rightHandle;

    // Size raised to the minimum on each side (a side of 400 or less becomes 400).
    static QSize clampedSize(QSize size);

    // The size stored in setting.ini and opened with at the next start: no larger than the
    // screen's available area, since a size from a damaged file (16777215, or a long number read
    // as INT_MAX) has the window ask for a picture of gigabytes and crash at every start; then
    // raised to the minimum. An empty area (no screen known) bounds nothing.
    static QSize storedSize(QSize size, QSize availableArea);

    // The window's frame moved and shrunk as little as needed to lie inside the screen's
    // available area (a laptop's 1366 × 768 less its panels takes no 1119 × 838 window at 50, 50).
    // An empty area (no screen known) leaves it as it is.
    static QRect placedInside(QRect window, QRect availableArea);

    // wavPanelSize and settingsPageSize: the designed sizes of the two panels.
    static MainWindowLayout compute(QSize size, bool statusBarHidden, QSize wavPanelSize, QSize settingsPageSize);
};
