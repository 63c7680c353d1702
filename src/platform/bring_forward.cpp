/*
 * Restores or shows the window, then raises it and gives it focus.
 */
#include "platform/bring_forward.h"

#include <QWidget>

void bringForward(QWidget &window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}
