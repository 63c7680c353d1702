/*
 * Pins down ScriptConverter, which converts between simplified and traditional Chinese one
 * double-byte GBK code at a time. Each double-byte code maps to a cell index. For each direction,
 * a replacement table over those cells combines fixed pairs, which take precedence, with generated
 * data. convertText works on QString through GbkCodec, while convert and replacement work on raw
 * bytes. The tests check the cell layout, the fixed pairs, what passes through unchanged, that
 * byte length is kept, and a round trip on a real corpus.
 */
#include "aids/script_converter.h"
#include "core/gbk_codec.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

const ScriptConverter &converter()
{
    return ScriptConverter::instance();
}

QString toSimplified(const QString &text)
{
    return converter().convertText(text, ScriptDirection::ToSimplified);
}

QString toTraditional(const QString &text)
{
    return converter().convertText(text, ScriptDirection::ToTraditional);
}

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// "ab" "cd" ...: a string of pairs, each character followed by its replacement.
void expectPairs(const char16_t *pairs, ScriptDirection direction)
{
    // Steps two characters at a time; an odd trailing character is skipped by the i + 1 < size
    // condition, and each failure names its pair.
    const QString text = str(pairs);
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        EXPECT_EQ(converter().convertText(text.mid(i, 1), direction), text.mid(i + 1, 1))
            << text.mid(i, 2).toStdString();
    }
}

}  // namespace

TEST(ScriptConverter, CellsCoverTheDoubleByteCodesRowByRow)
{
    struct Case {
        quint8 lead, trail;
        std::optional<int> cell;
    } cases[] = {
        {0x81, 0x40, 0},     {0x81, 0x7E, 62},   {0x81, 0x80, 63},     {0x81, 0xFE, 189},
        {0x82, 0x40, 190},   {0xFE, 0xFE, 23939}, {0x81, 0x7F, std::nullopt}, {0x81, 0x3F, std::nullopt},
        {0x81, 0xFF, std::nullopt}, {0x80, 0x40, std::nullopt}, {0xFF, 0xA1, std::nullopt},
    };
    // Rows start at lead 0x81 and each holds 190 cells. Trails 0x40..0x7E give 0..62, 0x7F is
    // skipped, and 0x80..0xFE give 63..189. So (0x82,0x40) is 190 and (0xFE,0xFE) is 125 × 190 +
    // 189 = 23939.
    for (const Case &c : cases)
        EXPECT_EQ(ScriptConverter::cellIndex(c.lead, c.trail), c.cell) << int(c.lead) << ' ' << int(c.trail);
    // 126 lead bytes times 190 trails each.
    EXPECT_EQ(ScriptConverter::kCells, 23940);
}

TEST(ScriptConverter, TheFixedPairsToSimplified)
{
    // Several traditional characters map to one simplified character: 乾 and 幹 both to 干, 髮 and 發
    // both to 发, 鍾 and 鐘 both to 钟. The traditional direction can only pick one of each.
    expectPairs(u"國国語语學学書书寫写電电腦脑軟软體体門门這这龍龙後后裡里臺台雲云著着麼么為为爲为說说眾众衆众"
                u"乾干幹干髮发發发麵面鍾钟鐘钟歷历曆历復复複复沖冲衝冲",
                ScriptDirection::ToSimplified);
    // Traditional-style marks become the simplified-style ones: 「 to ‘, 『 to “, and so on.
    expectPairs(u"「‘」’『“』”〔［〕］﹐，﹑、﹒。﹔；﹕：﹖？﹗！", ScriptDirection::ToSimplified);
}

TEST(ScriptConverter, TheFixedPairsToTraditional)
{
    expectPairs(u"国國语語学學书書写寫电電脑腦软軟体體门門这這龙龍后後里裡台臺云雲着著么麼为為说說众眾干乾发發"
                u"钟鍾历歷复復冲沖",
                ScriptDirection::ToTraditional);
    // Only the four curly quotes change in this direction; the other marks from the simplified
    // list are left alone.
    expectPairs(u"‘「’」“『”』", ScriptDirection::ToTraditional);
}

TEST(ScriptConverter, TheFixedPairsWinOverTheGeneratedData)
{
    // OpenCC's first candidates differ here: 干→幹, 里→裏, 范→範, 面→麪, 松→鬆 (second).
    EXPECT_EQ(toTraditional(str(u"干里范面松")), str(u"乾裡范面松"));
}

