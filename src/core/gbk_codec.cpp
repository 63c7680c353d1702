#include "gbk_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace {
constexpr const char *kCodecName = "GB18030";
// What the converter writes for a character it cannot encode (a lone surrogate).
constexpr char kSubstituteByte = '\x1A';
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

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
    QStringEncoder encoder(kCodecName);
    // The converter holds back a high surrogate at the very end for a partner that never comes;
    // it is written as the stand-in SUB, like a lone surrogate anywhere else.
    qsizetype trailingHigh = 0;
    while (trailingHigh < text.size() && QChar::isHighSurrogate(text.at(text.size() - 1 - trailingHigh).unicode()))
        ++trailingHigh;
    if (trailingHigh == 0)
        return encoder.encode(text);
    QByteArray bytes = encoder.encode(text.chopped(trailingHigh));
    bytes.append(trailingHigh, kSubstituteByte);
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
