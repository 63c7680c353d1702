#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the word-count window's frame goes beside the main window: right of it with the bottom
// edges level, or left of it when the right side has no room on the screen. When neither side has
// room it stays inside the screen, as close to the right side as it can, over the main window.
struct WordCountDock {
    // The top-left corner of the word-count window's frame of size ownFrame, for the main window's
    // frame mainFrame on a screen whose available area is availableArea. An empty area (no screen
    // known) bounds nothing: the frame always goes right of the main window.
    static QPoint framePosition(QRect mainFrame, QSize ownFrame, QRect availableArea);
};