TEST(ScriptConverter, TheGeneratedDataFillsTheRest)
{
    EXPECT_EQ(toSimplified(str(u"丟亂鐵車馬鳥魚")), str(u"丢乱铁车马鸟鱼"));
    EXPECT_EQ(toTraditional(str(u"丢乱铁车马鸟鱼")), str(u"丟亂鐵車馬鳥魚"));
    // changedCells counts cells whose replacement differs from the cell itself; the printf only
    // reports the counts, which depend on the generated data.
    const int toSimplifiedCells = converter().changedCells(ScriptDirection::ToSimplified);
    const int toTraditionalCells = converter().changedCells(ScriptDirection::ToTraditional);
    EXPECT_GT(toSimplifiedCells, 2500);
    EXPECT_GT(toTraditionalCells, 2500);
    std::printf("cells changed: %d to simplified, %d to traditional\n", toSimplifiedCells, toTraditionalCells);
}

TEST(ScriptConverter, LeavesWhatHasNoCounterpartAsItIs)
{
    struct Case {
        const char *name;
        const char16_t *text;
    } cases[] = {
        {"characters kept both ways", u"面只系松范件"},
        {"other punctuation", u"，。！？、；：…—《》（）【】·～"},
        {"full-width letters and digits", u"ＡＢＣａｂｃ０１２９"},
        {"ASCII", u"Hello, world! 0123 ~\t\r\n"},
        {"outside code page 936, kept as four-byte codes", u"😂𠀀€"},
        {"the empty text", u""},
    };
    // Each text is checked in both directions, since either table could touch a character.
    for (const Case &c : cases) {
        EXPECT_EQ(toSimplified(str(c.text)), str(c.text)) << c.name;
        EXPECT_EQ(toTraditional(str(c.text)), str(c.text)) << c.name;
    }
    QByteArray ascii;
    for (int byte = 1; byte < 0x80; ++byte)
        ascii += char(byte);
    // Every single byte 0x01..0x7F also passes through the byte-level API unchanged.
    EXPECT_EQ(converter().convert(ascii, ScriptDirection::ToTraditional), ascii);
}

TEST(ScriptConverter, OneCharacterAtATimeWithoutWords)
{
    struct Case {
        const char16_t *text;
        ScriptDirection direction;
        const char16_t *expected;
    } cases[] = {
        {u"头发", ScriptDirection::ToTraditional, u"頭發"},
        {u"皇后", ScriptDirection::ToTraditional, u"皇後"},
        {u"後面", ScriptDirection::ToSimplified, u"后面"},
        {u"发髮", ScriptDirection::ToSimplified, u"发发"},
        {u"干幹乾", ScriptDirection::ToTraditional, u"乾幹乾"},
        {u"“说”（中文）", ScriptDirection::ToTraditional, u"『說』（中文）"},
        {u"『說』", ScriptDirection::ToSimplified, u"“说”"},
        {u"中😂国", ScriptDirection::ToTraditional, u"中😂國"},
    };
    // No context is used: 头发 still gives 頭發, and 干 goes to 乾 even when 幹 sits next to it.
    for (const Case &c : cases)
        EXPECT_EQ(converter().convertText(str(c.text), c.direction), str(c.expected)) << str(c.text).toStdString();
}

TEST(ScriptConverter, QuotationMarksComeBack)
{
    const QString quoted = str(u"他说：“好。”她说：‘嗯’");
    const QString traditional = toTraditional(quoted);
    EXPECT_EQ(traditional, str(u"他說：『好。』她說：「嗯」"));
    // To traditional and back gives the original string, quotes included.
    EXPECT_EQ(toSimplified(traditional), quoted);
}

TEST(ScriptConverter, TheByteLengthNeverChanges)
{
    const QByteArray samples[] = {
        GbkCodec::encode(u"國語學書，“寫”電腦！abc\r\n后里干发"),
        QByteArray("\xB9\xFA"),          // 国
        QByteArray("ab\xB9"),            // a lead byte at the very end
        QByteArray("\x80" "A\xB9\xFA"),  // 0x80 takes "A" with it as one unit, which stays
        QByteArray("\xFF\x87\xF8"),      // a stray byte pairs with the next; the last byte alone stays
        QByteArray("\x81\x30\x81\x30"),  // a four-byte code (U+0080)
        QByteArray(),
    };
    for (const QByteArray &sample : samples) {
        // convert must keep the size of every sample, malformed and truncated codes included.
        for (const ScriptDirection direction : {ScriptDirection::ToSimplified, ScriptDirection::ToTraditional})
            EXPECT_EQ(converter().convert(sample, direction).size(), sample.size()) << sample.toHex().constData();
    }
    // Units that are no double-byte code are copied as they are.
    for (const QByteArray &kept : {QByteArray("ab\xB9"), QByteArray("\x80" "A"), QByteArray("\xFF\x87\xF8"),
                                   QByteArray("\x81\x30\x81\x30")})
        EXPECT_EQ(converter().convert(kept, ScriptDirection::ToTraditional), kept) << kept.toHex().constData();
    // The 0x80 unit is copied together with A, then B9 FA still converts, which shows the unit
    // boundary falls right after A.
    EXPECT_EQ(converter().convert(QByteArray("\x80" "A\xB9\xFA"), ScriptDirection::ToTraditional),
              QByteArray("\x80" "A") + GbkCodec::encode(u"國"));
}

