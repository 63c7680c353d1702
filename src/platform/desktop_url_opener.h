#pragma once

#include "core/url_opener.h"

// Opens addresses with the desktop's own programs (browser, mail, file manager).
class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QUrl &url) override;
};
