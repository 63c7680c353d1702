/*
 * Asks the X server for the pointer's button state at this instant instead of trusting queued
 * events. Without an X11 connection or any screen, Qt's last known buttons answer instead.
 */
#include "platform/pointer_buttons.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

bool leftButtonHeldNow()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem == 0)
        return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    // The reply is freed with std::free. A failed query gives null, and so false.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screens.data->root), nullptr), &std::free);
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1);
}
