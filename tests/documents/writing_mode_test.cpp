/*
 * Tests the writing mode controller on a WritingRig: starting writing with a typed or temporary
 * title, the save flow behind the start button, temporary texts, the diary mode with its own
 * colours and tip timer, and clearing with its two confirmations. Each test drives WritingMode
 * methods and then checks the fake views, the session, the settings, the scripted prompts and the
 * rig's record of mode changes. Dialog answers must be scripted before the call that asks, in the
 * order the dialogs appear.
 */
#include "core/day_stamp.h"
#include "documents/writing_rig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The title a new temporary text gets from the fixed clock.
const QString kTemporaryTitle = QStringLiteral("临时文本： 产生于2026年12月11日9时5分7秒    by：Penmoor");
const QString kTitleHint = QStringLiteral("标题/题目：");
const QString kDiaryHint = QStringLiteral("日记时间：");
const QString kFarewell = QStringLiteral("感谢您的使用");
const QString kClearWarning = QStringLiteral("警告！该操作将会删除所有内容！清空当前软件编辑，但是不影响原文件");
const QString kClearConfirm = QStringLiteral("警告！您真的接受初始化软件的一切后果么？");
// An arbitrary colour written to the settings so that the diary's end can be seen restoring it.
constexpr quint32 kStoredBackground = 0x336699;

class WritingModeTest : public ::testing::Test {
protected:
    WritingRig rig;
    FakeWritingView &view = rig.view;
    ScriptedPrompter &prompter = rig.prompter();
};

// A diary run: the confirmed settings hold the writer's background, and the tip timer turns as
// the start-up left it.
class DiaryRig : public WritingRig {
public:
    explicit DiaryRig(const QDateTime &now = fixedDateTime(2026, 12, 11))
        : WritingRig(now)
    {
        // Stored before any diary starts, so ending the diary has a known background to put back.
        settings.writeNumber(SettingSection::text, SettingKey::backgroundColour, kStoredBackground);
        // The period the diary must stop and later restore.
        tips.startTipTimer(7500);
    }
};

}  // namespace

TEST(WritingModeStart, WritesTheTitleLineAndPutsTheCaretAfterIt)
{
    const struct {
        const char *name;
        QString typed;
        QString title;
    } cases[] = {
        {"no title typed: a temporary one", QString(), kTemporaryTitle},
        {"a typed title", QStringLiteral("第三章 夜雨"), QStringLiteral("第三章 夜雨")},
    };
    for (const auto &c : cases) {
        WritingRig rig;
        rig.view.titleText = c.typed;
        // Called while idle, the start button begins writing; while writing it runs the save flow
        // instead.
        rig.writingMode.startOrStopWriting();
        EXPECT_TRUE(rig.writing()) << c.name;
        EXPECT_EQ(rig.modes, std::vector{SessionMode::Writing}) << c.name;
        EXPECT_EQ(rig.view.titleText, c.title) << c.name;
        EXPECT_EQ(rig.session.title(), c.title) << c.name;
        // The title goes in as the first line, and the caret stands after its line break.
        EXPECT_EQ(rig.view.text, c.title + QLatin1Char('\n')) << c.name;
        EXPECT_EQ(rig.view.caret, rig.view.text.size()) << c.name;
        EXPECT_GT(rig.view.focusRequests, 0) << c.name;
        EXPECT_EQ(rig.view.hintText, kTitleHint) << c.name;
        // Beginning is not saving: no save flow, no dialog.
        EXPECT_FALSE(rig.saveOutcome.has_value()) << c.name;
        EXPECT_TRUE(rig.prompter().records().empty()) << c.name;
    }
}

