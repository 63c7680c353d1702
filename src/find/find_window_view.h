#pragma once

#include "find/text_search.h"

#include <QString>

// What the find controller sees of the find window (查找).
class FindWindowView {
public:
    virtual ~FindWindowView() = default;

    virtual QString searchBoxText() const = 0;
    // Puts text into the search box, wholly selected.
    virtual void setSearchBoxText(const QString &text) = 0;
    virtual bool matchCaseTicked() const = 0;
    virtual SearchDirection direction() const = 0;
    virtual void hideWindow() = 0;
};
