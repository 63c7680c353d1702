#include "core/gbk_codec.h"

#include <QRandomGenerator>
#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(GbkCodec, EncodesGbkCharactersAsTwoBytesAndOthersAsFour)
{
    EXPECT_EQ(GbkCodec::encode(u"中文"), QByteArray("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(GbkCodec::encode(u"√×"), QByteArray("\xA1\xCC\xA1\xC1"));
    EXPECT_EQ(GbkCodec::encode(u"a\r\n"), QByteArray("a\r\n"));
    // An emoji has no GBK code: it keeps a four-byte code instead of turning into "?".
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QByteArray bytes = GbkCodec::encode(emoji);
    EXPECT_EQ(bytes.size(), 4);
    EXPECT_EQ(GbkCodec::decode(bytes), emoji);
    EXPECT_FALSE(GbkCodec::fitsGbk(emoji));
    EXPECT_TRUE(GbkCodec::fitsGbk(u"中文abc，"));
}

// A lone surrogate (pasted from a broken text) is written as SUB wherever it stands; at the very
// end the converter would otherwise keep it back and write nothing for it.
TEST(GbkCodec, WritesALoneSurrogateAsSubEvenAtTheEnd)
{
    const QChar high(char16_t(0xD83D));
    const QChar low(char16_t(0xDE00));
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(u'a') + high + u'b', QByteArray("a\x1A" "b")},
        {QString(u'a') + low, QByteArray("a\x1A")},
        {QString(u'a') + high, QByteArray("a\x1A")},
        {QString(high) + high, QByteArray("\x1A\x1A")},
        {QString(u'\u4E2D') + high + low, QByteArray::fromHex("d6d0 9439fc36")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GbkCodec::encode(c.text).toHex(), c.bytes.toHex()) << c.text.size();
}

// The table encoder gives the general converter's bytes for every character of the basic plane,
// and for texts mixing them with pairs, lone surrogates and line feeds.
TEST(GbkCodec, TheTableEncoderWritesWhatTheConverterWrites)
{
    QStringEncoder converter("GB18030");
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QChar character{char16_t(c)};
        ASSERT_EQ(GbkCodec::encode(QStringView(&character, 1)), converter.encode(QStringView(&character, 1)))
            << std::hex << quint32(c);
    }
    QRandomGenerator random(7);
    const QString pieces[] = {QStringLiteral("字"), QStringLiteral("a"), QStringLiteral("\n"), QStringLiteral("😀"),
                              QStringLiteral("\u20AC"), QStringLiteral("\u0080"), QString(QChar(char16_t(0xDC00))),
                              QStringLiteral("\uFFFF"), QStringLiteral("\r\n")};
    for (int round = 0; round < 200; ++round) {
        QString text;
        for (int i = int(random.bounded(30)); i > 0; --i)
            text += pieces[random.bounded(int(std::size(pieces)))];
        const QString withCrLf = QString(text).replace(u'\n', QStringLiteral("\r\n"));
        // Ending on a lone low surrogate or a whole character, where the converter is exact.
        EXPECT_EQ(GbkCodec::encode(text), QStringEncoder("GB18030").encode(text)) << round;
        EXPECT_EQ(GbkCodec::encodeText(text, GbkCodec::LineFeeds::AsCrLf), QStringEncoder("GB18030").encode(withCrLf))
            << round;
    }
}

TEST(GbkCodec, UntilZeroCutsAtTheFirstZeroByte)
{
    EXPECT_EQ(GbkCodec::untilZero(QByteArray("ab\0cd", 5)), QByteArray("ab"));
    EXPECT_EQ(GbkCodec::untilZero(QByteArray("abc")), QByteArray("abc"));
    EXPECT_EQ(GbkCodec::untilZero(QByteArray("\0x", 2)), QByteArray());
}

TEST(GbkCodec, MapsByteOffsetsAndIndexesBothWays)
{
    const QString text = QString::fromUtf8("a中\xF0\x9F\x98\x80z");  // bytes: 1 + 2 + 4 + 1
    struct Case {
        qsizetype index;
        qsizetype offset;
    } cases[] = {{0, 0}, {1, 1}, {2, 3}, {4, 7}, {5, 8}};
    for (const Case &c : cases) {
        EXPECT_EQ(GbkCodec::byteOffsetForIndex(text, c.index), c.offset) << c.index;
        EXPECT_EQ(GbkCodec::indexForByteOffset(text, c.offset), c.index) << c.offset;
    }
    // An offset inside a character lands on its start; one past the end on the end.
    EXPECT_EQ(GbkCodec::indexForByteOffset(text, 2), 1);
    EXPECT_EQ(GbkCodec::indexForByteOffset(text, 5), 2);
    EXPECT_EQ(GbkCodec::indexForByteOffset(text, 100), text.size());
}

TEST(GbkCodec, TellsFilesSavedAsUtf8FromCodePage936)
{
    const QString chinese = QStringLiteral("[软件设置]\r\n自动保存=真\r\n");
    struct Case {
        const char *name;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"code page 936", GbkCodec::encode(chinese), false},
        {"ASCII only", "[S]\r\nk=v\r\n", false},
        {"empty", "", false},
        {"UTF-8", chinese.toUtf8(), true},
        {"byte-order mark and ASCII", "\xEF\xBB\xBF[S]\r\n", true},
        {"UTF-8 cut off mid-character", chinese.toUtf8().chopped(4), false},
        // "路" in code page 936 is C2 B7, which is also "·" in UTF-8: two-byte sequences alone
        // are code page 936.
        {"code page 936 that is also two-byte UTF-8", GbkCodec::encode(u"k=路"), false},
        {"UTF-8 with only two-byte sequences", QStringLiteral("k=·é").toUtf8(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GbkCodec::isUtf8Text(c.bytes), c.utf8) << c.name;
    EXPECT_EQ(GbkCodec::fromUtf8Text("\xEF\xBB\xBF" + chinese.toUtf8()), GbkCodec::encode(chinese));
}
