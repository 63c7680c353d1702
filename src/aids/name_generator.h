#pragma once

#include <QByteArray>
#include <QStringList>

class RandomSource;

// Invents names for fiction: a classical surname with one or two random characters, or one to
// three random characters with a place suffix. The random characters come from rows and columns
// 0xB0 to 0xDA of the code-page-936 table, all of them defined characters. Names are
// code-page-936 bytes.
class NameGenerator {
public:
    explicit NameGenerator(RandomSource &random);

    // The surname pool: 407 characters, 814 bytes, used by byte position. "于", "柯" and "郁" are
    // in it twice, so they come up twice as often as the others.
    static const QByteArray &surnamePool();
    // The place suffixes of the place tab, in their order; the last one is empty, and "里 " has a
    // trailing blank.
    static const QStringList &placeSuffixes();

    // (counter × 23 + 7) mod (high − low + 1) + low in unsigned 32-bit arithmetic, from the low 32
    // bits of the counter; 0 when high < low.
    static int counterRandom(quint64 counter, int low, int high);
    // The same from the tick counter read now.
    int counterRandom(int low, int high);

    // One random character: lead and trail byte each 256 − counterRandom(38, 80), two draws.
    QByteArray randomHanzi();
    // The pool position (1-based, always odd) a draw of counterRandom(1, 814) stands for: an even
    // draw moves to the next odd one, 814 to 813.
    static int surnamePosition(int draw);
    // The two bytes of the pool at a 1-based position.
    static QByteArray surnameAt(int position);
    QByteArray surname();

    // A surname and one or two random characters (4 or 6 bytes).
    QByteArray personName();
    // One to three random characters followed by the suffix.
    QByteArray placeName(const QByteArray &suffix);

private:
    RandomSource &random_;
};
