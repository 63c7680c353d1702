#pragma once

#include <QStringView>

// Where a position in a text lands after the text was replaced by a changed form of it (converted
// between the scripts, laid out, replaced throughout), so that the caret and the selection stay on
// the same words. Texts of the same length are taken as changed character for character. Otherwise
// the two texts are walked side by side up to the position; where they part, the walk looks a short
// way ahead in both for the place where they agree again, so an inserted indent, a dropped blank
// line or a replaced word moves the position by just that much. A position inside a changed stretch
// goes to the same distance into its replacement, at most to its end. Where the texts agree nowhere
// near for a long stretch, the rest is taken as changed character for character.
class CarriedPosition {
public:
    static qsizetype carry(QStringView before, QStringView after, qsizetype position);

    // How far ahead the walk looks in each text for agreement, and how many characters must agree.
    static constexpr qsizetype kLookAhead = 24;
    static constexpr qsizetype kAgreement = 3;
};
