#pragma once

#include <QUrl>

// Hands a web, mail or folder address to the desktop. Tests record the addresses instead.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop has no program for the address (no file manager, no browser).
    virtual bool open(const QUrl &url) = 0;
};
