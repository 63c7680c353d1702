#pragma once

#include <QString>

// What find and replace both see of their window: the search box and the match-case choice.
class SearchBoxView {
public:
    virtual ~SearchBoxView() = default;

    virtual QString searchBoxText() const = 0;
    // Puts text into the search box, wholly selected.
    virtual void setSearchBoxText(const QString &text) = 0;
    virtual bool matchCaseTicked() const = 0;
};
