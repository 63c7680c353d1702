/*
 * Checks the word-based converter against three references: hand-picked words where per-character
 * tables go wrong, the ScriptConverter tables themselves, and the output of OpenCC's own
 * command-line program on real text. The helpers take text in as UTF-16 or as raw bytes. They turn
 * a missing opencc program, a missing corpus file or an empty OpenCC result into values that make
 * the assertions fail with a readable message instead of crashing.
 */
#include "aids/phrase_converter.h"
#include "aids/script_converter.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What OpenCC's own command-line program (Debian package opencc) makes of the bytes.
QByteArray openccCommand(const char *config, const QByteArray &input)
{
    // The process gets a config name such as s2t.json or t2s.json. If it cannot start, the
    // returned text is an instruction, which then fails the byte comparison and shows up in the
    // failure output.
    QProcess opencc;
    opencc.start(u"opencc"_s, {u"-c"_s, QString::fromLatin1(config)});
    if (!opencc.waitForStarted())
        return "opencc did not start: install the package opencc (scripts/setup-packages)";
    opencc.write(input);
    // Closing the write channel sends end of input; without it opencc would keep waiting for more,
    // and only the 60-second timeout would end the wait.
    opencc.closeWriteChannel();
    opencc.waitForFinished(60000);
    return opencc.readAllStandardOutput();
}

QByteArray corpus(const char *name)
{
    // Empty on any open failure, which the ASSERT in the corpus test reports as a missing package.
    QFile file(u"/usr/share/games/fortunes/"_s + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString converted(const char16_t *text, ScriptDirection direction)
{
    // An empty optional becomes a marker string, so EXPECT_EQ shows a plain mismatch rather than
    // dereferencing an empty value.
    return PhraseConverter::instance().convertText(QString::fromUtf16(text), direction).value_or(u"<no OpenCC>"_s);
}

}  // namespace

TEST(PhraseConverter, WordsWhereTheCharacterTablesGoWrong)
{
    struct Case {
        const char16_t *simplified;
        const char16_t *traditional;
        const char16_t *byCharacters;  // what the tables make of the simplified text
    } cases[] = {
        {u"头发", u"頭髮", u"頭發"},
        {u"皇后", u"皇后", u"皇後"},
        {u"钟表", u"鐘錶", u"鍾表"},
        {u"一只猫", u"一隻貓", u"一只貓"},
    };
    // Each case checks both directions by words, then the tables alone. For example, 皇后 stays 皇后
    // by words but becomes 皇後 by the tables.
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.simplified).toStdString());
        EXPECT_EQ(converted(c.simplified, ScriptDirection::ToTraditional), QString::fromUtf16(c.traditional));
        EXPECT_EQ(converted(c.traditional, ScriptDirection::ToSimplified), QString::fromUtf16(c.simplified));
        // The tables, the default, stay as they are specified: one character at a time.
        EXPECT_EQ(ScriptConverter::instance().convertText(QString::fromUtf16(c.simplified), ScriptDirection::ToTraditional),
                  QString::fromUtf16(c.byCharacters));
    }
}

TEST(PhraseConverter, AnEmperorsNameComesBackAsItWas)
{
    // Back to simplified, the 乾 in 乾隆 must stay 乾; to traditional, only 间 changes.
    EXPECT_EQ(converted(u"乾隆年间", ScriptDirection::ToSimplified), u"乾隆年间");
    EXPECT_EQ(converted(u"乾隆年间", ScriptDirection::ToTraditional), u"乾隆年間");
    // The tables turn it into 干隆.
    EXPECT_EQ(ScriptConverter::instance().convertText(u"乾隆", ScriptDirection::ToSimplified), u"干隆");
}

TEST(PhraseConverter, LineBreaksBlanksAndOtherScriptsPassThrough)
{
    EXPECT_EQ(converted(u"", ScriptDirection::ToTraditional), u"");
    // CR, LF, spaces, ASCII, an emoji outside the BMP and a tab all stay as they are; only 发
    // becomes 發.
    EXPECT_EQ(converted(u"第一章\r\n\n  abc 123😂\t发", ScriptDirection::ToTraditional), u"第一章\r\n\n  abc 123😂\t發");
}

// A real Chinese corpus (Debian's fortunes-zh, in simplified characters), both ways: the same bytes
// as the opencc program gives.
TEST(PhraseConverter, GivesExactlyWhatTheOpenccProgramGivesOnARealCorpus)
{
    for (const char *name : {"tang300.u8", "song100.u8", "chinese.u8"}) {
        SCOPED_TRACE(name);
        const QByteArray simplified = corpus(name);
        ASSERT_FALSE(simplified.isEmpty()) << "needs the package fortunes-zh (scripts/setup-packages)";
        const std::optional<QByteArray> traditional =
            PhraseConverter::instance().convertUtf8(simplified, ScriptDirection::ToTraditional);
        ASSERT_TRUE(traditional.has_value());
        const QByteArray expectedTraditional = openccCommand("s2t.json", simplified);
        // Guards against a vacuous pass: if both converters returned the corpus untouched, the
        // equality below would still hold.
        EXPECT_NE(*traditional, simplified);
        EXPECT_TRUE(*traditional == expectedTraditional) << "to traditional differs from opencc's output";

        const std::optional<QByteArray> back = PhraseConverter::instance().convertUtf8(*traditional, ScriptDirection::ToSimplified);
        ASSERT_TRUE(back.has_value());
        // The way back is compared with opencc run on this traditional output, not with the
        // original simplified text, since a round trip need not restore it.
        EXPECT_TRUE(*back == openccCommand("t2s.json", *traditional)) << "to simplified differs from opencc's output";
    }
}
