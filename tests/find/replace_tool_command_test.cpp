/*
 * Runs the replace subcommand of the built tool in a separate process and checks its exit code,
 * standard error, standard output and the bytes it leaves on disk. Each test owns a TestContext
 * whose working folder holds its files: write stores inputs there through writeFileAtomically, and
 * path names outputs that must not exist yet. Arguments go as search, replacement, then an
 * optional input and output. With a dash or no input, the text comes from standard input and the
 * result goes to standard output. Exit code 0 means replaced, 1 a refused file or result, and 2 a
 * usage error.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "points/qstring_printer.h"

#include "support/tool_run.h"

#include <gtest/gtest.h>

namespace {

// Prepends the subcommand name so each test passes only the replace arguments; input holds the
// bytes the tests give the tool on standard input.
ToolRun runReplace(const QStringList &args, const QByteArray &input = {})
{
    return runTool(QStringLiteral(PENMOOR_TOOL), QStringList{QStringLiteral("replace")} + args, input);
}

// A file that cannot be opened yields a fixed marker rather than empty bytes, so a missing output
// can never equal an expected empty result.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class ReplaceToolTest : public ::testing::Test {
protected:
    QString path(const char16_t *name) const { return QDir(test.workingDir()).filePath(QString::fromUtf16(name)); }
    // A failed write is reported but the test goes on, since gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    QString write(const char16_t *name, const QByteArray &bytes) const
    {
        const QString file = path(name);
        EXPECT_TRUE(writeFileAtomically(file, bytes).ok);
        return file;
    }

    TestContext test;
};

}  // namespace

TEST_F(ReplaceToolTest, ReplacesInAGbkFileAndCountsOnStandardError)
{
    // The text mixes a CRLF line end, full-width punctuation and two spellings of abc, all of
    // which must come back unchanged except the two matches of 他.
    const QString input = write(u"稿.txt", GbkCodec::encode(QStringLiteral("他说：“Abc。”\r\n他走了。abc")));
    const QString output = path(u"改.txt");
    const ToolRun run = runReplace({QStringLiteral("他"), QStringLiteral("她"), input, output});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QStringLiteral("replaced 2\n"));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(fileBytes(output), GbkCodec::encode(QStringLiteral("她说：“Abc。”\r\n她走了。abc")));

    // Case is ignored unless asked for; the file may be written over itself.
    EXPECT_EQ(runReplace({QStringLiteral("abc"), QStringLiteral("x"), output, output}).err, QStringLiteral("replaced 2\n"));
    EXPECT_EQ(fileBytes(output), GbkCodec::encode(QStringLiteral("她说：“x。”\r\n她走了。x")));
    // Both earlier replacements wrote a lowercase x, so with --match-case the capital X finds
    // nothing and the count is 0.
    EXPECT_EQ(runReplace({QStringLiteral("--match-case"), QStringLiteral("X"), QStringLiteral("y"), output, output}).err,
              QStringLiteral("replaced 0\n"));
}

TEST_F(ReplaceToolTest, KeepsUtf8AsOpenedAndEveryByteOutsideTheMatches)
{
    struct Case {
        const char *name;
        QByteArray input;
        QByteArray expected;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + QStringLiteral("雨夜😂\n雨").toUtf8(),
         "\xEF\xBB\xBF" + QStringLiteral("雪夜😂\n雪").toUtf8()},
        {"UTF-8 without one", QStringLiteral("雨夜雨").toUtf8(), QStringLiteral("雪夜雪").toUtf8()},
        // A zero byte and a stray lead byte are kept; the editor would drop or garble them.
        {"GBK with odd bytes", GbkCodec::encode(QStringLiteral("雨")) + QByteArray("\0\xFF", 2) + GbkCodec::encode(QStringLiteral("雨")),
         GbkCodec::encode(QStringLiteral("雪")) + QByteArray("\0\xFF", 2) + GbkCodec::encode(QStringLiteral("雪"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runReplace({QStringLiteral("雨"), QStringLiteral("雪"), QStringLiteral("-")}, c.input);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.expected);
        EXPECT_EQ(run.err, QStringLiteral("replaced 2\n"));
    }
}

TEST_F(ReplaceToolTest, ReadsStandardInputWithoutAFileAndTakesDashedSearchesAfterTwoDashes)
{
    // With only two arguments the lone dash is the search text, not a file; the em dash comes back
    // GBK-encoded, so plain ASCII input is written out as GBK.
    ToolRun run = runReplace({QStringLiteral("-"), QStringLiteral("—")}, "a-b");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, GbkCodec::encode(QStringLiteral("a—b")));

    run = runReplace({QStringLiteral("--"), QStringLiteral("--x"), QStringLiteral("y")}, "a--x");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray("ay"));
}

TEST_F(ReplaceToolTest, RefusesWhatItCannotDoAndNamesThePathAndTheReason)
{
    const QString missing = path(u"无.txt");
    ToolRun run = runReplace({QStringLiteral("a"), QStringLiteral("b"), missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("no such file"))) << run.err.toStdString();

    run = runReplace({QStringLiteral("a"), QStringLiteral("b"), test.workingDir()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("directory"))) << run.err.toStdString();

    // The byte-order mark marks the file as UTF-8 but FF cannot occur in UTF-8, so the file is
    // refused and no output may appear.
    const QString badUtf8 = write(u"坏.txt", "\xEF\xBB\xBF" "a\xFF" "b");
    run = runReplace({QStringLiteral("a"), QStringLiteral("b"), badUtf8, path(u"出.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(badUtf8));
    EXPECT_FALSE(QFile::exists(path(u"出.txt")));

    const QString input = write(u"稿.txt", "a");
    run = runReplace({QStringLiteral("a"), QStringLiteral("b"), input, QDir(path(u"无")).filePath(QStringLiteral("出.txt"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << run.err.toStdString();

    // Too few arguments, an unknown option and one file too many are each usage errors.
    for (const QStringList &args : {QStringList{QStringLiteral("a")}, QStringList{QStringLiteral("--nope"), QStringLiteral("a"), QStringLiteral("b")},
                                    QStringList{QStringLiteral("a"), QStringLiteral("b"), input, input, input}}) {
        run = runReplace(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("usage: penmoor-tool replace"))) << run.err.toStdString();
    }
    EXPECT_EQ(fileBytes(input), QByteArray("a"));
}

TEST_F(ReplaceToolTest, RefusesAResultLargerThanTheEditorTakesAndLeavesTheFile)
{
    const QByteArray text(200'000, 'a');
    const QString input = write(u"稿.txt", text);
    // Worked numbers: 200,000 matches of a times 32,767 bytes give 6,553,400,000 bytes, and
    // 200,000 times two line feeds give 400,000; the file is its own output, so its unchanged
    // bytes show nothing was written.
    const struct Case {
        const char *name;
        QString search;
        QString replacement;
        QString reason;
    } cases[] = {
        {"too many bytes", QStringLiteral("a"), QString(32'767, u'x'),
         QStringLiteral("penmoor-tool replace: the result would hold 6553400000 bytes, more than the 16777216 bytes "
                        "Penmoor's editor takes; nothing was written\n")},
        {"too many lines", QStringLiteral("a"), QStringLiteral("\n\n"),
         QStringLiteral("penmoor-tool replace: the result would hold 400000 line feeds, more than the 250000 lines "
                        "Penmoor's editor takes; nothing was written\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runReplace({c.search, c.replacement, input, input});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.reason);
        EXPECT_EQ(fileBytes(input), text);
    }
}
