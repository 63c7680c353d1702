#include "find/text_search.h"

#include <cstring>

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

// The search text, ready to be compared at a character start of the text: the first byte to look
// for (folded when case does not count) and the search's own characters.
class Pattern {
public:
    Pattern(QByteArrayView search, bool matchCase)
        : bytes_(reinterpret_cast<const unsigned char *>(search.data()))
        , size_(search.size())
        , matchCase_(matchCase)
        , first_(size_ > 0 ? (matchCase ? bytes_[0] : foldedAscii(bytes_[0])) : 0)
    {
    }

    qsizetype size() const { return size_; }

    // Whether the text at a character start holds the search. The characters of text and search
    // line up: equal first bytes give characters of equal length.
    bool matchesAt(const unsigned char *at, const unsigned char *end) const
    {
        if (end - at < size_ || size_ == 0)
            return false;
        const unsigned char firstByte = matchCase_ ? *at : foldedAscii(*at);
        if (firstByte != first_)
            return false;
        if (matchCase_)
            return std::memcmp(at, bytes_, size_t(size_)) == 0;
        const unsigned char *searchEnd = bytes_ + size_;
        for (const unsigned char *s = bytes_; s < searchEnd;) {
            const qsizetype length = characterLength(s, searchEnd);
            if (length == 1) {
                if (foldedAscii(*at) != foldedAscii(*s))
                    return false;
            } else if (std::memcmp(at, s, size_t(length)) != 0) {
                return false;
            }
            s += length;
            at += length;
        }
        return true;
    }

private:
    const unsigned char *bytes_;
    qsizetype size_;
    bool matchCase_;
    unsigned char first_;
};

const unsigned char *bytesOf(QByteArrayView text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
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
    const Pattern pattern(search, matchCase);
    if (pattern.size() == 0)
        return -1;
    const unsigned char *begin = bytesOf(text);
    const unsigned char *end = begin + text.size();
    const qsizetype lastStart = text.size() - pattern.size();  // no match can begin after it
    // Character starts are only known from the beginning of the text.
    for (qsizetype at = 0; at <= lastStart; at += characterLength(begin + at, end)) {
        if (at >= from && pattern.matchesAt(begin + at, end))
            return at;
    }
    return -1;
}

qsizetype TextSearch::findBackward(QByteArrayView text, QByteArrayView search, qsizetype before, bool matchCase)
{
    const Pattern pattern(search, matchCase);
    if (pattern.size() == 0)
        return -1;
    const unsigned char *begin = bytesOf(text);
    const unsigned char *end = begin + text.size();
    const qsizetype lastStart = qMin(before, text.size()) - pattern.size();
    qsizetype found = -1;
    for (qsizetype at = 0; at <= lastStart; at += characterLength(begin + at, end)) {
        if (pattern.matchesAt(begin + at, end))
            found = at;
    }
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

ReplaceAllResult TextSearch::replaceAll(QByteArrayView text, QByteArrayView search, QByteArrayView replacement,
                                        bool matchCase)
{
    ReplaceAllResult result;
    const Pattern pattern(search, matchCase);
    if (pattern.size() == 0) {
        result.text = text.toByteArray();
        return result;
    }
    const unsigned char *begin = bytesOf(text);
    const unsigned char *end = begin + text.size();
    const qsizetype lastStart = text.size() - pattern.size();
    qsizetype copiedUpTo = 0;
    result.text.reserve(text.size());
    for (qsizetype at = 0; at <= lastStart;) {
        if (pattern.matchesAt(begin + at, end)) {
            result.text.append(text.sliced(copiedUpTo, at - copiedUpTo));
            result.text.append(replacement);
            ++result.count;
            at += pattern.size();
            copiedUpTo = at;
        } else {
            at += characterLength(begin + at, end);
        }
    }
    result.text.append(text.sliced(copiedUpTo));
    return result;
}
