#include "documents/document_codec.h"

#include "core/gbk_codec.h"
#include "documents/text_cipher.h"

#include <QStringDecoder>

#include <cstring>
#include <vector>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr qsizetype kUtf8BomSize = 3;

bool holdsLfOnlyLineBreaks(QByteArrayView bytes)
{
    return bytes.contains('\n') && !bytes.contains(QByteArrayView("\r\n"));
}

// CR LF becomes LF, in place; a lone CR or LF stays. Returns the new length. CR and LF never occur
// inside a multi-byte character of GB18030 or UTF-8, so this is safe on the encoded bytes.
qsizetype dropCrBeforeLf(char *data, qsizetype size)
{
    char *write = data;
    const char *p = data;
    const char *end = data + size;
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *stop = lf ? lf : end;
        const char *keep = lf && lf > p && lf[-1] == '\r' ? lf - 1 : stop;
        if (write != p)
            std::memmove(write, p, size_t(keep - p));
        write += keep - p;
        if (!lf)
            break;
        *write++ = '\n';
        p = lf + 1;
    }
    return write - data;
}

QByteArray addCrBeforeLf(const QByteArray &in)
{
    const qsizetype breaks = in.count('\n');
    if (breaks == 0)
        return in;
    QByteArray out;
    out.reserve(in.size() + breaks);
    const char *p = in.constData();
    const char *end = p + in.size();
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf) {
            out.append(p, end - p);
            break;
        }
        out.append(p, lf - p);
        out.append("\r\n", 2);
        p = lf + 1;
    }
    return out;
}

// A byte-order mark inside the text (after the one the UTF-8 format accounts for) is text too:
// keeping it is what makes the round trip exact. Stateless: a sequence cut off at the end is an
// error, not something to wait for.
constexpr auto kDecoderFlags = QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless;

constexpr char kLoneEuroByte = '\x80';
constexpr char16_t kEuroSign = u'\u20AC';

bool isGbkLead(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

constexpr char16_t kReplacementCharacter = u'\uFFFD';

// A byte that is a character of its own outside the general decoder: a lone 0x80 is the euro
// sign, and a byte that is no character at all shows as the replacement character.
struct SingleByteCharacter {
    qsizetype position;
    char16_t character;
};

// How code-page-936 bytes fall into characters: the bytes that stand alone, and whether some
// byte is no character at all.
struct GbkLayout {
    std::vector<SingleByteCharacter> singles;
    bool undecodable = false;
};

GbkLayout layOutGbk(QByteArrayView bytes)
{
    GbkLayout layout;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead == 0x80) {
            layout.singles.push_back({i++, kEuroSign});
            continue;
        }
        const unsigned char next = i + 1 < size ? data[i + 1] : 0;
        if (isGbkLead(lead) && next >= 0x30 && next <= 0x39) {
            // A four-byte code: lead, digit, lead, digit.
            if (i + 3 < size && isGbkLead(data[i + 2]) && data[i + 3] >= 0x30 && data[i + 3] <= 0x39) {
                i += 4;
                continue;
            }
        } else if (isGbkLead(lead) && ((next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFE))) {
            // A2 E3 is the euro sign only in GB18030: written back it would become 0x80.
            if (lead == 0xA2 && next == 0xE3)
                layout.undecodable = true;
            i += 2;
            continue;
        }
        // 0xFF, a lead byte at the end, or one whose partner is no trail byte. Left to the
        // general decoder, a cut-off sequence at the very end would vanish without a stand-in.
        layout.undecodable = true;
        layout.singles.push_back({i++, kReplacementCharacter});
    }
    return layout;
}

QString decodeGbk(QByteArrayView bytes, bool &undecodable)
{
    const GbkLayout layout = layOutGbk(bytes);
    QStringDecoder decoder("GB18030", kDecoderFlags);
    QString text;
    qsizetype begin = 0;
    // The single bytes stand between characters, so the pieces around them decode on their own.
    for (const SingleByteCharacter &single : layout.singles) {
        text += decoder.decode(bytes.sliced(begin, single.position - begin));
        text += QChar(single.character);
        begin = single.position + 1;
    }
    text += decoder.decode(bytes.sliced(begin));
    undecodable = layout.undecodable || decoder.hasError();
    return text;
}

QString decodeBytes(QByteArrayView bytes, DocumentFormat::Encoding encoding, bool &undecodable)
{
    if (encoding == DocumentFormat::Encoding::Gbk)
        return decodeGbk(bytes, undecodable);
    QStringDecoder decoder(QStringDecoder::Utf8, kDecoderFlags);
    QString text = decoder.decode(bytes);
    undecodable = decoder.hasError();
    return text;
}

// The system's bytes of the text, line feeds as asked, in one pass; the euro sign alone is written
// as the lone byte it is read from.
QByteArray encodeGbk(QStringView text, GbkCodec::LineFeeds lineFeeds)
{
    if (!text.contains(QChar(kEuroSign)))
        return GbkCodec::encodeText(text, lineFeeds);
    QByteArray bytes;
    bool first = true;
    for (const QStringView piece : text.tokenize(QChar(kEuroSign))) {
        if (!first)
            bytes += kLoneEuroByte;
        first = false;
        bytes += GbkCodec::encodeText(piece, lineFeeds);
    }
    return bytes;
}