TEST_F(WritingModeTest, StoppingWritingRunsTheSaveFlowResetsTheHintAndGoesBackToTheText)
{
    int saves = 0;
    // Counts the signal; the rig's own connection runs the real save flow as well.
    QObject::connect(&rig.writingMode, &WritingMode::saveRequested, [&] { ++saves; });
    rig.startNew(QStringLiteral("第一章"), QStringLiteral("风起"));
    EXPECT_EQ(saves, 0);
    view.hintText = kDiaryHint;
    const int focusBefore = view.focusRequests;
    // The save dialog of the real flow is closed.
    prompter.script(ScriptedPrompter::Cancelled{});
    EXPECT_EQ(rig.clickSave(), DocumentSaver::SaveOutcome::Cancelled);
    EXPECT_EQ(saves, 1);
    // Even a cancelled save puts the title hint back in place of the diary hint.
    EXPECT_EQ(view.hintText, kTitleHint);
    EXPECT_GT(view.focusRequests, focusBefore);
    EXPECT_TRUE(rig.writing());
    EXPECT_EQ(view.text, QStringLiteral("第一章\n风起"));
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(WritingModeTest, NewTemporaryTextOverwritesATypedTitleButNotWhileWriting)
{
    view.titleText = QStringLiteral("我打的标题");
    view.hintText = kDiaryHint;
    // Called while idle, it replaces the typed title without asking.
    rig.writingMode.newTemporaryText();
    EXPECT_TRUE(rig.writing());
    EXPECT_EQ(view.titleText, kTemporaryTitle);
    EXPECT_EQ(rig.session.title(), kTemporaryTitle);
    EXPECT_EQ(view.hintText, kTitleHint);
    EXPECT_EQ(view.text, kTemporaryTitle + QLatin1Char('\n'));
    EXPECT_EQ(view.caret, view.text.size());

    // The clock moves on an hour, so a second temporary title would differ and show up.
    rig.ctx.clock().set(fixedDateTime(2026, 12, 11, 10));
    rig.writingMode.newTemporaryText();
    // While writing only the explanation appears; title, text and mode stay as they were.
    ASSERT_EQ(prompter.records().size(), 1u);
    EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("当前正在编辑文档呢，您可以保存或清空当前编辑来创建临时文本"));
    EXPECT_EQ(view.titleText, kTemporaryTitle);
    EXPECT_EQ(view.text, kTemporaryTitle + QLatin1Char('\n'));
    EXPECT_EQ(rig.modes, std::vector{SessionMode::Writing});
}

TEST(WritingModeDiary, NeedsAnEmptyTitleAndChangesNothingWithout)
{
    const struct {
        const char *name;
        bool whileWriting;
    } cases[] = {
        {"a title typed while idle", false},
        {"while writing", true},
    };
    for (const auto &c : cases) {
        // A diary rig with the stored background and a running tip timer, so any change to either
        // would show.
        DiaryRig rig;
        if (c.whileWriting)
            rig.startNew(QStringLiteral("第一章"), QStringLiteral("正文"));
        else
            rig.view.titleText = QStringLiteral("草稿");
        const QString title = rig.view.titleText;
        const QString text = rig.view.text;
        const std::vector<SessionMode> modes = rig.modes;
        rig.writingMode.newDiary();
        // Both a typed title and writing mode refuse with the same single message.
        EXPECT_EQ(rig.prompter().texts(), QStringList{QStringLiteral("请清空章节名称直接点击写日记")}) << c.name;
        EXPECT_EQ(rig.prompter().last().caption, QStringLiteral("Penmoor")) << c.name;
        EXPECT_EQ(rig.writing(), c.whileWriting) << c.name;
        EXPECT_FALSE(rig.session.isDiary()) << c.name;
        // The mode never changed, so the colour choice stays open.
        EXPECT_EQ(rig.modes, modes) << c.name;
        EXPECT_FALSE(rig.theme.diaryPainted) << c.name;
        // The tip timer keeps the period the start-up gave it.
        EXPECT_EQ(rig.tips.timerPeriod, 7500) << c.name;
        EXPECT_EQ(rig.view.titleText, title) << c.name;
        EXPECT_EQ(rig.view.text, text) << c.name;
        EXPECT_EQ(rig.view.hintText, kTitleHint) << c.name;
    }
}

