/*
 * Checks the parts of NameGenerator: the counter-based draw, the GBK surname pool and how a draw
 * picks from it, the random two-byte characters, and the person and place names built from them.
 * Tests that need draws set FixedRandom's tick counter with setNextTick, and each reading moves it
 * on by one. script sets the length choice of a name. Random bytes, both lead and trail, are
 * checked against the block 0xB0 to 0xDA.
 */
#include "aids/name_generator.h"
#include "core/gbk_codec.h"
#include "support/gbk_text.h"
#include "support/test_context.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The byte range a random character's lead and trail bytes must fall in.
bool inRandomBlock(char byte)
{
    return quint8(byte) >= 0xB0 && quint8(byte) <= 0xDA;
}

}  // namespace

TEST(CounterRandom, FollowsTheFormulaOnTheCountersLow32Bits)
{
    // The expected values follow low + ((counter × 23 + 7) mod (high − low + 1)) in 32-bit
    // arithmetic; for 38 to 80 the modulus is 43, and counter 2 gives 2 × 23 + 7 = 53, 53 mod 43 =
    // 10, so 48.
    struct Case {
        const char *name;
        quint64 counter;
        int low, high, expected;
    } cases[] = {
        {"counter 0: 38 + 7 mod 43", 0, 38, 80, 45},
        {"counter 1: 38 + 30", 1, 38, 80, 68},
        {"counter 2: 38 + 53 mod 43", 2, 38, 80, 48},
        {"only the low 32 bits count", (quint64(1) << 32) + 1, 38, 80, 68},
        // 0xFFFFFFFF × 23 + 7 wraps to 2^32 − 16 = 4294967280; that mod 43 is 9.
        {"the product and the sum wrap", 0xFFFFFFFFu, 38, 80, 38 + int(4294967280u % 43u)},
        {"one value only", 12345, 5, 5, 5},
        {"the surname draw at counter 0", 0, 1, 814, 8},
        {"high below low gives 0", 7, 10, 9, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NameGenerator::counterRandom(c.counter, c.low, c.high), c.expected) << c.name;
}

TEST(CounterRandom, ReadsTheTickCounterOfTheRandomSource)
{
    FixedRandom random;
    NameGenerator generator(random);
    random.setNextTick(0);
    // Counter 0 gives 38 + 7 = 45.
    EXPECT_EQ(generator.counterRandom(38, 80), 45);
    EXPECT_EQ(generator.counterRandom(38, 80), 68);  // the next reading is 1
}

TEST(SurnamePool, HoldsFourHundredAndSevenCharactersWithThreeTwice)
{
    const QString pool = GbkCodec::decode(NameGenerator::surnamePool());
    // 814 GBK bytes decode to 407 characters, two bytes each and each a single UTF-16 unit.
    EXPECT_EQ(NameGenerator::surnamePool().size(), 814);
    ASSERT_EQ(pool.size(), 407);
    EXPECT_TRUE(pool.startsWith(u"赵钱孙李"));
    EXPECT_TRUE(pool.endsWith(u"益桓公"));
    QHash<QChar, int> seen;
    for (const QChar c : pool)
        ++seen[c];
    QStringList twice;
    // No character may appear more than twice; the ones that appear twice are collected and
    // compared after sorting.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        EXPECT_LE(it.value(), 2) << int(it.key().unicode());
        if (it.value() == 2)
            twice << QString(it.key());
    }
    twice.sort();
    QStringList expected{QStringLiteral("于"), QStringLiteral("柯"), QStringLiteral("郁")};
    expected.sort();
    EXPECT_EQ(twice, expected);
}

TEST(SurnamePick, AnEvenDrawMovesToTheNextOddPosition)
{
    // A draw is a 1-based byte position in the pool where lead bytes sit at odd positions, so an
    // even draw moves up by one; draw 814, the last trail byte, comes down to 813.
    struct Case {
        int draw, position;
        const char16_t *surname;
    } cases[] = {
        {1, 1, u"赵"}, {2, 3, u"钱"}, {3, 3, u"钱"}, {4, 5, u"孙"},
        {811, 811, u"桓"}, {812, 813, u"公"}, {813, 813, u"公"}, {814, 813, u"公"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NameGenerator::surnamePosition(c.draw), c.position) << c.draw;
        // Position p holds character (p + 1) / 2, compared as its two GBK bytes; 813 is the 407th
        // and last.
        EXPECT_EQ(NameGenerator::surnameAt(NameGenerator::surnamePosition(c.draw)), gbk(c.surname)) << c.draw;
    }
}

TEST(SurnamePick, EveryDrawGivesAPoolCharacterFirstOnceLastThriceOthersTwice)
{
    QHash<int, int> timesAtPosition;
    // Every draw from 1 to 814 is tried; position 1 is reached only from draw 1, position 813 from
    // 812, 813 and 814, any other odd p from p − 1 and p.
    for (int draw = 1; draw <= 814; ++draw) {
        const int position = NameGenerator::surnamePosition(draw);
        EXPECT_EQ(position % 2, 1) << draw;
        ++timesAtPosition[position];
    }
    EXPECT_EQ(timesAtPosition.size(), 407);
    for (auto it = timesAtPosition.cbegin(); it != timesAtPosition.cend(); ++it) {
        const int expected = it.key() == 1 ? 1 : it.key() == 813 ? 3 : 2;
        EXPECT_EQ(it.value(), expected) << "position " << it.key();
    }
}