// fileText is what the file holds before its first zero byte; it is reworked in place.
DecodedDocument decodeText(QByteArray fileText, DocumentFormat format, bool truncated)
{
    DecodedDocument result;
    result.format = format;
    result.truncatedAtZeroByte = truncated;
    const qsizetype begin = format.byteOrderMark ? kUtf8BomSize : 0;
    qsizetype size = fileText.size() - begin;
    if (format.lineBreak == DocumentFormat::LineBreak::CrLf)
        size = dropCrBeforeLf(fileText.data() + begin, size);
    result.text = decodeBytes(QByteArrayView(fileText).sliced(begin, size), format.encoding, result.undecodableBytes);
    return result;
}

}  // namespace

DecodedDocument DocumentCodec::decodePlain(QByteArray fileBytes)
{
    const qsizetype fileSize = fileBytes.size();
    fileBytes.truncate(GbkCodec::untilZero(QByteArrayView(fileBytes)).size());
    const QByteArrayView text(fileBytes);
    DocumentFormat format;
    if (text.startsWith(QByteArrayView(kUtf8Bom, kUtf8BomSize))) {
        format.encoding = DocumentFormat::Encoding::Utf8;
        format.byteOrderMark = true;
    } else if (GbkCodec::isUtf8Text(text)) {
        format.encoding = DocumentFormat::Encoding::Utf8;
    }
    if (holdsLfOnlyLineBreaks(text))
        format.lineBreak = DocumentFormat::LineBreak::Lf;
    return decodeText(std::move(fileBytes), format, text.size() < fileSize);
}

DecodedDocument DocumentCodec::decodeGbk(QByteArray bytes)
{
    const qsizetype size = bytes.size();
    bytes.truncate(GbkCodec::untilZero(QByteArrayView(bytes)).size());
    DocumentFormat format;
    if (holdsLfOnlyLineBreaks(bytes))
        format.lineBreak = DocumentFormat::LineBreak::Lf;
    const bool truncated = bytes.size() < size;
    return decodeText(std::move(bytes), format, truncated);
}

DecodedDocument DocumentCodec::decodeEncrypted(const QByteArray &fileBytes, const QByteArray &documentKey)
{
    QByteArray plain = decryptText(fileBytes, documentKey);
    const qsizetype plainSize = plain.size();
    plain.truncate(GbkCodec::untilZero(QByteArrayView(plain)).size());
    const bool truncated = plain.size() < plainSize;
    return decodeText(std::move(plain), DocumentFormat::encryptedDocument(), truncated);
}

DecodedDocument DocumentCodec::decodeSealedText(QByteArray plainBytes)
{
    const qsizetype plainSize = plainBytes.size();
    plainBytes.truncate(GbkCodec::untilZero(QByteArrayView(plainBytes)).size());
    const QByteArrayView text(plainBytes);
    DocumentFormat format = DocumentFormat::sealedDocument();
    format.byteOrderMark = text.startsWith(QByteArrayView(kUtf8Bom, kUtf8BomSize));
    if (holdsLfOnlyLineBreaks(text))
        format.lineBreak = DocumentFormat::LineBreak::Lf;
    const bool truncated = plainBytes.size() < plainSize;
    return decodeText(std::move(plainBytes), format, truncated);
}

QString DocumentCodec::decodeSystemText(const QByteArray &bytes)
{
    QByteArray text = GbkCodec::untilZero(bytes);
    const bool truncated = text.size() < bytes.size();
    return decodeText(std::move(text), DocumentFormat::newDocument(), truncated).text;
}

DecodedDocument DocumentCodec::decode(QByteArray fileBytes, const DocumentFormat &format,
                                      const QByteArray &documentKey)
{
    return format.encrypted ? decodeEncrypted(fileBytes, documentKey) : decodePlain(std::move(fileBytes));
}

QByteArray DocumentCodec::textBytesOf(const QByteArray &fileBytes, const DocumentFormat &format,
                                      const QByteArray &documentKey)
{
    if (format.encrypted)
        return GbkCodec::untilZero(decryptText(fileBytes, documentKey));
    return GbkCodec::untilZero(fileBytes);
}

QByteArray DocumentCodec::encodeText(QStringView text, const DocumentFormat &format)
{
    if (format.encrypted && format != DocumentFormat::encryptedDocument())
        return encodeText(text, DocumentFormat::encryptedDocument());
    if (format.sealed && format.encoding != DocumentFormat::Encoding::Utf8) {
        DocumentFormat utf8 = format;
        utf8.encoding = DocumentFormat::Encoding::Utf8;
        return encodeText(text, utf8);
    }
    const bool crLf = format.lineBreak == DocumentFormat::LineBreak::CrLf;
    if (format.encoding == DocumentFormat::Encoding::Gbk)
        return encodeGbk(text, crLf ? GbkCodec::LineFeeds::AsCrLf : GbkCodec::LineFeeds::AsLf);
    QByteArray bytes = text.toUtf8();
    if (format.byteOrderMark)
        bytes.prepend(kUtf8Bom, kUtf8BomSize);
    return crLf ? addCrBeforeLf(bytes) : bytes;
}

QByteArray DocumentCodec::encode(QStringView text, const DocumentFormat &format, const QByteArray &documentKey)
{
    Q_ASSERT(!format.sealed);
    const QByteArray plain = encodeText(text, format);
    return format.encrypted ? encryptText(plain, documentKey) : plain;
}
