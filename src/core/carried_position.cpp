#include "core/carried_position.h"

#include <algorithm>

namespace {

// The two texts agree from i and j on: the next few characters are equal, or both end together.
bool agreeFrom(QStringView before, QStringView after, qsizetype i, qsizetype j)
{
    const qsizetype leftBefore = before.size() - i;
    const qsizetype leftAfter = after.size() - j;
    const qsizetype compared = std::min({CarriedPosition::kAgreement, leftBefore, leftAfter});
    if (compared < CarriedPosition::kAgreement && leftBefore != leftAfter)
        return false;
    return before.sliced(i, compared) == after.sliced(j, compared);
}

}  // namespace

qsizetype CarriedPosition::carry(QStringView before, QStringView after, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, before.size());
    if (before.size() == after.size())
        return position;
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype stepsWithoutAgreement = 0;
    while (i < position) {
        if (j >= after.size())
            return after.size();
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        // The shortest pair of steps (fewest characters passed over in both) after which the
        // texts agree again; an equal pair, a replacement of as many characters, comes first.
        qsizetype skipBefore = -1;
        qsizetype skipAfter = -1;
        for (qsizetype total = 1; total <= 2 * kLookAhead && skipBefore < 0; ++total) {
            const qsizetype middle = total / 2;
            for (qsizetype k = 0; k <= total && skipBefore < 0; ++k) {
                // middle, middle+1, middle-1, middle+2, ...
                const qsizetype di = (k % 2 == 0) ? middle - k / 2 : middle + (k + 1) / 2;
                const qsizetype dj = total - di;
                if (di < 0 || dj < 0 || di > kLookAhead || dj > kLookAhead)
                    continue;
                if (i + di > before.size() || j + dj > after.size())
                    continue;
                if (agreeFrom(before, after, i + di, j + dj)) {
                    skipBefore = di;
                    skipAfter = dj;
                }
            }
        }
        if (skipBefore < 0) {
            // Changes too dense to agree anywhere near: take one character as replaced by one and
            // look again, unless the texts have parted for good.
            if (++stepsWithoutAgreement > kLookAhead)
                return std::min(after.size(), j + (position - i));
            skipBefore = 1;
            skipAfter = 1;
        } else {
            stepsWithoutAgreement = 0;
        }
        if (i + skipBefore > position)
            return j + std::min(position - i, skipAfter);
        i += skipBefore;
        j += skipAfter;
    }
    return std::min(j, after.size());
}