TEST(WritingModeDiary, ADiaryCarriesItsWeekdayAndItsOwnLookUntilCleared)
{
    const struct {
        QDateTime now;
        QString title;
    } cases[] = {
        {fixedDateTime(2026, 12, 13), QStringLiteral("2026年12月13日星期日     by：Penmoor日记")},
        {fixedDateTime(2026, 12, 12), QStringLiteral("2026年12月12日星期六     by：Penmoor日记")},
    };
    for (const auto &c : cases) {
        const std::string name = str(c.title);
        DiaryRig rig(c.now);
        rig.writingMode.newDiary();
        EXPECT_TRUE(rig.writing()) << name;
        EXPECT_TRUE(rig.session.isDiary()) << name;
        EXPECT_EQ(rig.modes, std::vector{SessionMode::Diary}) << name;
        EXPECT_EQ(rig.view.titleText, c.title);
        EXPECT_EQ(rig.session.title(), c.title);
        EXPECT_EQ(rig.view.text, c.title + QLatin1Char('\n'));
        EXPECT_EQ(rig.view.caret, rig.view.text.size()) << name;
        EXPECT_GT(rig.view.focusRequests, 0) << name;
        EXPECT_EQ(rig.view.hintText, kDiaryHint);
        EXPECT_TRUE(rig.theme.diaryPainted) << name;
        // The diary's colours are fixed; the stored background plays no part while the diary
        // lasts.
        EXPECT_EQ(rig.theme.background, 0x0080FFu) << name;
        EXPECT_EQ(rig.theme.textColour, 0xFFFFFFu) << name;
        // A period of 0 means the tip timer is stopped while the diary lasts.
        EXPECT_EQ(rig.tips.timerPeriod, 0) << name;
        EXPECT_EQ(rig.tips.text, QStringLiteral("日记模式"));
        ASSERT_EQ(rig.prompter().texts().size(), 1) << name;
        EXPECT_EQ(rig.prompter().last().caption, QStringLiteral("Penmoor"));
        EXPECT_EQ(rig.prompter().texts().first(),
                  QStringLiteral("您已经进入了专属的写日记模式，在写日记模式中，您拥有以下功能：\r\n①靓丽的背景颜色（不能更换）\r\n"
                                 "②标题提示等各个地方优化\r\n③关闭可能会打扰到你的小提示和推荐"));
        EXPECT_EQ(rig.diaryEnds, 0) << name;

        // Clearing asks twice; both answers are Ok, so the diary really ends.
        rig.prompter().script(PromptAnswer::Ok);
        rig.prompter().script(PromptAnswer::Ok);
        rig.writingMode.clearEditing();
        EXPECT_FALSE(rig.writing()) << name;
        EXPECT_EQ(rig.modes, (std::vector{SessionMode::Diary, SessionMode::Idle})) << name;
        // diaryEnded is emitted once, after the look is restored.
        EXPECT_EQ(rig.diaryEnds, 1) << name;
        EXPECT_EQ(rig.theme.background, kStoredBackground) << name;
        EXPECT_EQ(rig.choices.choices().backgroundColour, kStoredBackground) << name;
        EXPECT_EQ(rig.theme.textColour, 0xFFFFFFu) << name;
        EXPECT_EQ(rig.tips.timerPeriod, 7500) << name;
        // Ending the diary records its day under the diary section.
        EXPECT_EQ(rig.settings.read(SettingSection::diary, SettingKey::lastDiary), dayStamp(c.now.date())) << name;
        // The diary's hint stays until the next title is begun.
        EXPECT_EQ(rig.view.hintText, kDiaryHint);
        EXPECT_EQ(rig.view.text, kFarewell);
        EXPECT_TRUE(rig.view.titleText.isEmpty()) << name;
        EXPECT_TRUE(rig.session.title().isEmpty()) << name;
        EXPECT_TRUE(rig.prompter().scriptDone()) << name;
    }
}

TEST(WritingModeDiary, TheEndOfADiaryPutsTheStoredTextColourBack)
{
    const struct {
        const char *name;
        std::optional<QString> stored;
        quint32 colour;
    } cases[] = {
        {"nothing stored: the first item, 白色", std::nullopt, 0xFFFFFF},
        {"item 0", QStringLiteral("0"), 0xFFFFFF},
        {"the word 白色", QStringLiteral("白色"), 0xFFFFFF},
        {"item 1", QStringLiteral("1"), 0x000000},
        {"the word 黑色", QStringLiteral("黑色"), 0x000000},
    };
    // The stored text colour may be a list index or the colour's word; both map to the same value,
    // and with nothing stored the first item is used.
    for (const auto &c : cases) {
        DiaryRig rig;
        if (c.stored) {
            ASSERT_TRUE(rig.settings.writeText(SettingSection::text, SettingKey::textColour, *c.stored)) << c.name;
        }
        rig.writingMode.newDiary();
        // While the diary lasts the text is white, whatever is stored.
        ASSERT_EQ(rig.theme.textColour, 0xFFFFFFu) << c.name;
        // endWriting without clearing still restores the colours.
        rig.writingMode.endWriting();
        EXPECT_EQ(rig.theme.textColour, c.colour) << c.name;
        EXPECT_EQ(rig.theme.background, kStoredBackground) << c.name;
    }
}

