/*
 * These are table-driven tests for DocumentCodec, which turns raw file bytes into editor text plus
 * a DocumentFormat and turns text back into bytes. They check that decodePlain guesses GBK or
 * UTF-8 and LF or CR LF from the bytes, stops at the first zero byte and reports bytes it cannot
 * decode. They also check that encodeText writes text in a given format, and that encrypted
 * documents go through documentKey, encryptText and decryptText as GBK with CR LF. The last test
 * checks how forSavingTo picks a format from the save path. Each test loops over its cases and
 * tags any failure with the case's name.
 */
#include "core/gbk_codec.h"
#include "documents/document_key.h"
#include "documents/document_codec.h"
#include "documents/text_cipher.h"

#include <gtest/gtest.h>

using Encoding = DocumentFormat::Encoding;
using LineBreak = DocumentFormat::LineBreak;

namespace {

// Leaves encrypted and every other field at its default-constructed value, so the expected formats
// in the tables differ only in encoding, line break and byte-order mark.
DocumentFormat plain(Encoding encoding, LineBreak lineBreak, bool byteOrderMark = false)
{
    DocumentFormat format;
    format.encoding = encoding;
    format.lineBreak = lineBreak;
    format.byteOrderMark = byteOrderMark;
    return format;
}

}  // namespace

// GoogleTest looks up this overload when an EXPECT_EQ on two formats fails, so the message reads
// like "UTF-8+BOM LF" instead of raw bytes. Any encoding other than Utf8 prints as GBK.
void PrintTo(const DocumentFormat &format, std::ostream *os)
{
    *os << (format.encoding == Encoding::Utf8 ? "UTF-8" : "GBK") << (format.byteOrderMark ? "+BOM" : "")
        << (format.lineBreak == LineBreak::Lf ? " LF" : " CRLF") << (format.encrypted ? " encrypted" : "");
}

TEST(DocumentCodec, DetectsEncodingAndLineBreaks)
{
    const struct {
        const char *name;
        QByteArray bytes;
        DocumentFormat format;
    } cases[] = {
        {"empty file: a new document's format", {}, DocumentFormat::newDocument()},
        {"ASCII only is GBK", "abc\r\ndef", plain(Encoding::Gbk, LineBreak::CrLf)},
        {"no line break at all is CR LF", QByteArray::fromHex("d6d0cec4"), plain(Encoding::Gbk, LineBreak::CrLf)},
        {"GBK with LF only", QByteArray::fromHex("d6d00acec40a"), plain(Encoding::Gbk, LineBreak::Lf)},
        {"valid UTF-8 with Chinese", QByteArray::fromHex("e4b8ade69687"), plain(Encoding::Utf8, LineBreak::CrLf)},
        {"UTF-8 with LF", QByteArray::fromHex("e4b8ad0ae69687"), plain(Encoding::Utf8, LineBreak::Lf)},
        {"byte-order mark alone", QByteArray::fromHex("efbbbf"), plain(Encoding::Utf8, LineBreak::CrLf, true)},
        {"byte-order mark before ASCII", QByteArray::fromHex("efbbbf610a62"), plain(Encoding::Utf8, LineBreak::Lf, true)},
        {"mixed line breaks count as CR LF", "a\r\nb\nc", plain(Encoding::Gbk, LineBreak::CrLf)},
        {"a UTF-8-encoded surrogate is not UTF-8", QByteArray::fromHex("eda080"), plain(Encoding::Gbk, LineBreak::CrLf)},
        {"an overlong UTF-8 form is not UTF-8", QByteArray::fromHex("c0af"), plain(Encoding::Gbk, LineBreak::CrLf)},
        {"UTF-8 cut inside a character is GBK", QByteArray::fromHex("e4b8ade696"), plain(Encoding::Gbk, LineBreak::CrLf)},
        {"only the text before a zero byte counts", QByteArray::fromHex("d6d00a00e4b8ad0d0a"), plain(Encoding::Gbk, LineBreak::Lf)},
        // GBK pairs with a lead byte C2-DF and a trail byte 80-BF are valid UTF-8 too.
        {"路 (C2 B7) is GBK, not a UTF-8 middle dot", QByteArray::fromHex("c2b70d0a"), plain(Encoding::Gbk, LineBreak::CrLf)},
        {"only two-byte UTF-8 sequences is GBK", QByteArray("caf\xC3\xA9 na\xC3\xAFve"), plain(Encoding::Gbk, LineBreak::CrLf)},
        {"a three-byte sequence makes it UTF-8", QByteArray::fromHex("c3a9e4b8ad"), plain(Encoding::Utf8, LineBreak::CrLf)},
        {"a four-byte sequence makes it UTF-8", QByteArray::fromHex("c2b7f09f9880"), plain(Encoding::Utf8, LineBreak::CrLf)},
        {"a byte-order mark makes two-byte sequences UTF-8", QByteArray::fromHex("efbbbfc3a9"), plain(Encoding::Utf8, LineBreak::CrLf, true)},
    };
    // Only the detected format is compared here. The table shows the rules: ASCII-only text and
    // text without any line break are GBK with CR LF, and LF is chosen only when every break is a
    // bare LF. UTF-8 needs a byte-order mark, or at least one valid three- or four-byte sequence
    // and no invalid one. For example, c3 a9 e4 b8 ad is UTF-8, but c3 a9 alone is GBK.
    for (const auto &c : cases)
        EXPECT_EQ(DocumentCodec::decodePlain(c.bytes).format, c.format) << c.name;
}

