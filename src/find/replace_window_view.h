#pragma once

#include "find/search_box_view.h"

#include <QString>

// What the replace controller sees of the replace window (替换): its search box, and the
// replacement.
class ReplaceWindowView : public SearchBoxView {
public:
    virtual QString replacementText() const = 0;
};
