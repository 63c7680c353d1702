#include "app/main_window_layout.h"

#include <algorithm>

QSize MainWindowLayout::clampedSize(QSize size)
{
    return {size.width() <= kMinimumSide ? kMinimumSide : size.width(),
            size.height() <= kMinimumSide ? kMinimumSide : size.height()};
}

QSize MainWindowLayout::storedSize(QSize size, QSize availableArea)
{
    if (availableArea.width() > 0)
        size.setWidth(std::min(size.width(), availableArea.width()));
    if (availableArea.height() > 0)
        size.setHeight(std::min(size.height(), availableArea.height()));
    return clampedSize(size);
}

QRect MainWindowLayout::placedInside(QRect window, QRect availableArea)
{
    if (availableArea.isEmpty())
        return window;
    const QSize size = window.size().boundedTo(availableArea.size());
    const int x = std::clamp(window.x(), availableArea.left(), availableArea.right() + 1 - size.width());
    const int y = std::clamp(window.y(), availableArea.top(), availableArea.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

namespace {

// value moved as little as needed to lie between low and high; low wins when they cross.
int keptBetween(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

}  // namespace

MainWindowLayout MainWindowLayout::compute(QSize size, bool statusBarHidden, QSize wavPanelSize, QSize settingsPageSize)
{
    const int w = size.width();
    const int h = size.height();
    MainWindowLayout l;
    l.topBand = QRect(0, 0, w, kTopBandHeight);
    l.titleLabel = QRect(9, 0, w - 88, 32);
    l.minimiseLabel = QRect(w - 49, 3, 16, 24);
    l.closeLabel = QRect(w - 25, 6, 24, 24);
    l.startMenuButton = QRect(4, 36, 24, 24);
    l.hintLabel = QRect(33, 32, 71, 32);
    l.titleField = QRect(104, 36, w - 255, 24);
    l.startButton = QRect(l.titleField.left() + l.titleField.width() + 3, 36, 88, 24);
    l.recordButton = QRect(l.startButton.left() + l.startButton.width() + 3, 36, 24, 24);

    l.editor = QRect(0, kTopBandHeight, w, statusBarHidden ? h - 65 : h - 85);
    l.statusBar = QRect(0, h - kStatusBarHeight, w, kStatusBarHeight);
    l.tipFieldWidth = w - 360;

    // The WAV panel sits on the status bar at the right edge; a narrower window takes its width.
    const QSize panel(std::min(wavPanelSize.width(), w), wavPanelSize.height());
    l.wavPanel = QRect(QPoint(w - panel.width(), l.statusBar.top() - panel.height()), panel);

    // The settings page is centred in the window. Where the window is too small for it, it shrinks
    // to the room over the editor, clear of the resize handles, and stays inside that room, so its
    // tabs, "确定" and "取消" are always within reach and never cover the top band.
    const QRect room(QPoint(kHandleMargin, kTopBandHeight),
                     QPoint(w - kHandleMargin - 1, std::min(l.editor.bottom(), h - kHandleMargin - 1)));
    const QSize page = settingsPageSize.boundedTo(room.size());
    l.settingsPage = QRect(QPoint(keptBetween(w / 2 - page.width() / 2, room.left(), room.right() + 1 - page.width()),
                                  keptBetween(h / 2 - page.height() / 2, room.top(), room.bottom() + 1 - page.height())),
                           page);

    // Handles keep their designed thickness and the coordinates the layout does not move.
    l.topHandle = QRect(8, -8, w, 5);
    l.leftHandle = QRect(0, 24, 5, h);
    l.bottomLeftHandle = QRect(0, h - 8, 8, 8);
    l.bottomHandle = QRect(16, h - 5, w, 5);
    l.bottomRightHandle = QRect(w - 8, h - 8, 8, 8);
    l.topRightHandle = QRect(w - 8, 0, 8, 8);
    l.rightHandle = QRect(w - 5, 0, 8, h);
    return l;
}
