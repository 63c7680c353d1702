#include "documents/recent_documents.h"
#include "documents/writing_rig.h"
#include "settings/setting_keys.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompter::Kind;
using Outcome = DocumentSaver::SaveOutcome;

// The list as setting.ini holds it, key by key.
QStringList storedKeys(const Settings &settings)
{
    QStringList keys;
    for (int i = 1; i <= RecentDocuments::kMostKept; ++i)
        keys << settings.readText(SettingSection::recent, QStringLiteral("文档%1").arg(i));
    return keys;
}

}  // namespace

TEST(RecentDocuments, NewestFirstWithoutRepeatsAndTheOldestDropsOffAfterTen)
{
    TestContext ctx;
    Settings settings(ctx.context().paths);
    RecentDocuments recent(settings);
    EXPECT_TRUE(recent.paths().isEmpty());

    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        const QString path = ctx.programFile(QStringLiteral("第%1章.txt").arg(i));
        recent.note(path);
        expected.prepend(path);
    }
    EXPECT_EQ(recent.paths(), expected.mid(0, 10));

    // Opening one again moves it to the top, once; the rest keep their order.
    const QString again = ctx.programFile(QStringLiteral("第5章.txt"));
    recent.note(again);
    QStringList moved = expected.mid(0, 10);
    moved.removeAll(again);
    moved.prepend(again);
    EXPECT_EQ(recent.paths(), moved);
    EXPECT_EQ(storedKeys(settings), moved);

    // A relative or unclean path is the same document.
    const QString unclean = ctx.programDir() + QStringLiteral("/./子/../第12章.txt");
    recent.note(unclean);
    EXPECT_EQ(recent.paths().first(), ctx.programFile(QStringLiteral("第12章.txt")));
    EXPECT_EQ(recent.paths().count(ctx.programFile(QStringLiteral("第12章.txt"))), 1);

    recent.forget(again);
    EXPECT_FALSE(recent.paths().contains(again));
    EXPECT_EQ(recent.paths().size(), 9);
    // The key the list no longer reaches is emptied.
    EXPECT_TRUE(storedKeys(settings).last().isEmpty());
}

TEST(RecentDocuments, AHandEditedListWithGapsAndRepeatsReadsInOrder)
{
    TestContext ctx;
    QFile file(ctx.programFile(Settings::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[最近文档]\r\n文档2=/稿/甲.txt\r\n文档1=\r\n文档3=/稿/乙.txt\r\n文档4=/稿/甲.txt\r\n乱写=/稿/丙.txt\r\n")
                   .toUtf8());
    file.close();
    Settings settings(ctx.context().paths);
    EXPECT_EQ(RecentDocuments(settings).paths(), (QStringList{QStringLiteral("/稿/甲.txt"), QStringLiteral("/稿/乙.txt")}));
}

TEST(RecentDocuments, OnlyPathsThatSettingIniCarriesBackUnchangedAreKept)
{
    const struct {
        QString path;
        bool storable;
    } cases[] = {
        {QStringLiteral("/home/作者/小说/第一章.txt"), true},
        {QStringLiteral("/home/a/稿 (2).qmf"), true},
        {QStringLiteral("/home/a/emoji😀.txt"), true},  // four-byte code, carried
        {QStringLiteral("/home/a/尾巴空格.txt "), false},
        {QStringLiteral("/home/a/两行\n.txt"), false},
        {QStringLiteral("\"/home/a/引号.txt\""), false},
        {QStringLiteral("/home/a/") + QChar(0xD800) + QStringLiteral(".txt"), false},  // a lone surrogate
        {QStringLiteral("/") + QString(6000, QChar(0x6587)), false},  // 12,001 bytes
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecentDocuments::isStorable(c.path), c.storable) << c.path.toStdString();

    TestContext ctx;
    Settings settings(ctx.context().paths);
    RecentDocuments recent(settings);
    recent.note(QStringLiteral("/home/a/好.txt"));
    recent.note(QStringLiteral("/home/a/尾巴空格.txt "));
    EXPECT_EQ(recent.paths(), QStringList{QStringLiteral("/home/a/好.txt")});
}

TEST(RecentDocuments, TheDialogsStartInTheFolderOfTheNewestDocumentWhoseFolderStillExists)
{
    TestContext ctx;
    Settings settings(ctx.context().paths);
    RecentDocuments recent(settings);
    EXPECT_EQ(recent.dialogFolder(ctx.programDir()), ctx.programDir());

    const QString kept = ctx.programFile(QStringLiteral("稿件"));
    const QString gone = ctx.programFile(QStringLiteral("旧稿"));
    ASSERT_TRUE(QDir().mkpath(kept));
    recent.note(kept + QStringLiteral("/一.txt"));
    recent.note(gone + QStringLiteral("/二.txt"));
    // The newest's folder is gone: the one before it.
    EXPECT_EQ(recent.dialogFolder(ctx.programDir()), kept);
    ASSERT_TRUE(QDir().mkpath(gone));
    EXPECT_EQ(recent.dialogFolder(ctx.programDir()), gone);
}

// The flows keep the list: an opened and a saved document go to its top, the dialogs start where
// the writer last was, and a document chosen from the list that is gone is said so and dropped.
TEST(RecentDocuments, OpenAndSaveKeepTheListAndTheDialogsFollowIt)
{
    WritingRig run;
    const QString folder = run.path(QStringLiteral("小说"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString chapter = run.put(QStringLiteral("小说/第一章.txt"), GbkCodec::encode(QStringLiteral("开头")));
    run.prompter().script(chapter);
    run.opener.chooseAndOpen();
    ASSERT_TRUE(run.writing());
    EXPECT_EQ(run.recent.paths(), QStringList{chapter});
    EXPECT_EQ(run.recordsOf(Kind::OpenFile).back().file.directory, run.ctx.programDir());

    // "否": saved elsewhere, and the save dialog starts in the opened document's folder.
    run.type(QStringLiteral("，接着写"));
    const QString copy = folder + QStringLiteral("/第一章-副本.txt");
    run.prompter().script(PromptAnswer::No);
    run.prompter().script(copy);
    EXPECT_EQ(run.clickSave(), Outcome::Saved);
    EXPECT_EQ(run.recordsOf(Kind::SaveFile).back().file.directory, folder);
    EXPECT_EQ(run.recent.paths(), (QStringList{copy, chapter}));

    // The open dialog now starts there too.
    run.prompter().script(ScriptedPrompter::Cancelled{});
    run.opener.chooseAndOpen();
    EXPECT_EQ(run.recordsOf(Kind::OpenFile).back().file.directory, folder);

    // Chosen from the list after it was deleted: said, dropped, nothing opened.
    ASSERT_TRUE(QFile::remove(copy));
    run.prompter().clear();
    run.opener.openRecent(copy);
    EXPECT_EQ(run.prompter().texts(), QStringList{DocumentMessages::recentMissingMessage(copy)});
    EXPECT_FALSE(run.writing());
    EXPECT_EQ(run.recent.paths(), QStringList{chapter});

    // One that is there opens as from the dialog.
    run.opener.openRecent(chapter);
    ASSERT_TRUE(run.writing());
    EXPECT_EQ(run.session.openedFilePath(), chapter);
    EXPECT_EQ(run.view.text, QStringLiteral("开头"));
}