TEST(DocumentCodec, TextStopsAtTheFirstZeroByteAndSaysSo)
{
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
        bool truncated;
    } cases[] = {
        {"no zero byte", "abc\r\nd", QStringLiteral("abc\nd"), false},
        {"zero in the middle", QByteArray("ab\r\nc\0def", 9), QStringLiteral("ab\nc"), true},
        {"zero at the end", QByteArray("abc\0", 4), QStringLiteral("abc"), true},
        {"UTF-16 text", QByteArray::fromHex("fffe61006200"), GbkCodec::decode(QByteArray::fromHex("fffe61")), true},
        {"zero first", QByteArray("\0abc", 4), QString(), true},
    };
    // CR LF in the file becomes LF in the text, and nothing after the first zero byte reaches the
    // text. In the UTF-16 case, the zero after the first code unit leaves only ff fe 61 to be
    // decoded as GBK.
    for (const auto &c : cases) {
        const DecodedDocument decoded = DocumentCodec::decodePlain(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.name;
        EXPECT_EQ(decoded.truncatedAtZeroByte, c.truncated) << c.name;
    }
}

// Code page 936's own euro sign is the lone byte 0x80. Bytes that are no character are shown as
// stand-ins, and the document says the editor does not hold the file's exact text.
TEST(DocumentCodec, SaysWhenTheTextIsNotTheFilesExactText)
{
    const struct {
        const char *name;
        QByteArray bytes;
        // Checking the flags alone is enough for cases whose replacement characters the test does
        // not pin down.
        QString text;  // null: whatever stand-in the decoder shows
        bool exact;
    } cases[] = {
        {"路, whose bytes are also UTF-8", QByteArray::fromHex("c2b7bfda"), QStringLiteral("路口"), true},
        {"a lone 0x80 is the euro sign", QByteArray("5\x80" " a\x80"), QStringLiteral("5\u20AC a\u20AC"), true},
        {"0x80 as the second byte of a pair", QByteArray::fromHex("8180"), GbkCodec::decode(QByteArray::fromHex("8180")), true},
        {"a GB18030 four-byte code", QByteArray::fromHex("d0a69439fc36"), QStringLiteral("笑😀"), true},
        // Each byte that is no character shows as one stand-in, also a sequence cut off at the end.
        {"a lead byte at the end", QByteArray("ab\x81"), QStringLiteral("ab\uFFFD"), false},
        {"a lead byte before a blank", QByteArray("a\x81" " b"), QStringLiteral("a\uFFFD b"), false},
        {"the byte 0xFF", QByteArray("a\xFF" "b"), QStringLiteral("a\uFFFDb"), false},
        {"a four-byte code cut short", QByteArray::fromHex("61 8130"), QStringLiteral("a\uFFFD0"), false},
        {"a four-byte code cut short at the end", QByteArray::fromHex("65 ce 33 93"), QStringLiteral("e\uFFFD3\uFFFD"), false},
        // GB18030 reads A2 E3 as the euro sign, which would be written back as 0x80.
        {"A2 E3", QByteArray::fromHex("a2e3"), QStringLiteral("\u20AC"), false},
        {"a byte that is no UTF-8 after a byte-order mark", QByteArray::fromHex("efbbbf61ff62"), QString(), false},
    };
    // For these inputs undecodableBytes is always the opposite of holdsExactText, and none of them
    // contains a zero byte, so truncatedAtZeroByte must stay false.
    for (const auto &c : cases) {
        const DecodedDocument decoded = DocumentCodec::decodePlain(c.bytes);
        EXPECT_EQ(decoded.undecodableBytes, !c.exact) << c.name;
        EXPECT_EQ(decoded.holdsExactText(), c.exact) << c.name;
        EXPECT_FALSE(decoded.truncatedAtZeroByte) << c.name;
        // A null expected text skips the text check and keeps only the flag checks.
        if (!c.text.isNull()) {
            EXPECT_EQ(decoded.text, c.text) << c.name;
        }
        // What the editor holds exactly saves back to the same bytes.
        if (c.exact) {
            // Text that is held exactly must encode back to the very bytes it came from. Comparing
            // hex strings makes a failure print readable bytes.
            EXPECT_EQ(DocumentCodec::encodeText(decoded.text, decoded.format).toHex(), c.bytes.toHex()) << c.name;
        }
    }

    // 0xFF is undecodable and the zero byte cuts off "b", so both flags are set, and
    // holdsExactText is false.
    const DecodedDocument both = DocumentCodec::decodePlain(QByteArray("a\xFF\0b", 4));
    EXPECT_TRUE(both.truncatedAtZeroByte && both.undecodableBytes);
    EXPECT_FALSE(both.holdsExactText());
}

