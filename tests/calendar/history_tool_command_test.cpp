/*
 * Runs the history command through runPenmoorTool against a test program folder and checks its
 * stdout, its stderr and its exit code. The record is planted with writeFileAtomically, in the
 * same line form the program writes.
 */
#include "calendar/writing_days_file.h"
#include "core/atomic_file.h"
#include "support/test_context.h"
#include "support/tool_run.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(HistoryToolTest, PrintsTheDaysOldestFirstAndSaysWhatItSkipped)
{
    TestContext ctx;
    const QString path = WritingDaysFile::in(ctx.context().paths).path();
    // The days are out of order, with one damaged line between them: stdout lists them oldest
    // first, and the damaged line is left out and only counted on stderr.
    ASSERT_TRUE(writeFileAtomically(path, "2026-12-13 1234 56\n损坏的一行\n2024-02-29 7 1\n").ok);
    const ToolRun plain = runPenmoorTool({QStringLiteral("history"), QStringLiteral("--program-dir"), ctx.programDir()});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, QByteArray("2024-02-29 7 1\n2026-12-13 1234 56\n"));
    EXPECT_TRUE(plain.err.contains(QStringLiteral("1 line(s)"))) << plain.err.toStdString();

    const ToolRun csv = runPenmoorTool({QStringLiteral("history"), QStringLiteral("--csv"), QStringLiteral("--program-dir"),
                                        ctx.programDir()});
    EXPECT_EQ(csv.exitCode, 0);
    // The CSV form adds a header row and separates the same three fields with commas.
    EXPECT_EQ(csv.out, QByteArray("date,characters,minutes\n2024-02-29,7,1\n2026-12-13,1234,56\n"));
}

TEST(HistoryToolTest, NoRecordPrintsNothingAndMistakesAreSaid)
{
    TestContext ctx;
    const ToolRun empty = runPenmoorTool({QStringLiteral("history"), QStringLiteral("--program-dir"), ctx.programDir()});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, QByteArray());
    EXPECT_EQ(empty.err, QString());

    const struct {
        const char *name;
        QStringList args;
        int exitCode;
    } cases[] = {
        {"an unknown option", {QStringLiteral("--json")}, 2},
        {"a folder missing after its option", {QStringLiteral("--program-dir")}, 2},
        {"no such folder", {QStringLiteral("--program-dir"), QDir(ctx.programDir()).filePath(QStringLiteral("无"))}, 1},
    };
    // Exit code 2 marks a misused command line and 1 a folder that does not exist; in both cases
    // stdout stays empty and stderr explains.
    for (const auto &c : cases) {
        const ToolRun run = runPenmoorTool(QStringList{QStringLiteral("history")} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_FALSE(run.err.isEmpty()) << c.name;
        EXPECT_EQ(run.out, QByteArray()) << c.name;
    }

    // A record that cannot be read is an error, not an empty history.
    ASSERT_TRUE(QDir(ctx.programDir()).mkdir(WritingDaysFile::kFileName));
    // A folder bearing the record's name makes the read fail, which must give exit 1 and name the
    // file. A missing file, by contrast, gives empty output and exit 0.
    const ToolRun unreadable = runPenmoorTool({QStringLiteral("history"), QStringLiteral("--program-dir"), ctx.programDir()});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.err.contains(QStringLiteral("写作日历.txt"))) << unreadable.err.toStdString();
}
