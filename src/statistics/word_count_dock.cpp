#include "statistics/word_count_dock.h"

#include <QtGlobal>

QPoint WordCountDock::framePosition(QRect mainFrame, QSize ownFrame, QRect availableArea)
{
    const int right = mainFrame.right() + 1;
    const int left = mainFrame.left() - ownFrame.width();
    const int top = mainFrame.bottom() + 1 - ownFrame.height();
    if (availableArea.isEmpty())
        return QPoint(right, top);

    // The last column and row where the frame's top-left corner still keeps it all on the screen;
    // a frame larger than the area keeps its top-left corner on it.
    const int lastX = qMax(availableArea.left(), availableArea.right() + 1 - ownFrame.width());
    const int lastY = qMax(availableArea.top(), availableArea.bottom() + 1 - ownFrame.height());
    const auto fits = [&](int x) { return x >= availableArea.left() && x <= lastX; };
    const int y = qBound(availableArea.top(), top, lastY);
    if (fits(right))
        return QPoint(right, y);
    if (fits(left))
        return QPoint(left, y);
    return QPoint(qBound(availableArea.left(), right, lastX), y);
}
