#pragma once

#include <QRect>

#include <xcb/xcb.h>

#include <cstdint>

// A second client of the test's X display, with a connection of its own: it holds keys and the
// focus the way another program would, and tells where the window manager put a window.
class XClient {
public:
    XClient();
    ~XClient();
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    bool connected() const { return connection_ != nullptr; }
    // Grabs the key of keysym on the root window with exactly these modifiers; false when another
    // client already holds it.
    bool grabKey(std::uint32_t keysym, std::uint16_t modifiers);
    // Maps a window of this client and gives it the keyboard focus; true once the server agrees.
    bool showFocusedWindow();
    std::uint32_t focusedWindow();
    // The outermost window holding `window` (the window manager's frame, or the window itself),
    // in root coordinates, borders included.
    QRect frameOnScreen(std::uint32_t window);
    // Whether the window manager stacks the frame holding `upper` above the one holding `lower`:
    // what the screen shows where the two overlap.
    bool stacksAbove(std::uint32_t upper, std::uint32_t lower);

private:
    std::uint32_t outermost(std::uint32_t window);
    std::uint8_t keycodeOf(std::uint32_t keysym);

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
};

constexpr std::uint32_t kKeysymF8 = 0xffc5;
constexpr std::uint32_t kKeysymF12 = 0xffc9;
