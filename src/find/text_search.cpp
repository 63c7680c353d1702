#include "find/text_search.h"

#include "core/editor_limits.h"

#include <algorithm>
#include <vector>

namespace {

bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool isDigitByte(unsigned char byte)
{
    return byte >= 0x30 && byte <= 0x39;
}

qsizetype characterLength(const unsigned char *at, const unsigned char *end)
{
    if (!isLeadByte(*at))
        return 1;
    const qsizetype left = end - at;
    if (left >= 4 && isDigitByte(at[1]) && isLeadByte(at[2]) && isDigitByte(at[3]))
        return 4;
    return left >= 2 ? 2 : 1;
}

unsigned char foldedAscii(unsigned char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

const unsigned char *bytesOf(QByteArrayView text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

// The search text as the scan compares it, with its table of borders (Knuth, Morris and Pratt),
// so that the text is read once, byte by byte, however the search repeats itself.
//
// Without match case, a letter that stands as a character of its own is folded to lower case, in
// the search by its own characters and in the text by the text's. At a character start of the text
// the two line up character for character (folding never turns a byte into a lead byte or a digit,
// which alone decide a character's length), so the folded bytes are equal exactly where the search
// matches; a letter that is a trail byte is compared as it is.
class Pattern {
public:
    Pattern(QByteArrayView search, bool matchCase)
        : matchCase_(matchCase)
    {
        const unsigned char *begin = bytesOf(search);
        const unsigned char *end = begin + search.size();
        bytes_.reserve(size_t(search.size()));
        for (const unsigned char *at = begin; at < end;) {
            const qsizetype length = characterLength(at, end);
            bytes_.push_back(length == 1 ? fold(*at) : *at);
            bytes_.insert(bytes_.end(), at + 1, at + length);
            at += length;
        }
        // borders_[i]: the length of the longest proper prefix of bytes_[0..i] that also ends it.
        borders_.assign(bytes_.size(), 0);
        for (size_t i = 1, border = 0; i < bytes_.size(); ++i) {
            while (border > 0 && bytes_[i] != bytes_[border])
                border = borders_[border - 1];
            if (bytes_[i] == bytes_[border])
                ++border;
            borders_[i] = border;
        }
    }

    qsizetype size() const { return qsizetype(bytes_.size()); }
    unsigned char fold(unsigned char byte) const { return matchCase_ ? byte : foldedAscii(byte); }
    unsigned char at(size_t index) const { return bytes_[index]; }
    size_t border(size_t matched) const { return borders_[matched - 1]; }

private:
    bool matchCase_;
    std::vector<unsigned char> bytes_;
    std::vector<size_t> borders_;
};

enum class AfterMatch { Stop, GoOn, SkipMatch };

// Reads the text's bytes [0, stop) once, keeping track of where its characters begin, and hands
// every match that begins on a character start at or after from to onMatch(start). onMatch says
// whether to stop, to look on (matches may overlap), or to go on right after the match's bytes,
// taking the byte there for a character start (replace-all's walk).
template <typename OnMatch>
void scan(QByteArrayView text, const Pattern &pattern, qsizetype from, qsizetype stop, OnMatch onMatch)
{
    const qsizetype size = pattern.size();
    if (size == 0 || stop - size < std::max<qsizetype>(from, 0))
        return;
    const unsigned char *begin = bytesOf(text);
    const unsigned char *end = begin + text.size();
    const unsigned char first = pattern.at(0);
    // Whether each of the last `size` bytes began a character, to judge a match once its last byte
    // is read.
    size_t ringSize = 1;
    while (ringSize < size_t(size))
        ringSize *= 2;
    std::vector<unsigned char> startsCharacter(ringSize);
    const size_t mask = ringSize - 1;

    size_t matched = 0;    // how many of the search's bytes end here
    qsizetype trail = 0;   // trail bytes still to come in the current character
    for (qsizetype at = 0; at < stop;) {
        if (matched == 0) {
            // Nothing under way: go by whole characters to one whose first byte can begin a match.
            // No match can begin at a character skipped over, so the scan may start afresh there.
            while (at < stop && trail == 0) {
                const qsizetype length = characterLength(begin + at, end);
                const unsigned char byte = length == 1 ? pattern.fold(begin[at]) : begin[at];
                if (byte == first)
                    break;
                at += length;
            }
            if (at >= stop)
                return;
        }
        const bool characterStart = trail == 0;
        unsigned char byte = begin[at];
        if (characterStart) {
            const qsizetype length = characterLength(begin + at, end);
            trail = length - 1;
            if (length == 1)
                byte = pattern.fold(byte);
        } else {
            --trail;
        }
        startsCharacter[size_t(at) & mask] = characterStart;

        while (matched > 0 && pattern.at(matched) != byte)
            matched = pattern.border(matched);
        if (pattern.at(matched) == byte)
            ++matched;
        if (matched == size_t(size)) {
            const qsizetype start = at + 1 - size;
            if (start >= from && startsCharacter[size_t(start) & mask]) {
                switch (onMatch(start)) {
                case AfterMatch::Stop:
                    return;
                case AfterMatch::SkipMatch:
                    matched = 0;
                    trail = 0;
                    ++at;
                    continue;
                case AfterMatch::GoOn:
                    break;
                }
            }
            matched = pattern.border(matched);
        }
        ++at;
    }
}

}  // namespace

qsizetype TextSearch::characterLengthAt(QByteArrayView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return 0;
    return characterLength(bytesOf(text) + offset, bytesOf(text) + text.size());
}

qsizetype TextSearch::findForward(QByteArrayView text, QByteArrayView search, qsizetype from, bool matchCase)
{
    qsizetype found = -1;
    scan(text, Pattern(search, matchCase), from, text.size(), [&found](qsizetype start) {
        found = start;
        return AfterMatch::Stop;
    });
    return found;
}

qsizetype TextSearch::findBackward(QByteArrayView text, QByteArrayView search, qsizetype before, bool matchCase)
{
    qsizetype found = -1;
    scan(text, Pattern(search, matchCase), 0, std::min(before, text.size()), [&found](qsizetype start) {
        found = start;
        return AfterMatch::GoOn;
    });
    return found;
}

SearchOutcome TextSearch::findNext(QByteArrayView text, ByteSelection selection, QByteArrayView search,
                                   SearchDirection direction, bool matchCase)
{
    const bool down = direction == SearchDirection::Down;
    const qsizetype found = down ? findForward(text, search, selection.end(), matchCase)
                                 : findBackward(text, search, selection.start, matchCase);
    if (found < 0)
        return {false, {down ? text.size() : 0, 0}};
    return {true, {found, search.size()}};
}

qsizetype TextSearch::countMatches(QByteArrayView text, QByteArrayView search, bool matchCase)
{
    qsizetype count = 0;
    scan(text, Pattern(search, matchCase), 0, text.size(), [&count](qsizetype) {
        ++count;
        return AfterMatch::SkipMatch;
    });
    return count;
}

ReplaceAllResult TextSearch::replaceAll(QByteArrayView text, QByteArrayView search, QByteArrayView replacement,
                                        bool matchCase)
{
    ReplaceAllResult result;
    const Pattern pattern(search, matchCase);
    const qint64 textLineFeeds = text.count('\n');
    result.size = text.size();
    result.lineFeeds = textLineFeeds;
    if (pattern.size() == 0) {
        result.text = text.toByteArray();
        return result;
    }

    // A text already beyond what the editor takes (pasted in, or a file for the tool) may still be
    // changed, as long as the change does not make it larger.
    const qint64 largest = std::max<qint64>(kLargestDocumentFile, text.size());
    const qint64 mostLineFeeds = std::max<qint64>(kMostDocumentLines, textLineFeeds);
    const qint64 growth = replacement.size() - search.size();
    const qint64 lineFeedGrowth = replacement.count('\n') - search.count('\n');
    // Measured before anything is built, unless even a match at every possible place stays within.
    const qint64 mostMatches = text.size() / search.size();
    if (text.size() + mostMatches * std::max<qint64>(growth, 0) > largest
        || textLineFeeds + mostMatches * std::max<qint64>(lineFeedGrowth, 0) > mostLineFeeds) {
        const qsizetype count = countMatches(text, search, matchCase);
        result.size = text.size() + count * growth;
        result.lineFeeds = textLineFeeds + count * lineFeedGrowth;
        if (result.size > largest || result.lineFeeds > mostLineFeeds) {
            result.outcome = result.size > largest ? ReplaceAllOutcome::TooLarge : ReplaceAllOutcome::TooManyLines;
            result.count = count;
            return result;
        }
        result.text.reserve(qsizetype(result.size));
    } else {
        result.text.reserve(text.size());
    }

    qsizetype copiedUpTo = 0;
    scan(text, pattern, 0, text.size(), [&](qsizetype start) {
        result.text.append(text.sliced(copiedUpTo, start - copiedUpTo));
        result.text.append(replacement);
        ++result.count;
        copiedUpTo = start + search.size();
        return AfterMatch::SkipMatch;
    });
    result.text.append(text.sliced(copiedUpTo));
    result.size = result.text.size();
    result.lineFeeds = textLineFeeds + result.count * lineFeedGrowth;
    return result;
}
