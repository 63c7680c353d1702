#pragma once

#include <QString>

// What the name controller sees of the window "随机取名": the two result boxes, the chosen place
// suffix and the clipboard the names are copied to. The window implements it; tests use fields.
class RandomNamesView {
public:
    virtual ~RandomNamesView() = default;

    virtual QString personName() const = 0;
    virtual void showPersonName(const QString &name) = 0;
    virtual QString placeName() const = 0;
    virtual void showPlaceName(const QString &name) = 0;
    // The suffix entry chosen now; empty when none is.
    virtual QString chosenSuffix() const = 0;
    // Replaces the clipboard's contents with the text.
    virtual void copyToClipboard(const QString &text) = 0;
};
