/*
 * Tests how the status tip ticker uses its parts. On each tick, StatusTips reads the tip kind from
 * the settings model, asks the TipPicker for that kind's text and writes it to a fake tip field.
 * For the custom file, it raises a message through the prompter first. HookPrompter lets a test
 * act while that message is open, either by editing the custom file or by running another tick
 * inside it. The fixture's picker takes its program folder and random source from one TestContext,
 * so tests can script draws and check files.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "settings/settings_model.h"
#include "settings/status_tips.h"
#include "settings/tip_picker.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The field's starting text; a test that expects nothing to be shown compares the field with this
// to prove it was left untouched.
const QString kInitial = QStringLiteral("Penmoor小提示，你的思路也许从这里开始");

// Records every message and runs a hook while it is "open", as a modal box would let the user
// edit files and let timer ticks run meanwhile.
class HookPrompter : public ScriptedPrompter {
public:
    using ScriptedPrompter::ask;
    PromptAnswer ask(const QString &caption, const QString &text, PromptButtons buttons,
                     std::optional<PromptAnswer> defaultAnswer) override
    {
        // The base records the message before the hook runs, so a tick nested inside the hook
        // already sees one record.
        const PromptAnswer answer = ScriptedPrompter::ask(caption, text, buttons, defaultAnswer);
        if (whileOpen)
            whileOpen();
        return answer;
    }
    // Empty by default, in which case the prompter only records.
    std::function<void()> whileOpen;
};

// The tip kind is the settings model's choice.
class TipKind {
public:
    explicit TipKind(SettingsModel &model) : model_(model) {}
    void setCurrentIndex(int kind)
    {
        // The model takes a whole SettingsChoices, so only the kind is changed on a copy; an index
        // of -1 stands for no current item.
        SettingsChoices choices = model_.choices();
        choices.tipKind = kind;
        model_.setChoices(choices);
    }

private:
    SettingsModel &model_;
};

class StatusTipsTest : public ::testing::Test {
protected:
    // Starting text is set so a tick that shows nothing can be told apart from one that shows
    // something.
    StatusTipsTest() { tipField.text = kInitial; }

    QString customPath() const { return ctx.programFile(QStringLiteral("自定义.txt")); }
    void putCustom(const QString &text)
    {
        // The tip is written GBK-encoded. An ASSERT inside this void helper only leaves the
        // helper, so a failed write does not stop the calling test by itself.
        ASSERT_TRUE(writeFileAtomically(customPath(), GbkCodec::encode(text)).ok);
    }

    TestContext ctx;
    HookPrompter prompter;
    SettingsModel model;
    TipKind kindBox{model};
    FakeTipView tipField;
    TipPicker picker{ctx.programDir(), ctx.random(), [] { return GbkCodec::encode(u"李四"); }};
    // Built last, because members are constructed in declaration order and this one refers to the
    // model, field, prompter and picker above it.
    StatusTips tips{model, tipField, prompter, picker};
};

TEST_F(StatusTipsTest, ShowsTheChosenKind)
{
    const struct {
        int kind;
        int drawn;
        QString shown;
    } cases[] = {
        {0, 4, QStringLiteral("小提示：4、中国领土南北跨越的纬度近50度，南北距离约为5500公里。")},
        {1, 3, QStringLiteral("小提示：3、时间抓起来说是金子，抓不住就是流水。——谚语")},
        {2, 0, QStringLiteral("本软件由李四与Corvane共同打造")},  // draws nothing
    };
    for (const auto &c : cases) {
        kindBox.setCurrentIndex(c.kind);
        // Only the kinds that draw get a scripted value; kind 2 builds the co-author line from the
        // fixture's user name instead.
        if (c.drawn > 0)
            ctx.random().script(c.drawn);
        tips.showNextTip();
        EXPECT_EQ(tipField.text, c.shown);
    }
    // None of the kinds 0 to 2 raises a message.
    EXPECT_TRUE(prompter.records().empty());
}

TEST_F(StatusTipsTest, FirstCustomTipAsksOnceAndReadsAfterTheMessage)
{
    kindBox.setCurrentIndex(3);
    // The user follows the message and writes a tip before closing it.
    prompter.whileOpen = [this] { putCustom(QStringLiteral("自己的一条")); };
    tips.showNextTip();
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("您是第一次使用自定义小提示功能，请找到本软件所在文件夹的 自定义.txt 文件并修改"));
    EXPECT_EQ(prompter.last().buttons, PromptButtons::Ok);
    EXPECT_EQ(tipField.text, QStringLiteral("小提示：自己的一条"));

    // The file now exists, so the second tick raises no message.
    tips.showNextTip();
    EXPECT_EQ(prompter.records().size(), 1u);
}

TEST_F(StatusTipsTest, TickDuringTheMessageAsksNothingMore)
{
    kindBox.setCurrentIndex(3);
    int nested = 0;
    // The counter lets the hook run one nested tick and no more; that nested tick must not raise a
    // second message.
    prompter.whileOpen = [&] {
        if (nested++ == 0)
            tips.showNextTip();
    };
    tips.showNextTip();
    EXPECT_EQ(prompter.records().size(), 1u);
    // The field shows the default content of the file that the first tick created.
    EXPECT_EQ(tipField.text,
              QStringLiteral("小提示：您还没有添加自定义信息，请到客户端所在目录找到自定义.txt文件，文件内容为小提示的内容。一行一条"));
}

TEST_F(StatusTipsTest, DeletedCustomFileAsksAgain)
{
    kindBox.setCurrentIndex(3);
    tips.showNextTip();
    // The first tick created the file; once it is removed, the next tick recreates it and
    // announces again, for two messages in all.
    ASSERT_TRUE(QFile::remove(customPath()));
    tips.showNextTip();
    EXPECT_EQ(prompter.texts().size(), 2);
    EXPECT_TRUE(QFile::exists(customPath()));
}

TEST_F(StatusTipsTest, NothingToShowKeepsTheField)
{
    const struct {
        const char *name;
        int kind;
        QString file;  // written before the tick when not empty
    } cases[] = {
        {"no_current_item", -1, {}},
        {"empty_custom_file", 3, QStringLiteral("")},
    };
    // Neither case has a line to show: kind -1 names no kind, and the empty file has no entry, so
    // the field keeps the text set just before.
    for (const auto &c : cases) {
        tipField.showTip(QStringLiteral("日记模式"));
        if (c.kind == 3)
            putCustom(c.file);
        kindBox.setCurrentIndex(c.kind);
        tips.showNextTip();
        EXPECT_EQ(tipField.text, QStringLiteral("日记模式")) << c.name;
    }
    EXPECT_TRUE(prompter.records().empty());
}

TEST_F(StatusTipsTest, UnwritableFolderAsksAtEveryTick)
{
    // A regular file stands where the program folder should be, so the custom file can never be
    // created; every tick announces and the field keeps kInitial.
    const QString blocker = QDir(ctx.workingDir()).filePath(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(writeFileAtomically(blocker, "x").ok);
    TipPicker blocked(blocker, ctx.random(), [] { return QByteArray(); });
    StatusTips blockedTips(model, tipField, prompter, blocked);
    kindBox.setCurrentIndex(3);
    blockedTips.showNextTip();
    blockedTips.showNextTip();
    EXPECT_EQ(prompter.texts().size(), 2);
    EXPECT_EQ(tipField.text, kInitial);
}

}  // namespace
