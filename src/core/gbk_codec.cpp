#include "gbk_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstring>

namespace {
constexpr const char *kCodecName = "GB18030";
// What the converter writes for a character it cannot encode (a lone surrogate).
constexpr char kSubstituteByte = '\x1A';
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

// The GB18030 code of each character of the basic plane outside the surrogates, as one 32-bit
// value: a one- or two-byte code has its length in the top byte and its bytes below (the first
// byte highest); a four-byte code is its four bytes, whose first (0x81 and up) tells it apart.
// Made once, by the general converter, from one text of every such character.
using BmpCodes = std::array<quint32, 0x10000>;

const BmpCodes &bmpCodes()
{
    static const BmpCodes codes = [] {
        QString all;
        all.reserve(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (!QChar::isSurrogate(c))
                all += QChar(char16_t(c));
        }
        const QByteArray bytes = QStringEncoder(kCodecName).encode(all);
        BmpCodes table{};
        qsizetype at = 0;
        for (const QChar c : all) {
            // One byte below 0x80; four when the second is a digit; two otherwise.
            const auto byte = [&bytes](qsizetype i) { return quint32(static_cast<unsigned char>(bytes.at(i))); };
            const int length = byte(at) < 0x80 ? 1 : (byte(at + 1) >= 0x30 && byte(at + 1) <= 0x39 ? 4 : 2);
            quint32 code = 0;
            for (int i = 0; i < length; ++i)
                code = (code << 8) | byte(at + i);
            table[c.unicode()] = length == 4 ? code : (quint32(length) << 24) | code;
            at += length;
        }
        return table;
    }();
    return codes;
}

bool hasNonAsciiByte(QByteArrayView bytes)
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    // Eight bytes at a time: the common all-ASCII file should cost next to nothing.
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            return true;
    }
    for (; p < end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80)
            return true;
    }
    return false;
}

// Valid UTF-8 holding a lead byte of a three- or four-byte sequence.
bool holdsLongUtf8Sequence(QByteArrayView validUtf8)
{
    for (const char byte : validUtf8) {
        if (static_cast<unsigned char>(byte) >= 0xE0)
            return true;
    }
    return false;
}
}  // namespace

QByteArray GbkCodec::encode(QStringView text)
{
    return encodeText(text, LineFeeds::AsLf);
}

QByteArray GbkCodec::encodeText(QStringView text, LineFeeds lineFeeds)
{
    const BmpCodes &codes = bmpCodes();
    const bool crLf = lineFeeds == LineFeeds::AsCrLf;
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    // No character takes more than four bytes, a line feed written as CR LF two.
    QByteArray bytes(size * 4, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) [[likely]] {
            if (c == u'\n' && crLf)
                *out++ = '\r';
            *out++ = char(c);
            continue;
        }
        if (!QChar::isSurrogate(c)) [[likely]] {
            const quint32 code = codes[c];
            const quint32 top = code >> 24;
            const int length = top >= 0x81 ? 4 : int(top);
            for (int shift = 8 * (length - 1); shift >= 0; shift -= 8)
                *out++ = char((code >> shift) & 0xFF);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            const QByteArray pair = QStringEncoder(kCodecName).encode(QStringView(units + i, 2));
            std::memcpy(out, pair.constData(), size_t(pair.size()));
            out += pair.size();
            ++i;
            continue;
        }
        // A lone surrogate: the stand-in the converter writes for it.
        *out++ = kSubstituteByte;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString GbkCodec::decode(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodecName);
    return decoder.decode(bytes);
}

bool GbkCodec::isUtf8Text(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8ByteOrderMark))
        return true;
    // Every two-byte UTF-8 sequence is also a GBK pair ("路" is C2 B7, "·" in UTF-8): only a
    // longer sequence, which a Chinese text in UTF-8 always has, tells UTF-8 apart.
    return hasNonAsciiByte(bytes) && bytes.isValidUtf8() && holdsLongUtf8Sequence(bytes);
}

QByteArray GbkCodec::fromUtf8Text(QByteArrayView bytes)
{
    // The decoder drops a leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return encode(text);
}

QByteArray GbkCodec::untilZero(const QByteArray &bytes)
{
    const qsizetype length = untilZero(QByteArrayView(bytes)).size();
    return length == bytes.size() ? bytes : bytes.left(length);
}

QByteArrayView GbkCodec::untilZero(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return bytes;
    const void *zero = std::memchr(bytes.data(), 0, size_t(bytes.size()));
    return zero ? bytes.first(static_cast<const char *>(zero) - bytes.data()) : bytes;
}

int GbkCodec::byteLengthAt(QStringView text, qsizetype index)
{
    const QChar c = text.at(index);
    if (c.unicode() < 0x80)
        return 1;
    if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
        return 4;
    return int(encode(text.mid(index, 1)).size());
}

qsizetype GbkCodec::indexForByteOffset(QStringView text, qsizetype byteOffset)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const int length = byteLengthAt(text, i);
        if (bytes + length > byteOffset)
            return i;
        bytes += length;
        i += length == 4 && text.at(i).isHighSurrogate() ? 2 : 1;
    }
    return text.size();
}

qsizetype GbkCodec::byteOffsetForIndex(QStringView text, qsizetype index)
{
    return encode(text.left(qBound<qsizetype>(0, index, text.size()))).size();
}

bool GbkCodec::fitsGbk(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() >= 0x80 && byteLengthAt(text, i) != 2)
            return false;
    }
    return true;
}