TEST(DocumentCodec, EncodesInTheFormat)
{
    // The text holds a blank line, a character that needs a GB18030 four-byte code and a trailing
    // break, so the expected bytes show each LF turned into the format's line break.
    const QString text = QStringLiteral("中文\n\n笑😀\n");
    const struct {
        const char *name;
        DocumentFormat format;
        QByteArray bytes;
    } cases[] = {
        {"new document", DocumentFormat::newDocument(), QByteArray::fromHex("d6d0cec40d0a0d0ad0a69439fc360d0a")},
        {"GBK LF", plain(Encoding::Gbk, LineBreak::Lf), QByteArray::fromHex("d6d0cec40a0ad0a69439fc360a")},
        {"UTF-8 CR LF", plain(Encoding::Utf8, LineBreak::CrLf), QByteArray::fromHex("e4b8ade696870d0a0d0ae7ac91f09f98800d0a")},
        {"UTF-8 LF with BOM", plain(Encoding::Utf8, LineBreak::Lf, true), QByteArray::fromHex("efbbbfe4b8ade696870a0ae7ac91f09f98800a")},
    };
    // A new document encodes as GBK with CR LF. A UTF-8 format with byteOrderMark puts ef bb bf
    // before the text.
    for (const auto &c : cases)
        EXPECT_EQ(DocumentCodec::encodeText(text, c.format).toHex(), c.bytes.toHex()) << c.name;
    // The euro sign is 0x80 in GBK text, plain or encrypted, and stays itself in UTF-8.
    const QString euros = QStringLiteral("\u20AC5\u20AC\u20AC");
    // The euro sign is written as the single byte 0x80 in GBK, both for plain and for encrypted
    // formats.
    EXPECT_EQ(DocumentCodec::encodeText(euros, DocumentFormat::newDocument()).toHex(), QByteArray("\x80" "5\x80\x80").toHex());
    EXPECT_EQ(DocumentCodec::encodeText(euros, DocumentFormat::encryptedDocument()).toHex(),
              QByteArray("\x80" "5\x80\x80").toHex());
    EXPECT_EQ(DocumentCodec::encodeText(euros, plain(Encoding::Utf8, LineBreak::CrLf)), euros.toUtf8());
    // Empty text gives an empty file, with no line break or other bytes added.
    EXPECT_EQ(DocumentCodec::encodeText(QString(), DocumentFormat::newDocument()), QByteArray());
}