TEST(ScriptConverter, EveryCellIsOneDoubleByteCode)
{
    int ideographTargets = 0;
    // Walks every lead/trail pair, skipping those cellIndex rejects, and requires each replacement
    // to be one double-byte code that is itself a cell.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (!ScriptConverter::cellIndex(quint8(lead), quint8(trail)))
                continue;
            const char code[] = {char(lead), char(trail)};
            for (const ScriptDirection direction : {ScriptDirection::ToSimplified, ScriptDirection::ToTraditional}) {
                const QByteArray target = converter().replacement(QByteArrayView(code, 2), direction);
                ASSERT_EQ(target.size(), 2);
                ASSERT_TRUE(ScriptConverter::cellIndex(quint8(target[0]), quint8(target[1])));
                // Only changed cells are counted, and each must decode to a single character.
                if (target != QByteArrayView(code, 2)) {
                    const QString character = GbkCodec::decode(target);
                    ASSERT_EQ(character.size(), 1);
                    if (character.at(0).script() == QChar::Script_Han)
                        ++ideographTargets;
                }
            }
        }
    }
    // Every replacement is a Chinese character, except the few punctuation marks.
    const int changed = converter().changedCells(ScriptDirection::ToSimplified)
        + converter().changedCells(ScriptDirection::ToTraditional);
    // 13 and 4 match the punctuation pairs listed in the fixed-pair tests, 13 to simplified and 4
    // to traditional. Every other changed cell must have a Han target.
    EXPECT_EQ(changed - ideographTargets, 13 + 4);
}

// A real Chinese text (Debian's fortunes-zh: three hundred Tang poems, in simplified characters)
// to traditional and back: every character whose traditional form leads back to it comes back.
TEST(ScriptConverter, ARealTextComesBackWhereTheMappingGoesBothWays)
{
    QFile file(QStringLiteral("/usr/share/games/fortunes/tang300"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "needs the package fortunes-zh (scripts/setup-packages run test)";
    QString text = QString::fromUtf8(file.readAll());
    // Stripped before converting, so the size checks and comparisons see only the poem text.
    text.remove(QRegularExpression(QStringLiteral("\\x1b\\[[0-9;]*m")));  // the terminal colours
    ASSERT_GT(text.size(), 20000);

    const QString traditional = toTraditional(text);
    const QString back = toSimplified(traditional);
    // Byte length is kept at the GBK level, and every changed cell decodes to one character, so
    // the QString length matches too. The index-by-index loop below relies on that.
    EXPECT_EQ(GbkCodec::encode(traditional).size(), GbkCodec::encode(text).size());
    ASSERT_EQ(back.size(), text.size());

    int changedOnTheWay = 0;
    QString notBack;
    // Caches, for each distinct character, whether it survives a round trip on its own, so each
    // character is converted only once.
    QHash<QChar, bool> goesBothWays;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString character = text.mid(i, 1);
        if (traditional.at(i) != text.at(i))
            ++changedOnTheWay;
        auto known = goesBothWays.constFind(text.at(i));
        if (known == goesBothWays.cend())
            known = goesBothWays.insert(text.at(i), toSimplified(toTraditional(character)) == character);
        const bool bothWays = known.value();
        // Only characters that round-trip must come back at their position; the others are
        // collected once each into notBack for the message.
        if (bothWays)
            EXPECT_EQ(back.at(i), text.at(i)) << "at " << i << ": " << character.toStdString();
        else if (!notBack.contains(character))
            notBack += character;
    }
    // A poem in simplified characters changes a great deal on the way; a few traditional forms
    // lead back to another character than the one they came from.
    EXPECT_GT(changedOnTheWay, text.size() / 10);
    // Fewer than ten distinct characters may fail to come back.
    EXPECT_LT(notBack.size(), 10) << notBack.toStdString();
    std::printf("tang300: %lld characters, %d changed to traditional; not back: %s\n",
                static_cast<long long>(text.size()), changedOnTheWay, qPrintable(notBack));
}
