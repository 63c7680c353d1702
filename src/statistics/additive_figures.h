#pragma once

#include <QtGlobal>

// The counts of a text that add up: those of a text are the sums of those of its pieces, so a
// paragraph's can be taken out of a manuscript's and another's put in. The byte lengths are GBK
// bytes (see TextStatistics); the line breaks between pieces are not in them.
struct AdditiveFigures {
    qint64 symbolBytes = 0;     // characters outside ASCII digits, ASCII letters and U+4E00..U+9FA5
    qint64 chineseBytes = 0;    // non-ASCII and control characters of the stripped text
    qint64 strippedBytes = 0;   // the text without CR LF pairs and ASCII spaces
    qint64 spacelessBytes = 0;  // the text without ASCII spaces, CR LF pairs kept
    int letters = 0;            // ASCII letters, one byte each
    int digits = 0;             // ASCII digits, one byte each

    AdditiveFigures &operator+=(const AdditiveFigures &other)
    {
        symbolBytes += other.symbolBytes;
        chineseBytes += other.chineseBytes;
        strippedBytes += other.strippedBytes;
        spacelessBytes += other.spacelessBytes;
        letters += other.letters;
        digits += other.digits;
        return *this;
    }
    AdditiveFigures &operator-=(const AdditiveFigures &other)
    {
        symbolBytes -= other.symbolBytes;
        chineseBytes -= other.chineseBytes;
        strippedBytes -= other.strippedBytes;
        spacelessBytes -= other.spacelessBytes;
        letters -= other.letters;
        digits -= other.digits;
        return *this;
    }

    bool operator==(const AdditiveFigures &) const = default;
};
