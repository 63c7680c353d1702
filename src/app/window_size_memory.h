#pragma once

#include <QSize>

class MainWindow;
class Settings;

// The main window's size from one run to the next: written to setting.ini each time the window
// is laid out, and given back to the window at start-up.
class WindowSizeMemory {
public:
    WindowSizeMemory(Settings &settings, MainWindow &window);

    // The size the window was laid out at (already bounded by the screen).
    void remember(QSize size);
    // Sizes the window as setting.ini says, no larger than the screen; without setting.ini (a
    // first start) at its designed size. False on a first start.
    bool restore();

private:
    Settings &settings_;
    MainWindow &window_;
};
