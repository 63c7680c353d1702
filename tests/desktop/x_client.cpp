/*
 * Opens its own xcb connection and asks the X server directly about focus, stacking and frame
 * geometry, so tests see what the window manager did rather than what Qt believes. Stacking and
 * geometry are judged on the outermost ancestor below the root, the frame a reparenting window
 * manager puts around a client window. Every query is a blocking request and reply.
 * showFocusedWindow makes a small window of its own and waits until the server gives it the
 * keyboard.
 */
#include "x_client.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {

// xcb hands out replies and keycode lists allocated with malloc, so Reply releases them with free
// on every return path.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

XClient::XClient()
{
    // A null display name means the DISPLAY environment variable; xcb_connect returns an object
    // even on failure, and that object still has to be disconnected.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    // The first screen's root, used for grabs, stacking queries and the window this client
    // creates.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XClient::~XClient()
{
    if (connection_)
        xcb_disconnect(connection_);
}

std::uint8_t XClient::keycodeOf(std::uint32_t keysym)
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection_);
    Reply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols, keysym));
    xcb_key_symbols_free(symbols);
    // Only the first of possibly several keycodes for the keysym is used; 0 when none maps to it.
    return codes ? codes.get()[0] : 0;
}

bool XClient::grabKey(std::uint32_t keysym, std::uint16_t modifiers)
{
    // A checked request, so a grab the server refuses comes back as an error from
    // xcb_request_check instead of landing in the event queue.
    const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection_, 0, root_, modifiers, keycodeOf(keysym),
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    Reply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
    return !error;
}

bool XClient::showFocusedWindow()
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t values[] = {screen->white_pixel};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 600, 600, 200, 150, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window_), nullptr));
        // Focus can only go to a viewable window, so the loop polls every 20 ms for up to 5
        // seconds until mapping has happened.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
            xcb_flush(connection_);
            if (focusedWindow() == window_)
                return true;
        }
        QThread::msleep(20);
    }
    return false;
}

std::uint32_t XClient::focusedWindow()
{
    Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return focus ? focus->focus : 0;
}

std::uint32_t XClient::outermost(std::uint32_t window)
{
    xcb_window_t outer = window;
    for (;;) {
        // Climbs parents until the next one is the root: a client inside a frame inside the root
        // yields the frame; without a frame, the window itself.
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, outer), nullptr));
        if (!tree || tree->parent == root_ || tree->parent == XCB_NONE)
            break;
        outer = tree->parent;
    }
    return outer;
}

bool XClient::stacksAbove(std::uint32_t upper, std::uint32_t lower)
{
    const xcb_window_t upperFrame = outermost(upper);
    const xcb_window_t lowerFrame = outermost(lower);
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return false;
    // The root's children come bottom first.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    int upperAt = -1;
    int lowerAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (children[i] == upperFrame)
            upperAt = i;
        if (children[i] == lowerFrame)
            lowerAt = i;
    }
    // Both frames must be found among the root's children, otherwise the answer is false.
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

QRect XClient::frameOnScreen(std::uint32_t window)
{
    const xcb_window_t outer = outermost(window);
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, outer), nullptr));
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    // X geometry leaves the border out, so it is added on each side: 1000x700 with a 2-pixel
    // border gives 1004x704.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}
