/*
 * Grabs X11 function keys on the root window through XCB and turns their presses into activated
 * signals. The constructor takes the display connection, the first screen's root window and the
 * Num Lock modifier bit. Without a connection or a screen, connection_ stays null and every
 * registration returns 0. registerKey grabs a keycode under each lock combination and records it
 * with a fresh id. The native event filter matches key events against those records, and
 * releaseAll (also run by the destructor) ungrabs them all.
 */
#include "platform/x11_global_hotkeys.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr xcb_keysym_t kKeysymF1 = 0xffbe;  // F1 .. F35 follow one another
constexpr xcb_keysym_t kKeysymNumLock = 0xff7f;

// XCB replies and keycode lists are malloc'd, so XcbReply frees them with free.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// The X11 keysym of a Qt function key, or 0 for any other key.
xcb_keysym_t functionKeysym(int qtKey)
{
    // F3, for example, gives kKeysymF1 + 2.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return kKeysymF1 + xcb_keysym_t(qtKey - Qt::Key_F1);
    return 0;
}

// The modifier bit Num Lock sets on this display (Mod2 on nearly every one).
std::uint16_t findNumLockMask(xcb_connection_t *connection, xcb_key_symbols_t *symbols)
{
    // Used when Num Lock has no keycode or the modifier mapping cannot be read.
    std::uint16_t mask = XCB_MOD_MASK_2;
    XcbReply<xcb_keycode_t> numLockCodes(xcb_key_symbols_get_keycode(symbols, kKeysymNumLock));
    XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!numLockCodes || !mapping)
        return mask;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    // The mapping has eight rows of keycodes_per_modifier entries: Shift, Lock, Control, then Mod1
    // to Mod5. If Num Lock sits in row 4, the result is 1 << 4, which is Mod2.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[modifier * perModifier + i];
            // Zero marks an unused slot in the mapping and ends the Num Lock keycode list.
            for (const xcb_keycode_t *n = numLockCodes.get(); code != 0 && *n != 0; ++n) {
                if (*n == code)
                    return std::uint16_t(1u << modifier);
            }
        }
    }
    return mask;
}

}  // namespace

X11GlobalHotkeys::X11GlobalHotkeys(QObject *parent)
    : GlobalHotkeys(parent)
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    connection_ = x11->connection();
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // With no screen, connection_ goes back to null, so registerKey refuses every key and no
    // filter is installed.
    if (screens.rem == 0) {
        connection_ = nullptr;
        return;
    }
    root_ = screens.data->root;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection_);
    numLockMask_ = findNumLockMask(connection_, symbols);
    xcb_key_symbols_free(symbols);
    // Installed only after a usable connection and root are found; the destructor removes it under
    // the same condition.
    qApp->installNativeEventFilter(this);
}

X11GlobalHotkeys::~X11GlobalHotkeys()
{
    releaseAll();
    if (connection_ && qApp)
        qApp->removeNativeEventFilter(this);
}

QList<std::uint16_t> X11GlobalHotkeys::lockCombinations() const
{
    // With Num Lock on Mod2 this gives 0, Lock, Mod2 and Lock|Mod2. A grab names its modifiers
    // exactly, so each state of the locks needs its own grab.
    return {0, XCB_MOD_MASK_LOCK, numLockMask_, std::uint16_t(XCB_MOD_MASK_LOCK | numLockMask_)};
}

int X11GlobalHotkeys::registerKey(int qtKey)
{
    const xcb_keysym_t keysym = functionKeysym(qtKey);
    // A non-function key or a missing display gives 0, which is never a valid id because ids start
    // at 1.
    if (!connection_ || keysym == 0)
        return 0;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection_);
    XcbReply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols, keysym));
    xcb_key_symbols_free(symbols);
    // A keysym on several keys takes the first; a keyboard without the key has nothing to grab.
    if (!codes || codes.get()[0] == 0)
        return 0;
    const std::uint8_t keycode = codes.get()[0];
    // A keycode already grabbed is refused, so two ids never share one key.
    for (const Grab &grab : std::as_const(grabs_)) {
        if (grab.keycode == keycode)
            return 0;
    }
    if (!grabAllCombinations(keycode))
        return 0;
    // Ids only grow; an id is not reused after releaseAll.
    const int id = nextId_++;
    grabs_.append(Grab{id, keycode});
    return id;
}

bool X11GlobalHotkeys::grabAllCombinations(std::uint8_t keycode)
{
    QList<std::uint16_t> granted;
    bool refused = false;
    for (const std::uint16_t modifiers : lockCombinations()) {
        // Skips duplicates, which happen if Num Lock shares a bit with Caps Lock; grabbing the
        // same combination twice would be refused.
        if (granted.contains(modifiers))
            continue;
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection_, 0, root_, modifiers, keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // The checked grab waits for the server's answer. An error, for example when another
        // client holds the key, stops the loop.
        XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
        if (error) {
            refused = true;
            break;
        }
        granted.append(modifiers);
    }
    // On refusal, the grabs already made are undone, so the key is left either fully grabbed or
    // not at all.
    if (refused) {
        for (const std::uint16_t modifiers : std::as_const(granted))
            xcb_ungrab_key(connection_, keycode, root_, modifiers);
        xcb_flush(connection_);
    }
    return !refused;
}

void X11GlobalHotkeys::ungrab(std::uint8_t keycode)
{
    // Does not flush; callers flush after a batch of ungrabs.
    for (const std::uint16_t modifiers : lockCombinations())
        xcb_ungrab_key(connection_, keycode, root_, modifiers);
}

void X11GlobalHotkeys::releaseAll()
{
    if (!connection_ || grabs_.isEmpty())
        return;
    for (const Grab &grab : std::as_const(grabs_))
        ungrab(grab.keycode);
    grabs_.clear();
    xcb_flush(connection_);
}

bool X11GlobalHotkeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Other event types and the case with no grabs pass through untouched.
    if (eventType != "xcb_generic_event_t" || grabs_.isEmpty())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // Masking clears the high bit that marks an event sent by another client, so such events are
    // matched too.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // The grabs report to the root window; a key pressed in our own windows is no hotkey press
    // unless it came through a grab.
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    if (key->event != root_)
        return false;
    const std::uint16_t locks = XCB_MOD_MASK_LOCK | numLockMask_;
    // Only Caps Lock and Num Lock may be held. Shift+F1, with state bit 0x01, is left to the
    // application. The mask keeps the eight modifier bits and drops mouse-button bits.
    if ((key->state & ~locks & 0xff) != 0)
        return false;
    for (const Grab &grab : std::as_const(grabs_)) {
        // Both press and release of a grabbed key are consumed, but activated fires only on press,
        // so one keystroke gives one signal.
        if (grab.keycode == key->detail) {
            if (type == XCB_KEY_PRESS)
                Q_EMIT activated(grab.id);
            return true;
        }
    }
    return false;
}
