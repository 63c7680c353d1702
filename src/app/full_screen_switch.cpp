#include "app/full_screen_switch.h"

#include <QWidget>

FullScreenSwitch::FullScreenSwitch(QWidget &window)
    : window_(window)
{
}

bool FullScreenSwitch::isOn() const
{
    return window_.isFullScreen();
}

void FullScreenSwitch::toggle()
{
    if (!isOn()) {
        wasMaximised_ = window_.isMaximized();
        normalGeometry_ = wasMaximised_ ? window_.normalGeometry() : window_.geometry();
        window_.showFullScreen();
        return;
    }
    if (wasMaximised_) {
        window_.showMaximized();
        return;
    }
    window_.showNormal();
    // The window manager puts a window back where it thinks it was; the writer's place is ours.
    window_.setGeometry(normalGeometry_);
}
