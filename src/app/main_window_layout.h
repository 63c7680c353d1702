#pragma once

#include <QRect>

// Where the frame's controls go for a window of a given size. Divisions truncate toward zero.
struct MainWindowLayout {
    static constexpr int kMinimumSide = 400;

    QRect editor;
    int titleLabelWidth = 0;
    int tipFieldWidth = 0;
    QRect settingsPage;
    int topBandWidth = 0;
    int closeLeft = 0;
    int minimiseLeft = 0;
    QRect titleField;
    int startButtonLeft = 0;
    int recordButtonLeft = 0;
    QRect wavPanel;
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

    // statusBarTop: the status bar's top edge; the WAV panel sits right on it.
    static MainWindowLayout compute(QSize size, bool statusBarHidden, int statusBarTop, QSize wavPanelSize,
                                    QSize settingsPageSize);
};
