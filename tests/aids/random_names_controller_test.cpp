/*
 * Drives RandomNamesController through a fake view, the test context's prompter and a scripted
 * random source. It checks the points gate, the shape of generated names and copying to the
 * clipboard. NamesRig builds the pieces in dependency order: the context first, then the points
 * total that prompts through it, the view, and last the controller that uses all three. Name
 * characters are checked by their GBK bytes rather than by exact value, since the random choice is
 * only partly scripted.
 */
#include "aids/random_names_controller.h"
#include "aids/random_names_view.h"
#include "core/gbk_codec.h"
#include "points/points_total.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kNoNameYet = QStringLiteral("0积分开启本功能");
const QString kRefusal = QStringLiteral("您需要达到15积分才可以随机更换哦。");

// Keeps the two boxes, the chosen suffix and every copied text in public fields, so tests can set
// the suffix and read what the controller showed. Both boxes start at the placeholder text.
class FakeNamesView : public RandomNamesView {
public:
    QString personName() const override { return person; }
    void showPersonName(const QString &name) override { person = name; }
    QString placeName() const override { return place; }
    void showPlaceName(const QString &name) override { place = name; }
    QString chosenSuffix() const override { return suffix; }
    void copyToClipboard(const QString &text) override { clipboard << text; }

    QString person = kNoNameYet;
    QString place = kNoNameYet;
    QString suffix = QStringLiteral("山");
    QStringList clipboard;
};

struct NamesRig {
    // Members are built in declaration order, so test and view must stay declared before the
    // members that take references to them.
    explicit NamesRig(qint32 total)
        : points(test.prompter())
        , controller(points, test.prompter(), test.random(), view)
    {
        // Set after construction, so any total, negative ones included, can be tested.
        points.setValue(total);
    }

    TestContext test;
    PointsTotal points;
    FakeNamesView view;
    RandomNamesController controller;
};

// Every character of the name lies in the random block, except the surname of a person.
bool isRandomBlock(const QString &characters)
{
    // Encodes to GBK and requires every byte to lie in 0xB0..0xDA and exactly two bytes per
    // character. An ASCII letter fails, and so does a character that encodes to four bytes.
    const QByteArray bytes = GbkCodec::encode(characters);
    for (const char byte : bytes) {
        if (quint8(byte) < 0xB0 || quint8(byte) > 0xDA)
            return false;
    }
    return bytes.size() == 2 * characters.size();
}

}  // namespace

TEST(RandomNamesController, TheGateRefusesOnlyANegativeTotal)
{
    struct Case {
        qint32 total;
        bool generates;
    } cases[] = {{-1, false}, {std::numeric_limits<qint32>::min(), false}, {0, true}, {14, true}, {15, true}};
    // The boundary sits at zero: -1 and the lowest qint32 are refused, while 0, 14 and 15 all
    // generate a name.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        NamesRig rig(c.total);
        rig.controller.generatePersonName();
        rig.controller.generatePlaceName();
        if (c.generates) {
            EXPECT_TRUE(rig.test.prompter().records().empty());
            EXPECT_NE(rig.view.person, kNoNameYet);
            EXPECT_NE(rig.view.place, kNoNameYet);
        } else {
            // Two refusals, one from each generate call, each an Ok prompt with the program's
            // caption.
            EXPECT_EQ(rig.test.prompter().texts(), (QStringList{kRefusal, kRefusal}));
            EXPECT_EQ(rig.test.prompter().last().caption, u"Penmoor");
            EXPECT_EQ(rig.test.prompter().last().buttons, PromptButtons::Ok);
            EXPECT_EQ(rig.view.person, kNoNameYet);
            EXPECT_EQ(rig.view.place, kNoNameYet);
        }
        // A gate never spends points.
        EXPECT_EQ(rig.points.value(), c.total);
    }
}

TEST(RandomNamesController, ARefusalKeepsTheNameShownBefore)
{
    NamesRig rig(0);
    rig.controller.generatePersonName();
    const QString shown = rig.view.person;
    // Dropping the total below zero after a successful name must leave that name in the box, not
    // bring back the placeholder.
    rig.points.setValue(-1);
    rig.controller.generatePersonName();
    EXPECT_EQ(rig.view.person, shown);
}

TEST(RandomNamesController, APersonNameIsASurnameAndOneOrTwoCharacters)
{
    for (const int given : {1, 2}) {
        NamesRig rig(0);
        // The scripted value sets how many given-name characters follow the one-character surname,
        // as the size check of 1 + given shows.
        rig.test.random().script(given);
        rig.controller.generatePersonName();
        ASSERT_EQ(rig.view.person.size(), 1 + given);
        EXPECT_TRUE(isRandomBlock(rig.view.person.mid(1)));
    }
}

TEST(RandomNamesController, APlaceNameEndsInTheSuffixChosenAtTheClick)
{
    struct Case {
        const char16_t *suffix;
        int length;
    } cases[] = {{u"湖", 1}, {u"里 ", 2}, {u"", 3}, {u"海峡", 2}};
    // Suffixes are used as typed, even with a trailing space or when empty. For example, 海峡 with
    // length 2 gives four characters ending in 海峡.
    for (const Case &c : cases) {
        NamesRig rig(0);
        rig.view.suffix = QString::fromUtf16(c.suffix);
        rig.test.random().script(c.length);
        rig.controller.generatePlaceName();
        EXPECT_EQ(rig.view.place.size(), c.length + rig.view.suffix.size());
        EXPECT_TRUE(rig.view.place.endsWith(rig.view.suffix));
        // first(c.length) takes only the generated part before the suffix.
        EXPECT_TRUE(isRandomBlock(rig.view.place.first(c.length)));
    }
}

TEST(RandomNamesController, ANewWindowWithANegativeTotalIsRefusedTwice)
{
    NamesRig rig(-1);
    // fillNewWindow generates both names, so a negative total gives two refusals and leaves both
    // placeholders.
    rig.controller.fillNewWindow();
    EXPECT_EQ(rig.test.prompter().texts(), (QStringList{kRefusal, kRefusal}));
    EXPECT_EQ(rig.view.person, kNoNameYet);
    EXPECT_EQ(rig.view.place, kNoNameYet);
    // Copying is not gated: what the box shows is copied.
    rig.controller.copyPersonName();
    EXPECT_EQ(rig.view.clipboard, QStringList{kNoNameYet});
    EXPECT_EQ(rig.test.prompter().texts().last(), u"复制成功");
}

TEST(RandomNamesController, CopyingPutsTheBoxOnTheClipboardAndSaysSo)
{
    NamesRig rig(100);
    rig.controller.fillNewWindow();
    rig.controller.copyPersonName();
    rig.controller.copyPlaceName();
    // Copies land in call order, person then place, each followed by its own 复制成功 prompt.
    EXPECT_EQ(rig.view.clipboard, (QStringList{rig.view.person, rig.view.place}));
    EXPECT_EQ(rig.test.prompter().texts(), (QStringList{u"复制成功"_s, u"复制成功"_s}));
    EXPECT_EQ(rig.test.prompter().last().caption, u"Penmoor");
}
