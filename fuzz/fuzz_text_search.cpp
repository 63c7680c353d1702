// Any search text over any text: the one-pass search finds what a plain walk finds, a walk that
// tries the search at every character start and compares character by character.
//
// Input: a flag byte (bit 0 match case, bit 1 bytes as they come rather than from a small alphabet
// of letters, digits, lead bytes and line breaks, which makes matches and near-matches common), a
// byte giving the search's length, the search, then the text. The same byte of the input also
// picks where a find-next starts.
#include "find/text_search.h"
#include "fuzz_check.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

qsizetype characterLength(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const auto lead = [&](qsizetype i) { return byte(i) >= 0x81 && byte(i) <= 0xFE; };
    const auto digit = [&](qsizetype i) { return byte(i) >= '0' && byte(i) <= '9'; };
    if (!lead(at))
        return 1;
    const qsizetype left = text.size() - at;
    if (left >= 4 && digit(at + 1) && lead(at + 2) && digit(at + 3))
        return 4;
    return left >= 2 ? 2 : 1;
}

char folded(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte + ('a' - 'A')) : byte;
}

// The search at offset at of the text, compared by the search's own characters.
bool matchesAt(QByteArrayView text, qsizetype at, QByteArrayView search, bool matchCase)
{
    if (search.isEmpty() || text.size() - at < search.size())
        return false;
    for (qsizetype s = 0; s < search.size();) {
        const qsizetype length = characterLength(search, s);
        if (length == 1 && !matchCase) {
            if (folded(text[at + s]) != folded(search[s]))
                return false;
        } else if (std::memcmp(text.data() + at + s, search.data() + s, size_t(length)) != 0) {
            return false;
        }
        s += length;
    }
    return true;
}

qsizetype referenceForward(QByteArrayView text, QByteArrayView search, qsizetype from, bool matchCase)
{
    for (qsizetype at = 0; at < text.size(); at += characterLength(text, at)) {
        if (at >= from && matchesAt(text, at, search, matchCase))
            return at;
    }
    return -1;
}

qsizetype referenceBackward(QByteArrayView text, QByteArrayView search, qsizetype before, bool matchCase)
{
    qsizetype found = -1;
    for (qsizetype at = 0; at < text.size(); at += characterLength(text, at)) {
        if (at + search.size() <= before && matchesAt(text, at, search, matchCase))
            found = at;
    }
    return found;
}

ReplaceAllResult referenceReplaceAll(QByteArrayView text, QByteArrayView search, QByteArrayView replacement,
                                     bool matchCase)
{
    ReplaceAllResult result;
    for (qsizetype at = 0; at < text.size();) {
        if (matchesAt(text, at, search, matchCase)) {
            result.text += replacement;
            ++result.count;
            at += search.size();
        } else {
            const qsizetype length = characterLength(text, at);
            result.text += text.sliced(at, length);
            at += length;
        }
    }
    return result;
}

QByteArray fromAlphabet(const std::uint8_t *data, std::size_t size)
{
    static constexpr char kAlphabet[16] = {'a', 'A', 'b', 'B', 'z', '0', '9', '\x81', '\x82', '\xFE', '\x80', '\xFF',
                                           '\r', '\n', '@', '`'};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    for (std::size_t i = 0; i < size; ++i)
        bytes[qsizetype(i)] = kAlphabet[data[i] % 16];
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool matchCase = data[0] & 1;
    const bool rawBytes = data[0] & 2;
    const std::size_t searchLength = std::min<std::size_t>(data[1] % 64, size - 2);
    const QByteArray input = rawBytes ? QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2))
                                      : fromAlphabet(data + 2, size - 2);
    const QByteArrayView search = QByteArrayView(input).first(qsizetype(searchLength));
    const QByteArrayView text = QByteArrayView(input).sliced(qsizetype(searchLength));
    // Find-next from a few places: the start, the middle, inside the last character, the end.
    for (const qsizetype from : {qsizetype(0), text.size() / 2, text.size() - 1, text.size()}) {
        FUZZ_CHECK(TextSearch::findForward(text, search, from, matchCase) == referenceForward(text, search, from, matchCase));
        FUZZ_CHECK(TextSearch::findBackward(text, search, from, matchCase) == referenceBackward(text, search, from, matchCase));
    }
    const QByteArrayView replacement = search.first(search.size() / 2);
    const ReplaceAllResult replaced = TextSearch::replaceAll(text, search, replacement, matchCase);
    const ReplaceAllResult reference = referenceReplaceAll(text, search, replacement, matchCase);
    FUZZ_CHECK(replaced.replaced());
    FUZZ_CHECK(replaced.count == reference.count);
    FUZZ_CHECK(replaced.text == reference.text);
    FUZZ_CHECK(replaced.size == replaced.text.size());
    FUZZ_CHECK(TextSearch::countMatches(text, search, matchCase) == reference.count);
    return 0;
}
