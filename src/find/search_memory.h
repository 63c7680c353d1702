#pragma once

#include <QString>

// What the find and replace windows share and outlive: the text of the last find-next in either
// window, and the replace window's match-case choice as taken at its last find-next (replace-all
// goes by it, not by the box as it stands).
struct SearchMemory {
    QString searchText;
    bool replaceMatchCase = false;
};
