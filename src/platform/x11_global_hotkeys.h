#pragma once

#include "platform/global_hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <cstdint>

struct xcb_connection_t;

// Function keys grabbed on the X11 root window, so that they reach this program whichever window
// has the focus. Each key is grabbed with every combination of Caps Lock and Num Lock, since a
// grab names the exact modifiers. Without an X11 display (Wayland, offscreen) every registration
// returns 0, and so does a key that another client already holds. The grabs are released when
// the object goes.
class X11GlobalHotkeys : public GlobalHotkeys, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11GlobalHotkeys(QObject *parent = nullptr);
    ~X11GlobalHotkeys() override;

    int registerKey(int qtKey) override;
    // Gives every key back to the display; later presses reach whichever window has the focus.
    void releaseAll();

private:
    struct Grab {
        int id;
        std::uint8_t keycode;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    QList<std::uint16_t> lockCombinations() const;
    // Grabs keycode with every lock combination; on any refusal gives back what it got.
    bool grabAllCombinations(std::uint8_t keycode);
    void ungrab(std::uint8_t keycode);

    xcb_connection_t *connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint16_t numLockMask_ = 0;
    QList<Grab> grabs_;
    int nextId_ = 1;
};
