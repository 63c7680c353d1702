/*
 * Tests the backup controller, which turns editor text changes into backups through the writing
 * session, the settings model and a fake backup view. A change marks the backup as due only while
 * the auto-backup switch is on and the session is not showing the farewell line. The switch is
 * read at each change. Writes are waited on with flush before files are read. Opening the backup
 * folder creates it and reports whether the desktop's URL opener accepted it.
 */
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/backup_controller.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "settings/settings.h"
#include "settings/settings_model.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Members are constructed in declaration order, so the controller comes last, after the context,
// session, model and view it takes.
class BackupControllerTest : public ::testing::Test {
protected:
    // The editor's text changed to text.
    void change(const QString &text)
    {
        // The view text is set before the controller is notified, so the controller sees the new
        // text.
        view.text = text;
        controller.noteTextChanged();
    }
    void setAutoBackup(bool on)
    {
        // Choices are copied, changed and set back, so every other choice keeps its value.
        SettingsChoices choices = model.choices();
        choices.autoBackup = on;
        model.setChoices(choices);
    }
    // The backup of a title once every scheduled write is done.
    std::optional<QByteArray> backedUp(const QString &title)
    {
        // Waits for the background writes to finish, so the file read next holds the final text.
        controller.flush();
        return readWholeFile(controller.copy().backupFilePath(title));
    }
    QString backupFolder() const { return ctx.programFile(QStringLiteral("备份")); }

    TestContext ctx;
    Settings settings{ctx.context().paths};
    WritingSession session;
    SettingsModel model;
    FakeBackupView view;
    BackupController controller{ctx.context(), session, model, view};
};

}  // namespace

TEST_F(BackupControllerTest, EveryChangeWithTheSwitchOnMakesTheBackupDue)
{
    setAutoBackup(true);
    change(QStringLiteral("第一章\n"));
    EXPECT_TRUE(controller.isDue());
    // Writing clears the due flag, and the next change sets it again.
    controller.writeNow();
    EXPECT_FALSE(controller.isDue());
    change(QStringLiteral("第一章\n雨"));
    EXPECT_TRUE(controller.isDue());
}

// The farewell line is not the writer's text, and with the switch off nothing is backed up;
// neither touches a file.
TEST_F(BackupControllerTest, NoBackupForTheFarewellLineOrWithTheSwitchOff)
{
    setAutoBackup(true);
    session.setShowingFarewell(true);
    change(QStringLiteral("感谢您的使用"));
    EXPECT_FALSE(controller.isDue());
    session.setShowingFarewell(false);
    setAutoBackup(false);
    change(QStringLiteral("短文"));
    EXPECT_FALSE(controller.isDue());
    controller.flush();
    // Not even the backup folder was created.
    EXPECT_TRUE(QDir(ctx.programDir()).isEmpty());
}

TEST_F(BackupControllerTest, TheBackupFollowsTheSwitchAsItStandsAtEachChange)
{
    session.setTitle(QStringLiteral("第一章"));
    setAutoBackup(false);
    change(QStringLiteral("第一章\n风"));
    controller.flush();
    EXPECT_FALSE(QDir(backupFolder()).exists());

    setAutoBackup(true);
    change(QStringLiteral("第一章\n风雨"));
    // The "\n" becomes "\r\n" and the text is GBK-encoded.
    EXPECT_EQ(backedUp(QStringLiteral("第一章")), GbkCodec::encode(u"第一章\r\n风雨"));

    setAutoBackup(false);
    change(QStringLiteral("第一章\n风雨雪"));
    // The change made with the switch off left the earlier backup in place.
    EXPECT_EQ(backedUp(QStringLiteral("第一章")), GbkCodec::encode(u"第一章\r\n风雨"));
}

TEST_F(BackupControllerTest, TheEndOfWritingsFarewellNeverReachesTheBackup)
{
    // The writing mode drives a fake editor whose every change reaches the controller, as the
    // editor's textChanged does.
    FakeWritingView editor;
    FakeThemeView theme;
    FakeTipView tips;
    WritingMode writing(ctx.context(), session, editor, settings, model, theme, tips);
    // Every editor change is routed through `change`, as the editor's textChanged signal would be.
    editor.onTextChanged = [&] { change(editor.text); };

    editor.titleText = QStringLiteral("第一章");
    writing.startOrStopWriting();
    // Puts the caret at the end of the text, so "风" is appended after the title line.
    editor.selectionStart = int(editor.text.size());
    editor.insertBeforeSelection(QStringLiteral("风"), true);
    EXPECT_EQ(backedUp(QStringLiteral("第一章")), GbkCodec::encode(u"第一章\r\n风"));

    // Two prompts come up during clearEditing, and both are answered Ok.
    ctx.prompter().script(PromptAnswer::Ok);
    ctx.prompter().script(PromptAnswer::Ok);
    writing.clearEditing();
    ASSERT_EQ(editor.text, WritingMode::kFarewellText);
    EXPECT_EQ(view.text, WritingMode::kFarewellText);
    // The farewell reached the view, yet the backup still holds "风" and no second file appeared.
    EXPECT_EQ(backedUp(QStringLiteral("第一章")), GbkCodec::encode(u"第一章\r\n风"));
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList{QStringLiteral("第一章.txt")});
}

TEST_F(BackupControllerTest, OpeningTheBackupFolderMakesItAndSaysWhetherTheDesktopShowedIt)
{
    ASSERT_FALSE(QDir(backupFolder()).exists());
    EXPECT_TRUE(controller.openBackupFolder());
    EXPECT_TRUE(QDir(backupFolder()).exists());
    ASSERT_EQ(ctx.urls().opened.size(), 1);
    EXPECT_TRUE(ctx.urls().opened.first().isLocalFile());
    EXPECT_EQ(ctx.urls().opened.first().toLocalFile(), backupFolder());
    // A desktop without a file manager.
    ctx.urls().opens = false;
    EXPECT_FALSE(controller.openBackupFolder());
}