TEST(DocumentCodec, EncryptedDocumentsAreTheCipherOfGbkWithCrLf)
{
    const QByteArray key = documentKey(GbkCodec::encode(u"密码"));
    // ASSERT stops the test if the derived key changes, because every later check depends on this
    // exact key.
    ASSERT_EQ(key, QByteArray("kfr571630829") + QByteArray::fromHex("c3dcc2eb"));

    const QString text = QStringLiteral("第一章\n风起。");
    const QByteArray plainBytes = QByteArray::fromHex("b5dad2bbd5c20d0ab7e7c6f0a1a3");
    const QByteArray file = DocumentCodec::encode(text, DocumentFormat::encryptedDocument(), key);
    // Encrypting is done on the GBK CR LF bytes of the text, so the file must equal encryptText
    // applied to those plain bytes.
    EXPECT_EQ(file, encryptText(plainBytes, key));
    // Whatever encoding the document was opened with, its encrypted form holds GBK with CR LF.
    DocumentFormat fromUtf8 = plain(Encoding::Utf8, LineBreak::Lf, true);
    fromUtf8.encrypted = true;
    // Once encrypted is set, the UTF-8, LF and byte-order-mark settings are ignored and the file
    // is byte-for-byte the same.
    EXPECT_EQ(DocumentCodec::encode(text, fromUtf8, key), file);

    const DecodedDocument opened = DocumentCodec::decodeEncrypted(file, key);
    EXPECT_EQ(opened.text, text);
    // Opening an encrypted file always reports the standard encrypted format, whatever format it
    // was saved from.
    EXPECT_EQ(opened.format, DocumentFormat::encryptedDocument());
    EXPECT_FALSE(opened.truncatedAtZeroByte);
    // textBytesOf gives the decrypted GBK bytes, not the encrypted file bytes.
    EXPECT_EQ(DocumentCodec::textBytesOf(file, opened.format, key), plainBytes);

    // An empty file opens as empty text with no truncation, and empty text encrypts to an empty
    // file.
    const DecodedDocument empty = DocumentCodec::decodeEncrypted({}, key);
    EXPECT_TRUE(empty.text.isEmpty());
    EXPECT_FALSE(empty.truncatedAtZeroByte);
    EXPECT_TRUE(DocumentCodec::encode(QString(), DocumentFormat::encryptedDocument(), key).isEmpty());
}

TEST(DocumentCodec, AnEncryptedDocumentKeepsItsEuroSigns)
{
    const QByteArray key = documentKey(GbkCodec::encode(u"密码"));
    const QString text = QStringLiteral("售价 \u20AC5\n");
    const QByteArray file = DocumentCodec::encode(text, DocumentFormat::encryptedDocument(), key);
    // After decryption the euro sign is the lone byte 0x80 and the line break is CR LF, so
    // decoding restores the original text exactly.
    EXPECT_EQ(decryptText(file, key), GbkCodec::encode(QStringLiteral("售价 ")) + QByteArray("\x80" "5\r\n"));
    const DecodedDocument opened = DocumentCodec::decodeEncrypted(file, key);
    EXPECT_EQ(opened.text, text);
    EXPECT_TRUE(opened.holdsExactText());
}

TEST(DocumentCodec, AWrongPasswordGivesOtherTextCutAtItsFirstZeroByte)
{
    const QByteArray right = QByteArray(kFixedKeyText) + "right";
    const QByteArray wrong = QByteArray(kFixedKeyText) + "wrong";
    QString text;
    // Many repeated lines make the wrongly decrypted bytes long enough to hold a zero byte. The
    // ASSERT below stops the test if they do not.
    while (text.size() < 6000)
        text += QStringLiteral("他说：“走吧。”abc123\n");
    const QByteArray file = DocumentCodec::encode(text, DocumentFormat::encryptedDocument(), right);
    const QByteArray garbled = decryptText(file, wrong);
    ASSERT_TRUE(garbled.contains('\0'));

    const DecodedDocument opened = DocumentCodec::decodeEncrypted(file, wrong);
    EXPECT_NE(opened.text, text);
    EXPECT_TRUE(opened.truncatedAtZeroByte);
    // With the wrong key, textBytesOf still gives the garbled decryption, cut at its first zero
    // byte just like the decoded text.
    EXPECT_EQ(DocumentCodec::textBytesOf(file, opened.format, wrong), GbkCodec::untilZero(garbled));
}

TEST(DocumentCodec, SavingFormatFollowsTheChosenPath)
{
    const DocumentFormat utf8 = plain(Encoding::Utf8, LineBreak::Lf, true);
    const DocumentFormat encrypted = DocumentFormat::encryptedDocument();
    const struct {
        const char *name;
        DocumentFormat current;
        QString path;
        DocumentFormat expected;
    } cases[] = {
        {"plain stays plain", utf8, QStringLiteral("/w/稿.txt"), utf8},
        {"upper-case QMF is plain", utf8, QStringLiteral("/w/稿.QMF"), utf8},
        {".qmf is encrypted", utf8, QStringLiteral("/w/稿.qmf"), encrypted},
        {".qmf anywhere is encrypted", DocumentFormat::newDocument(), QStringLiteral("/w/稿.qmf.txt"), encrypted},
        {"encrypted saved plain is GBK CR LF", encrypted, QStringLiteral("/w/稿.txt"), DocumentFormat::newDocument()},
    };
    // A lower-case ".qmf" anywhere in the path makes the save encrypted, while ".QMF" keeps the
    // current format. Saving an encrypted document to any other path falls back to the
    // new-document format, GBK with CR LF.
    for (const auto &c : cases)
        EXPECT_EQ(c.current.forSavingTo(c.path), c.expected) << c.name;
}
