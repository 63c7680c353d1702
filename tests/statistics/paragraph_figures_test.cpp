/*
 * Tests ParagraphFigures, which keeps figures per paragraph of text split on "\n" and sums them
 * into totals. The random test applies each replace both to the object and to a QStringList model.
 * After every step it compares paragraphCount and totals with TextStatistics::countFigures on the
 * joined model text. The second test checks that reset counts a whole text, and that replace
 * returns false and leaves totals unchanged for ranges that are out of bounds or would leave no
 * paragraph.
 */
#include "statistics/paragraph_figures.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Characters that each take another branch of the counting rules.
const QString kAlphabet = QStringLiteral("字，a Z9\t　\r😀") + QChar(char16_t(0xD800)) + QChar(char16_t(0xDC00));

QString randomParagraph(QRandomGenerator &random)
{
    QString paragraph;
    // Zero to five characters, so empty paragraphs are frequent.
    const int length = int(random.bounded(6));
    for (int i = 0; i < length; ++i)
        paragraph += kAlphabet.at(int(random.bounded(kAlphabet.size())));
    return paragraph;
}

}  // namespace

// Paragraphs replaced at random, the way text blocks change under typing, pasting, deleting
// across paragraphs and undoing: the kept totals always equal counting the joined text whole.
TEST(ParagraphFigures, TotalsEqualTheWholeCountAfterEveryReplacement)
{
    QRandomGenerator random(20261212);
    QStringList model{QString()};
    ParagraphFigures figures;
    EXPECT_EQ(figures.totals(), TextStatistics::countFigures(QString()));
    for (int step = 0; step < 3000; ++step) {
        const qsizetype first = random.bounded(int(model.size()));
        // One to three paragraphs are removed, never past the end: the bound is min(3, size -
        // first).
        qsizetype removed = 1 + random.bounded(int(qMin<qsizetype>(3, model.size() - first)));
        std::vector<QString> added(size_t(random.bounded(4)));
        for (QString &paragraph : added)
            paragraph = randomParagraph(random);
        // A text always has at least one paragraph, so a replacement that would leave none gets an
        // empty paragraph added.
        if (model.size() - removed + qsizetype(added.size()) < 1)
            added.push_back(QString());
        ASSERT_TRUE(figures.replace(first, removed, added));
        // The model is changed exactly as replace was asked to change the figures.
        model.remove(first, removed);
        for (size_t i = 0; i < added.size(); ++i)
            model.insert(first + qsizetype(i), added[i]);
        ASSERT_EQ(figures.paragraphCount(), model.size());
        const QString text = model.join(u'\n');
        ASSERT_EQ(figures.totals(), TextStatistics::countFigures(text)) << step << ": " << text.toStdString();
    }
}

TEST(ParagraphFigures, ResetCountsAWholeTextAndBadRangesChangeNothing)
{
    const QString texts[] = {QString(), QStringLiteral("\n"), QStringLiteral("第一章\n\n　　雨 rain 42\n"),
                             QStringLiteral("a\r\nb\r"), QStringLiteral("😀\n\n\n")};
    for (const QString &text : texts) {
        ParagraphFigures figures;
        figures.reset(text);
        EXPECT_EQ(figures.totals(), TextStatistics::countFigures(text)) << text.toStdString();
        // Even an empty text has one paragraph, so "\n" gives two and "😀\n\n\n" gives four.
        EXPECT_EQ(figures.paragraphCount(), text.count(u'\n') + 1);
        // A first index equal to paragraphCount is past the last paragraph.
        EXPECT_FALSE(figures.replace(figures.paragraphCount(), 1, {QStringLiteral("x")}));
        // Removing every paragraph and adding none would leave zero paragraphs, so the call is
        // refused.
        EXPECT_FALSE(figures.replace(0, figures.paragraphCount(), {}));
        EXPECT_EQ(figures.totals(), TextStatistics::countFigures(text));
    }
}
