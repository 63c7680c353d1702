#pragma once

#include <QString>

// What the replace controller sees of the replace window (替换).
class ReplaceWindowView {
public:
    virtual ~ReplaceWindowView() = default;

    virtual QString searchBoxText() const = 0;
    // Puts text into the search box, wholly selected.
    virtual void setSearchBoxText(const QString &text) = 0;
    virtual QString replacementText() const = 0;
    virtual bool matchCaseTicked() const = 0;
};