TEST(SurnamePick, TakesItsDrawFromTheTickCounter)
{
    FixedRandom random;
    NameGenerator generator(random);
    random.setNextTick(0);  // counterRandom(1, 814) = 8, moved to position 9: the fifth character
    EXPECT_EQ(generator.surname(), gbk(u"周"));
}

TEST(RandomHanzi, BothBytesLieInTheBlockB0ToDAAndEveryValueComesUp)
{
    FixedRandom random;
    NameGenerator generator(random);
    random.setNextTick(0);
    QSet<int> leads, trails;
    // The counter runs through more than a whole period of the formula (43 values).
    for (int i = 0; i < 100; ++i) {
        const QByteArray character = generator.randomHanzi();
        ASSERT_EQ(character.size(), 2);
        EXPECT_TRUE(inRandomBlock(character[0]) && inRandomBlock(character[1])) << character.toHex().constData();
        const QString decoded = GbkCodec::decode(character);
        EXPECT_EQ(decoded.size(), 1);
        // Each two bytes from that block must decode to one character in the CJK range 4E00 to
        // 9FA5.
        EXPECT_TRUE(decoded.at(0).unicode() >= 0x4E00 && decoded.at(0).unicode() <= 0x9FA5) << character.toHex().constData();
        leads << quint8(character[0]);
        trails << quint8(character[1]);
    }
    // All 43 values of the formula appear as lead and as trail bytes, with leads running from 0xB0
    // to 0xDA because lead = 256 − draw for draws 38 to 80.
    EXPECT_EQ(leads.size(), 43);
    EXPECT_EQ(trails.size(), 43);
    EXPECT_EQ(*std::min_element(leads.cbegin(), leads.cend()), 0xB0);
    EXPECT_EQ(*std::max_element(leads.cbegin(), leads.cend()), 0xDA);
}

TEST(RandomHanzi, TheLeadAndTrailAreTwoDraws)
{
    FixedRandom random;
    NameGenerator generator(random);
    random.setNextTick(0);
    // Counter 0 gives 45 (lead 256 − 45 = 0xD3), counter 1 gives 68 (trail 256 − 68 = 0xBC).
    EXPECT_EQ(generator.randomHanzi(), QByteArray("\xD3\xBC"));
}

TEST(PersonName, IsASurnameAndOneOrTwoRandomCharacters)
{
    // script sets how many given characters follow the surname, 1 or 2, so the name is 4 or 6
    // bytes.
    for (const int given : {1, 2}) {
        FixedRandom random;
        random.script(given);
        NameGenerator generator(random);
        const QByteArray name = generator.personName();
        ASSERT_EQ(name.size(), 2 + 2 * given);
        // The first two bytes must decode to one pool character; every later byte must lie in the
        // random block.
        const QString surname = GbkCodec::decode(name.first(2));
        EXPECT_EQ(surname.size(), 1);
        EXPECT_TRUE(GbkCodec::decode(NameGenerator::surnamePool()).contains(surname));
        for (qsizetype i = 2; i < name.size(); ++i)
            EXPECT_TRUE(inRandomBlock(name[i]));
    }
}

TEST(PlaceName, IsOneToThreeRandomCharactersAndTheSuffix)
{
    struct Case {
        int length;
        const char16_t *suffix;
    } cases[] = {{1, u"山"}, {2, u"里 "}, {3, u""}, {3, u"海峡"}};
    for (const Case &c : cases) {
        FixedRandom random;
        random.script(c.length);
        NameGenerator generator(random);
        const QByteArray suffix = gbk(c.suffix);
        const QByteArray name = generator.placeName(suffix);
        ASSERT_EQ(name.size(), 2 * c.length + suffix.size());
        EXPECT_TRUE(name.endsWith(suffix));
        for (qsizetype i = 0; i < 2 * c.length; ++i)
            EXPECT_TRUE(inRandomBlock(name[i]));
    }
}

TEST(PlaceSuffixes, AreTheFortySevenEntriesInTheirOrder)
{
    // The list is checked at fixed indices, so inserting or reordering an entry breaks this test.
    const QStringList &suffixes = NameGenerator::placeSuffixes();
    ASSERT_EQ(suffixes.size(), 47);
    EXPECT_EQ(suffixes.first(), u"山");
    EXPECT_EQ(suffixes.at(19), u"小学");
    EXPECT_EQ(suffixes.at(41), u"里 ");
    EXPECT_EQ(suffixes.at(45), u"沙滩");
    // The last entry is the empty suffix.
    EXPECT_TRUE(suffixes.last().isEmpty());
    for (const QString &suffix : suffixes)
        EXPECT_TRUE(GbkCodec::fitsGbk(suffix)) << suffix.toStdString();
}
