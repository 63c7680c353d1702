#pragma once

#include <QUrl>

// Hands a web, mail or folder address to the desktop. Tests record the addresses instead.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url) = 0;
};
