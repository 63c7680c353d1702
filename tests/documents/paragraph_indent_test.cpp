/*
 * Checks the paragraph indent rule through its two entry points. forEnter decides what Enter
 * inserts, given the text after the cursor. forPaste re-indents pasted text as though each line
 * break in it had been typed with Enter. Both tests are table driven: each row pairs an input with
 * the exact string expected back, so a failure names the input.
 */
#include "documents/paragraph_indent.h"

#include <gtest/gtest.h>

namespace {

// Shorthand for the indent string, so each expected result reads as a break followed by I.
const QString I = ParagraphIndent::kIndent;

}  // namespace

TEST(ParagraphIndent, EnterIndentsTheNewParagraphUnlessItIsIndentedAlready)
{
    // Pins the indent as two ideographic spaces (U+3000), so every row below depends on that exact
    // width.
    EXPECT_EQ(I, QString(QChar(0x3000)) + QChar(0x3000));
    const struct {
        QString rest;
        QString inserted;
    } cases[] = {
        {QString(), QStringLiteral("\n") + I},                         // at the paragraph's end
        {QStringLiteral("后半句"), QStringLiteral("\n") + I},            // splitting a paragraph
        {I + QStringLiteral("旧段"), QStringLiteral("\n")},              // before an indented paragraph
        {QStringLiteral(" x"), QStringLiteral("\n")},
        {QStringLiteral("\tx"), QStringLiteral("\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParagraphIndent::forEnter(c.rest), c.inserted) << c.rest.toStdString();
}

// A break followed by nothing gets no indent, so empty lines and a trailing newline stay bare. CR
// LF is copied through whole and counted as one break.
TEST(ParagraphIndent, APasteIsIndentedAsIfTypedWithEnter)
{
    const struct {
        const char *name;
        QString pasted;
        QString inserted;
    } cases[] = {
        {"one line stays", QStringLiteral("一句话"), QStringLiteral("一句话")},
        {"each new paragraph", QStringLiteral("甲\n乙\n丙"), QStringLiteral("甲\n") + I + QStringLiteral("乙\n") + I + QStringLiteral("丙")},
        {"CR LF is one break", QStringLiteral("甲\r\n乙"), QStringLiteral("甲\r\n") + I + QStringLiteral("乙")},
        {"no trailing blanks on empty lines", QStringLiteral("甲\n\n乙\n"), QStringLiteral("甲\n\n") + I + QStringLiteral("乙\n")},
        {"indented text is not indented twice", QStringLiteral("甲\n") + I + QStringLiteral("乙\n  丙"),
         QStringLiteral("甲\n") + I + QStringLiteral("乙\n  丙")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParagraphIndent::forPaste(c.pasted), c.inserted) << c.name;
}
