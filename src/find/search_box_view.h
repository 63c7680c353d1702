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
    // "正则表达式": the search box holds a regular expression, in the syntax of the counts.
    virtual bool regexTicked() const = 0;
    // "循环查找": after running out, the search goes on from the other end of the text.
    virtual bool wrapTicked() const = 0;
};
