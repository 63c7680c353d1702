/*
 * Runs the built points tool as a separate process against a test context's folders, and checks
 * the board it prints, its exit codes and that it changes no file. runTool collects the exit code
 * and both output streams. snapshot records every file's bytes before and after a run, so
 * comparing the two proves nothing was written. Each test seeds marks and totals through Settings
 * and PointsLedger, then reads them back the same way.
 */
#include "core/gbk_codec.h"
#include "points/points_ledger.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/test_context.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Result of one tool run. exitCode stays -1 when the process never finished, which matches none of
// the codes these tests expect.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &args, const QString &workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(PENMOOR_TOOL), args);
    // Waits with no time limit. If the tool cannot start or never finishes, the default ToolRun is
    // returned, so the exit-code assertions fail instead of reading a dead process.
    if (!process.waitForFinished(-1))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Every file under dir with its bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Hidden files and subfolders are included, so a file written anywhere below dir changes the
    // snapshot. Files that cannot be opened are left out, and the map is keyed by full path.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

const QString kAllDailyNotDone =
    u"勤劳蜜蜂 每天打开一次Penmoor×未完成 +2积分\n"
    u"日记达人 每天写一篇日记×未完成 +3积分\n"
    u"日写千字 每天新建文本并写1000字×未完成 +1积分\n"
    u"日写万字 每天新建文本并写8000字×未完成 +2积分\n"
    u"写作狂人 每天新建文本并写20000字×未完成 +3积分\n"
    u"写作强者 每天写字60分钟×未完成 +8积分\n"
    u"写作魔鬼 每天新建文本并写100000字×未完成 +4积分\n"
    u"超级粉丝 支持qmf文件，使用软件打开一个qmf文件×未完成 +3积分\n"
    u"声音天使 使用录音功能记录下你最美的声音把×未完成 +3积分\n"_s;

}  // namespace

TEST(PointsTool, ShowsTheBoardWithoutPayingOrWriting)
{
    TestContext test;
    const AppPaths &paths = test.context().paths;
    const Settings settings(paths);
    // Newbie marks only, so that the expected rows do not depend on the real date.
    ASSERT_TRUE(settings.writeFlag(SettingSection::software, SettingKey::agreementShown, true));
    ASSERT_TRUE(settings.writeFlag(SettingSection::software, SettingKey::largeFontUsed, true));
    // 123 falls in the Lv.2 band, which starts at 100; the expected title line checks this.
    ASSERT_TRUE(PointsLedger(paths).storePointsTotal(123));
    const auto programBefore = snapshot(paths.programDir);
    const auto workingBefore = snapshot(paths.workingDir);

    // Runs from the temp folder, so the tool must use the folders passed as options, not its
    // current directory.
    const ToolRun run = runTool({u"points"_s, u"--program-dir"_s, paths.programDir, u"--working-dir"_s,
                                 paths.workingDir},
                                QDir::tempPath());
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // The two marked newbie rows show as done, yet the total stays 123: the tool shows the board
    // but pays nothing. The daily rows appear in the board page's order, not in task-number order.
    EXPECT_EQ(run.out, u"当前积分： 123\n称号：积分新手 Lv.2\n"_s + kAllDailyNotDone
                  + u"新手任务 同意并接受许可协议√完成 +10积分\n"
                    u"新手任务 体验一次大字体模式√完成 +5积分\n"
                    u"新手任务 成功使用P穿越功能传输文本一次×未完成 +50积分\n"_s);
    // Equal snapshots show that the tool created, changed and removed no file in either folder.
    EXPECT_EQ(snapshot(paths.programDir), programBefore);
    EXPECT_EQ(snapshot(paths.workingDir), workingBefore);
    EXPECT_EQ(PointsLedger(paths).loadPointsTotal(), 123);
}

TEST(PointsTool, ReadsTheProgramFoldersTotalOrAnOlderVersionsFromTheCurrentDirectory)
{
    TestContext test;
    const AppPaths &paths = test.context().paths;
    // An earlier version kept the total where it was started: shown until the program takes it
    // over, and only read.
    ASSERT_TRUE(PointsLedger(AppPaths{paths.workingDir, paths.workingDir, {}}).storePointsTotal(-3));
    const auto workingBefore = snapshot(paths.workingDir);

    // No --working-dir is given and the program folder holds no total, so the tool falls back to
    // the total in its current directory.
    const ToolRun old = runTool({u"points"_s, u"--program-dir"_s, paths.programDir}, paths.workingDir);
    ASSERT_EQ(old.exitCode, 0) << qPrintable(old.err);
    // A negative total leaves the title as the page was built.
    EXPECT_TRUE(old.out.startsWith(u"当前积分： -3\n称号：至尊等级 写作帝王 Lv.MAX\n"_s + kAllDailyNotDone)) << qPrintable(old.out);
    // The fallback total is only read: no settings file appears in the program folder.
    EXPECT_FALSE(QFile::exists(paths.programFile(Settings::kFileName)));
    EXPECT_EQ(snapshot(paths.workingDir), workingBefore);

    // Once the program folder has its own total, that is the one, wherever the tool runs.
    ASSERT_TRUE(PointsLedger(paths).storePointsTotal(150));
    for (const QString &cwd : {paths.workingDir, QDir::tempPath()}) {
        const ToolRun run = runTool({u"points"_s, u"--program-dir"_s, paths.programDir}, cwd);
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        EXPECT_TRUE(run.out.startsWith(u"当前积分： 150\n"_s)) << qPrintable(run.out);
    }
    EXPECT_EQ(snapshot(paths.workingDir), workingBefore);
}

TEST(PointsTool, RejectsUnknownOptionsAndMissingFolders)
{
    TestContext test;
    // An unknown option, or an option missing its value, gives exit code 2. A working folder that
    // does not exist gives 1.
    EXPECT_EQ(runTool({u"points"_s, u"--colour"_s}, test.workingDir()).exitCode, 2);
    EXPECT_EQ(runTool({u"points"_s, u"--program-dir"_s}, test.workingDir()).exitCode, 2);
    EXPECT_EQ(runTool({u"points"_s, u"--working-dir"_s, test.workingDir() + u"/absent"_s}, test.workingDir()).exitCode, 1);
}
