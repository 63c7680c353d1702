/*
 * Checks ManuscriptLayout::layOut on texts a writer might paste. Each paragraph gets a
 * two-ideographic-space indent, surrounding blanks are trimmed, and runs of blank lines shrink to
 * one or none. Half-width marks between Chinese characters become full-width, while numbers, Latin
 * text, ellipses and addresses keep theirs. The Result also reports whether the text changed and
 * the counts used in the note.
 */
#include "aids/manuscript_layout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ManuscriptLayout, TheCasesAWriterPostsWith)
{
    struct Case {
        const char *name;
        const char16_t *text;
        const char16_t *laidOut;
        // By default one blank line is kept between paragraphs; a case passes false to drop them
        // all.
        bool keepOneBlankLine = true;
    } cases[] = {
        {"an empty text", u"", u""},
        {"only blank lines", u"\n \n\u3000\n", u""},
        {"a paragraph gets its indent", u"他来了。", u"\u3000\u3000他来了。"},
        {"blanks of either width before it are replaced", u"  \u3000 他来了。\n\t她也来了。", u"\u3000\u3000他来了。\n\u3000\u3000她也来了。"},
        {"an indent already right stays", u"\u3000\u3000他来了。", u"\u3000\u3000他来了。"},
        {"trailing blanks go", u"他来了。 \u3000\t\n她笑了。  ", u"\u3000\u3000他来了。\n\u3000\u3000她笑了。"},
        {"a run of blank lines becomes one", u"甲。\n\n\n \n乙。\n丙。", u"\u3000\u3000甲。\n\n\u3000\u3000乙。\n\u3000\u3000丙。"},
        {"or none, when chosen", u"甲。\n\n\n乙。\n\n丙。", u"\u3000\u3000甲。\n\u3000\u3000乙。\n\u3000\u3000丙。", false},
        {"blank lines before the first and after the last go; the final break stays", u"\n\n甲。\n\n\n", u"\u3000\u3000甲。\n"},
        {"marks between Chinese become full-width", u"他说:你好,我来了!真的?是;(笑)好.", u"\u3000\u3000他说：你好，我来了！真的？是；（笑）好。"},
        {"numbers keep theirs", u"价格3.14元,共1,000件,12:30到", u"\u3000\u3000价格3.14元，共1,000件，12:30到"},
        {"Latin words and sentences keep theirs", u"他说Hello, world! f(x) = 1; ok?", u"\u3000\u3000他说Hello, world! f(x) = 1; ok?"},
        {"a Latin word ending a Chinese clause", u"用Python,很快", u"\u3000\u3000用Python，很快"},
        {"an ellipsis stays", u"他想了想...然后走了.", u"\u3000\u3000他想了想...然后走了。"},
        {"a web address stays", u"网址:https://example.com/a?b=1,c.html,请看", u"\u3000\u3000网址：https://example.com/a?b=1,c.html，请看"},
        {"a mail address stays", u"写信到zhang.san@example.com,谢谢", u"\u3000\u3000写信到zhang.san@example.com，谢谢"},
        {"brackets in pairs: Chinese inside, or numbers inside", u"见(1)节(注意)", u"\u3000\u3000见(1)节（注意）"},
        {"CR LF stays CR LF", u"甲,乙\r\n\r\n\r\n丙\r\n", u"\u3000\u3000甲，乙\r\n\r\n\u3000\u3000丙\r\n"},
        {"characters beyond the basic plane count as Chinese", u"𠀀,好", u"\u3000\u3000𠀀，好"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The options are built from the flag alone, as {c.keepOneBlankLine}.
        const ManuscriptLayout::Result result = ManuscriptLayout::layOut(QString::fromUtf16(c.text), {c.keepOneBlankLine});
        EXPECT_EQ(result.text, QString::fromUtf16(c.laidOut));
        // changed must be true exactly when the returned text differs from the input.
        EXPECT_EQ(result.changed, result.text != QString::fromUtf16(c.text));
    }
}

TEST(ManuscriptLayout, LayingOutTwiceChangesNothingMore)
{
    const QString text = u"  第一章\n\n\n他说:\"走吧,快.\"\n\n  她想...算了!\r\n"_s;
    // Laying out an already laid-out text must return it unchanged.
    const ManuscriptLayout::Result once = ManuscriptLayout::layOut(text);
    const ManuscriptLayout::Result twice = ManuscriptLayout::layOut(once.text);
    EXPECT_EQ(twice.text, once.text);
    EXPECT_FALSE(twice.changed);
}

TEST(ManuscriptLayout, TheNoteSaysWhatChanged)
{
    // Two paragraphs; the run of three blank lines keeps one, so two are removed; the comma, full
    // stop and exclamation mark make three changed marks.
    const ManuscriptLayout::Result result = ManuscriptLayout::layOut(u"甲,乙.\n\n\n\n丙!\n"_s);
    EXPECT_EQ(result.paragraphs, 2);
    EXPECT_EQ(result.blankLinesRemoved, 2);
    EXPECT_EQ(result.marksMadeFullWidth, 3);
    EXPECT_EQ(ManuscriptLayout::note(result), u"一键排版：2 段，删去 2 个空行，改了 3 个标点");
}
