/*
 * Tests the command-line tool's stats command, run as a separate process through runPenmoorTool
 * with a file path or standard input. Its output must equal the word-count window text for the
 * same editor text, with CR LF turned into LF and a final line break. The same must hold whether
 * the bytes are GBK or UTF-8, with or without a byte-order mark, and with LF, CR LF or lone CR
 * line breaks. It reports a missing file with exit code 1 and wrong usage with 2.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "statistics/text_statistics.h"
#include "statistics/word_count_text.h"
#include "support/test_context.h"

#include <QDir>
#include <QProcess>

#include "support/tool_run.h"

#include <gtest/gtest.h>

namespace {

ToolRun runStats(const QStringList &args, const QByteArray &input = {})
{
    // Every run starts with the command name, followed by the given arguments.
    return runPenmoorTool(QStringList{QStringLiteral("stats")} + args, input);
}

// What the word-count window shows for the editor's text, one line per line as a terminal shows it.
QString windowLines(const QString &editorText)
{
    // The window text uses CR LF; the tool prints LF line breaks and ends its last line with one
    // too.
    QString text = WordCountText::windowText(TextStatistics::countFigures(editorText), 0);
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n';
}

}  // namespace

TEST(StatsToolCommand, PrintsTheWindowsSevenLines)
{
    TestContext test;
    const QString file = QDir(test.workingDir()).filePath(QStringLiteral("稿.txt"));
    ASSERT_TRUE(writeFileAtomically(file, GbkCodec::encode(QStringLiteral("中，文 abc 12\r\nDE"))).ok);
    const ToolRun run = runStats({file});
    EXPECT_EQ(run.exitCode, 0);
    // Seven lines, each ending in LF, the last one included.
    EXPECT_EQ(run.outText(), QStringLiteral("字数统计\n汉字数量：3\n英文数量：5\n符号数量：3\n数字数量：2\n段落数：2\n当前字数：  6\n"));
}

TEST(StatsToolCommand, AgreesWithTheWindowHoweverTheFileIsEncoded)
{
    const QString editorText = QString::fromUtf8(
        "第一章  雨夜\n\n　　夜里十一点，雨还没停。“又坏了。”Zhang Wei 说：8:30 开会😂\n（未完）\n");
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"GBK with CR LF", TextStatistics::systemText(editorText)},
        {"UTF-8 with LF", editorText.toUtf8()},
        {"UTF-8 with a byte-order mark and CR LF",
         QByteArray("\xEF\xBB\xBF") + QString(editorText).replace(u'\n', QStringLiteral("\r\n")).toUtf8()},
        {"text after a zero byte is not read", TextStatistics::systemText(editorText) + QByteArray("\0tail 123", 9)},
        {"GBK with lone CR line breaks", GbkCodec::encode(QString(editorText).replace(u'\n', u'\r'))},
        {"UTF-8 with CR LF and lone CRs mixed",
         QString(editorText).replace(QStringLiteral("\n\n"), QStringLiteral("\r\r")).replace(u'\n', QStringLiteral("\r\n")).toUtf8()},
    };
    TestContext test;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QDir(test.workingDir()).filePath(QStringLiteral("in.txt"));
        ASSERT_TRUE(writeFileAtomically(file, c.bytes).ok);
        const ToolRun fromFile = runStats({file});
        EXPECT_EQ(fromFile.exitCode, 0);
        EXPECT_EQ(fromFile.outText(), windowLines(editorText));
        // The same bytes on standard input, with no file argument, must give the same output.
        const ToolRun fromInput = runStats({}, c.bytes);
        EXPECT_EQ(fromInput.exitCode, 0);
        EXPECT_EQ(fromInput.outText(), windowLines(editorText));
    }
}

TEST(StatsToolCommand, ReportsAMissingFileAndBadUsage)
{
    TestContext test;
    EXPECT_EQ(runStats({QDir(test.workingDir()).filePath(QStringLiteral("none.txt"))}).exitCode, 1);
    // Two file arguments count as bad usage, exit code 2.
    EXPECT_EQ(runStats({QStringLiteral("a"), QStringLiteral("b")}).exitCode, 2);
}
