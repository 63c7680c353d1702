#pragma once

// The centred text column: an editor wider than the longest line the writer chose gets equal
// margins on both sides, so the text stands in the middle; a narrower one keeps its whole width.
struct TextColumn {
    int left = 0;
    int right = 0;

    // width: the editor's room for text (its scroll bar aside); charAdvance: a full-width
    // character's width; chars: the longest line (0: no column); documentMargin: the text's own
    // margin on each side inside the room.
    static TextColumn centred(int width, double charAdvance, int chars, double documentMargin);
    // The room one line of chars full-width characters takes, its margins included.
    static int roomFor(double charAdvance, int chars, double documentMargin);

    bool operator==(const TextColumn &) const = default;
};
