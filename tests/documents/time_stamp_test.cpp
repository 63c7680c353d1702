/*
 * Tests the time stamp: its text format, where insertTimeStamp puts it in the fake editor, and
 * where the caret ends up in writing and diary mode. Outside writing the call only shows a message
 * and leaves the text alone.
 */
#include "documents/time_stamp.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "settings/settings.h"
#include "settings/settings_model.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// The stamp the test context's fixed clock gives: hours, minutes and seconds have no leading zeros
// and are joined by full-width colons.
const QString kStamp = QStringLiteral("2026年12月11日 9：5：7");

// F5 and the menu item 插入时间 both end here; which key asks for which is the window's test.
class TimeStampTest : public ::testing::Test {
protected:
    TimeStampTest()
    {
        // The title character and the line break take offsets 0 and 1, so the body starts at 2.
        editor.text = QStringLiteral("章\n风雨");
    }

    TestContext ctx;
    Settings settings{ctx.context().paths};
    WritingSession session;
    SettingsModel model;
    FakeWritingView editor;
    FakeThemeView theme;
    FakeTipView tips;
    WritingMode writing{ctx.context(), session, editor, settings, model, theme, tips};
};

}  // namespace

TEST(TimeStamp, HasNoLeadingZerosAndFullWidthColons)
{
    // 9:05:30 becomes 9：5：30, and midnight becomes 0：0：0.
    EXPECT_EQ(timeStampText(QDateTime(QDate(2015, 10, 4), QTime(9, 5, 30))), QStringLiteral("2015年10月4日 9：5：30"));
    EXPECT_EQ(timeStampText(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0))), QStringLiteral("2026年1月1日 0：0：0"));
}

TEST_F(TimeStampTest, GoesInBeforeTheSelectionWithTheCaretWhereAsked)
{
    const struct {
        const char *name;
        SessionMode mode;
        bool moveCaret;
        // Stamp length added to 2 when the caret follows the stamp, and to 4 when it keeps to the
        // end of the selection.
        int caret;  // after the stamp
    } cases[] = {
        // The selection is 风雨 (2..4) with the caret at its end.
        {"F5: the caret right after the stamp", SessionMode::Writing, true, 2 + int(kStamp.size())},
        {"menu: the caret stays with the selection", SessionMode::Writing, false, 4 + int(kStamp.size())},
        {"a diary is writing too", SessionMode::Diary, true, 2 + int(kStamp.size())},
    };
    for (const auto &c : cases) {
        // Each case resets the text and selection, since the previous case inserted a stamp.
        editor.text = QStringLiteral("章\n风雨");
        editor.selectionStart = 2;
        editor.caret = 4;
        session.setMode(c.mode);
        writing.insertTimeStamp(c.moveCaret);
        EXPECT_EQ(editor.text, QStringLiteral("章\n") + kStamp + QStringLiteral("风雨")) << c.name;
        EXPECT_EQ(editor.caret, c.caret) << c.name;
    }
    // In writing and diary mode no case shows a dialog.
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST_F(TimeStampTest, TakesTheTimeFromTheClockAtEachUse)
{
    session.setMode(SessionMode::Writing);
    // Selection start at the end of the text, so the stamp is appended.
    editor.selectionStart = int(editor.text.size());
    // A clock set after construction is still read, so the time is taken when the stamp is
    // inserted.
    ctx.clock().set(QDateTime(QDate(2015, 10, 4), QTime(23, 59, 30)));
    writing.insertTimeStamp(true);
    EXPECT_EQ(editor.text, QStringLiteral("章\n风雨2015年10月4日 23：59：30"));
}

TEST_F(TimeStampTest, OutsideWritingOnlyExplainsItself)
{
    writing.insertTimeStamp(false);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_EQ(ctx.prompter().last().caption, QStringLiteral("Penmoor"));
    EXPECT_EQ(ctx.prompter().last().text, QStringLiteral("这是一键添加当前时间按钮。请开始书写之后使用本按钮"));
    EXPECT_EQ(editor.text, QStringLiteral("章\n风雨"));
    // The session starts outside writing; the view's text is never set, not even with equal text.
    EXPECT_EQ(editor.textChanges, 0);
}
