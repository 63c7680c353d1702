#pragma once

#include "find/search_box_view.h"
#include "find/text_search.h"

// What the find controller sees of the find window (查找): its search box, and its direction.
class FindWindowView : public SearchBoxView {
public:
    virtual SearchDirection direction() const = 0;
    virtual void hideWindow() = 0;
};
