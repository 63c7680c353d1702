/*
 * remember writes the height and width under the software section. restore reads them back only
 * when the program's settings file exists.
 */
#include "app/window_size_memory.h"

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

WindowSizeMemory::WindowSizeMemory(Settings &settings, MainWindow &window)
    : settings_(settings)
    , window_(window)
{
}

void WindowSizeMemory::remember(QSize size)
{
    settings_.writeNumber(SettingSection::software, SettingKey::height, size.height());
    settings_.writeNumber(SettingSection::software, SettingKey::width, size.width());
}

bool WindowSizeMemory::restore()
{
    if (settings_.programFile().exists()) {
        // storedSize takes the stored width and height and bounds them by the window's available
        // area.
        const QSize stored = MainWindowLayout::storedSize(
            QSize(settings_.readNumber(SettingSection::software, SettingKey::width),
                  settings_.readNumber(SettingSection::software, SettingKey::height)),
            window_.availableArea());
        // Each resize changes one dimension and keeps the current other, and the window is laid
        // out after each change.
        window_.resize(window_.width(), stored.height());
        window_.layoutWindow();
        window_.resize(stored.width(), window_.height());
        window_.layoutWindow();
        return true;
    }
    // Without the settings file the window gets its designed height, then its designed width, and
    // is laid out once.
    window_.resize(window_.width(), MainWindow::kDesignedHeight);
    window_.resize(MainWindow::kDesignedWidth, window_.height());
    window_.layoutWindow();
    return false;
}