TEST(WritingModeDiary, AtShutDownTheDiaryLookGoesButTheTextStaysToBeSaved)
{
    DiaryRig rig;
    rig.writingMode.newDiary();
    rig.type(QStringLiteral("今天下雨"));
    const QString text = rig.view.text;
    rig.prompter().clear();
    // Ending at shut-down turns the diary back into plain writing, so the text and title stay in
    // place to be saved.
    rig.writingMode.restoreAfterDiary();
    EXPECT_TRUE(rig.writing());
    EXPECT_EQ(rig.session.mode(), SessionMode::Writing);
    EXPECT_EQ(rig.view.text, text);
    EXPECT_FALSE(rig.view.titleText.isEmpty());
    EXPECT_EQ(rig.theme.background, kStoredBackground);
    EXPECT_EQ(rig.tips.timerPeriod, 7500);
    EXPECT_EQ(rig.settings.read(SettingSection::diary, SettingKey::lastDiary), dayStamp(rig.ctx.clock().now().date()));
    // No confirm: the settings are not confirmed again on the way out.
    EXPECT_EQ(rig.diaryEnds, 0);
    EXPECT_TRUE(rig.prompter().records().empty());
}

TEST_F(WritingModeTest, ClearingAsksTwiceAndEitherCancelKeepsEverything)
{
    // Outside writing clearing only explains itself and keeps the welcome text.
    rig.writingMode.clearEditing();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("还没有开始书写")});
    EXPECT_EQ(prompter.last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(view.text, WritingMode::welcomeText());

    rig.startNew(QString(), QStringLiteral("正文"));
    const QString text = view.text;
    for (int cancelAt : {1, 2}) {
        prompter.clear();
        // Cancel at the first question, or Ok then Cancel at the second.
        prompter.script(cancelAt == 1 ? PromptAnswer::Cancel : PromptAnswer::Ok);
        if (cancelAt == 2)
            prompter.script(PromptAnswer::Cancel);
        rig.writingMode.clearEditing();
        ASSERT_EQ(prompter.records().size(), size_t(cancelAt));
        EXPECT_EQ(prompter.records().front().text, kClearWarning);
        EXPECT_EQ(prompter.records().front().buttons, PromptButtons::OkCancel);
        if (cancelAt == 2) {
            EXPECT_EQ(prompter.last().text, kClearConfirm);
            EXPECT_EQ(prompter.last().buttons, PromptButtons::OkCancel);
        }
        EXPECT_EQ(view.text, text) << cancelAt;
        EXPECT_TRUE(rig.writing()) << cancelAt;
    }

    rig.session.setOpenedFilePath(QStringLiteral("/somewhere/a.txt"));
    rig.session.setDocumentOpened(true);
    rig.session.setPassword("pw");
    // Whoever watches the text (the backup) must be able to tell the farewell from the writer's text.
    struct Change {
        QString text;
        bool farewell;
    };
    std::vector<Change> changes;
    // Records whether the session flags the farewell at the moment the text changes.
    view.onTextChanged = [&] { changes.push_back({view.text, rig.session.showingFarewell()}); };
    prompter.clear();
    prompter.script(PromptAnswer::Ok);
    prompter.script(PromptAnswer::Ok);
    rig.writingMode.clearEditing();
    EXPECT_EQ(prompter.texts(), (QStringList{kClearWarning, kClearConfirm}));
    EXPECT_FALSE(rig.writing());
    EXPECT_EQ(rig.modes, (std::vector{SessionMode::Writing, SessionMode::Idle}));
    EXPECT_EQ(view.text, kFarewell);
    // The farewell is set with one change, flagged during it and unflagged afterwards.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].text, kFarewell);
    EXPECT_TRUE(changes[0].farewell);
    EXPECT_FALSE(rig.session.showingFarewell());
    EXPECT_TRUE(view.titleText.isEmpty());
    EXPECT_TRUE(rig.session.title().isEmpty());
    // Clearing also forgets the opened file, its opened state and its password.
    EXPECT_TRUE(rig.session.openedFilePath().isEmpty());
    EXPECT_FALSE(rig.session.documentOpened());
    EXPECT_TRUE(rig.session.password().isEmpty());
    EXPECT_EQ(rig.diaryEnds, 0);
}
