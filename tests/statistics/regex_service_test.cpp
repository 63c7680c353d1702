/*
 * Tests RegexService, which runs a pattern over GBK byte arrays and gives matches back as GBK
 * bytes. search keeps the matches of one run for matchCount, the 1-based matchText and
 * replaceMatches. The static collectMatches returns every match joined together. RegexOptions
 * default to ignoring case, global and multiline, with quotePlaceholder off; each test flips one
 * flag.
 */
#include "statistics/regex_service.h"
#include "support/gbk_text.h"

#include <gtest/gtest.h>

namespace {

// Default options with only caseSensitive set.
RegexOptions caseSensitive(bool value)
{
    RegexOptions options;
    options.caseSensitive = value;
    return options;
}

}  // namespace

TEST(RegexService, IgnoresCaseUnlessCaseSensitiveIsGivenAsTrue)
{
    // Without options case is ignored, so all three letters match.
    EXPECT_EQ(RegexService::collectMatches("[a-z]", "AbC"), QByteArray("AbC"));
    EXPECT_EQ(RegexService::collectMatches("[a-z]", "AbC", caseSensitive(true)), QByteArray("b"));
    EXPECT_EQ(RegexService::collectMatches("[a-z]", "AbC", caseSensitive(false)), QByteArray("AbC"));
}

TEST(RegexService, MatchesComeBackAsGbkBytes)
{
    RegexService service;
    ASSERT_TRUE(service.search("[^a-z]", gbk(QStringLiteral("a，b中")), {}));
    ASSERT_EQ(service.matchCount(), 2);
    EXPECT_EQ(service.matchText(1), gbk(QStringLiteral("，")));
    // The full-width comma takes two GBK bytes, so a match is a whole character, not a single
    // byte.
    EXPECT_EQ(service.matchText(1).size(), 2);
    EXPECT_EQ(service.matchText(2), gbk(QStringLiteral("中")));
    // Indexes start at 1; index 0 and one past the count both give empty bytes.
    EXPECT_EQ(service.matchText(0), QByteArray());
    EXPECT_EQ(service.matchText(3), QByteArray());
}

TEST(RegexService, QuotePlaceholderIsLiteralUnlessAsked)
{
    const QByteArray pattern = gbk(QStringLiteral("#引号x"));
    const QByteArray subject = gbk(QStringLiteral("a\"x #引号x"));
    RegexOptions quoted;
    quoted.quotePlaceholder = true;
    EXPECT_EQ(RegexService::collectMatches(pattern, subject), gbk(QStringLiteral("#引号x")));
    // With quotePlaceholder on, the placeholder word stands for a double quote and matches "\"x".
    // Off, it matches only its own text.
    EXPECT_EQ(RegexService::collectMatches(pattern, subject, quoted), QByteArray("\"x"));
}

TEST(RegexService, GlobalGivenAsFalseFindsOnlyTheFirstMatch)
{
    RegexOptions firstOnly;
    firstOnly.global = false;
    RegexService service;
    ASSERT_TRUE(service.search("[0-9]", "a1b2c3", firstOnly));
    EXPECT_EQ(service.matchCount(), 1);
    // replaceMatches changes only the stored matches, so the first-only search replaces just the
    // first digit.
    EXPECT_EQ(service.replaceMatches("#"), QByteArray("a#b2c3"));
    ASSERT_TRUE(service.search("[0-9]", "a1b2c3"));
    EXPECT_EQ(service.matchCount(), 3);
    // $0 in the replacement inserts the whole match.
    EXPECT_EQ(service.replaceMatches("<$0>"), QByteArray("a<1>b<2>c<3>"));
}

TEST(RegexService, MultilineIsOnUnlessGivenAsFalse)
{
    RegexOptions single;
    single.multiline = false;
    // Multiline lets ^ match after the CR LF as well, giving "a" and "c".
    EXPECT_EQ(RegexService::collectMatches("^[a-z]", "ab\r\ncd"), QByteArray("ac"));
    EXPECT_EQ(RegexService::collectMatches("^[a-z]", "ab\r\ncd", single), QByteArray("a"));
}

TEST(RegexService, LineBreaksAreOutsideThePrintableAsciiRange)
{
    // CR and LF lie below 0x20, so every byte of the subject matches.
    EXPECT_EQ(RegexService::collectMatches("[^\\x20-\\x7f]", "\r\n\r\n"), QByteArray("\r\n\r\n"));
}

TEST(RegexService, ARejectedPatternLeavesNothing)
{
    RegexService service;
    ASSERT_TRUE(service.search("[0-9]", "a1"));
    ASSERT_EQ(service.matchCount(), 1);
    EXPECT_FALSE(service.search("[0-9", "a1b2"));
    // A failed search returns false and also drops the matches of the earlier successful search.
    EXPECT_EQ(service.matchCount(), 0);
    EXPECT_EQ(service.matchText(1), QByteArray());
    EXPECT_EQ(service.replaceMatches("x"), QByteArray());
    EXPECT_EQ(RegexService::collectMatches("(", "a(b"), QByteArray());
}

TEST(RegexService, AnEmptySubjectGivesNoMatch)
{
    RegexService service;
    // An empty subject is not an error: the search succeeds with zero matches.
    EXPECT_TRUE(service.search("[^a]", ""));
    EXPECT_EQ(service.matchCount(), 0);
    EXPECT_EQ(RegexService::collectMatches("[^a]", ""), QByteArray());
}

TEST(RegexService, WhiteSpaceRemovalKeepsOtherCharacters)
{
    RegexService service;
    ASSERT_TRUE(service.search("\\s", gbk(QStringLiteral("中\t文\r\n　。 "))));
    // \s covers tab, CR, LF, the ideographic space and the ASCII space, and an empty replacement
    // removes them all.
    EXPECT_EQ(service.replaceMatches({}), gbk(QStringLiteral("中文。")));
}
