/*
 * Sets or clears a widget's stays-on-top flag, re-showing it if it was visible.
 */
#include "platform/stays_on_top.h"

#include <QWidget>

void setStaysOnTop(QWidget &window, bool onTop)
{
    if (bool(window.windowFlags() & Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Read before the flag changes, because the change leaves the window hidden.
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        window.show();
}
