/*
 * Runs the backup-recovery window inside a fully started program and checks what it lists,
 * previews and restores. putBackup seeds the backup folder under the program folder and backdates
 * each file's modification time, which is what makes the newest-first order testable. Each test
 * opens the window from the settings page and reads its title list, version rows, preview and note
 * by object name. Rows and titles are clicked at their on-screen centres, so selection takes the
 * same mouse path a writer's would. Dialog answers are queued on the scripted prompter before the
 * click that needs them, and the prompter's records show afterwards what the program asked.
 */
#include "app/app_harness.h"
#include "core/gbk_codec.h"
#include "documents/backup_controller.h"
#include "documents/backup_copy.h"
#include "documents/backup_window.h"
#include "documents/document_codec.h"
#include "documents/document_key.h"
#include "documents/sealed_format.h"
#include "documents/writing_session.h"
#include "settings/settings_page.h"
#include "support/plain_file.h"
#include "support/widget_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The last and an earlier text of one chapter: the first goes into the title's own backup file and
// the second into a generation file named with a time. Previews and the restored editor text are
// compared against these exactly.
const QString kChapterNow = QStringLiteral("第三章 雨夜\n她推开门，雨还在下。");
const QString kChapterBefore = QStringLiteral("第三章 雨夜\n她推开门。");
// This text exists on disk only in ciphered form, in the .qmf backup. The preview and the editor
// must show it word for word once the right password is given, and show nothing before that.
const QString kSecret = QStringLiteral("私密日记\n今天把心里的话都写在这里，谁也不给看。明天再接着写，写到天亮为止。");

// Every backup time falls in one fixed month, so only day, hour and minute order the files.
// putBackup's default uses day 1, which makes it older than every time set explicitly below (days
// 10 and 12).
QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

// Each test gets a fresh program and program folder, because ctx and run are members rebuilt for
// every test.
class BackupWindowTest : public ::testing::Test {
protected:
    // Clearing after start-up drops any prompts the start-up itself made, so record counts in the
    // tests start at zero.
    void SetUp() override
    {
        run.start();
        ctx.prompter().clear();
    }

    // The backup folder lies inside the program folder. The empty-folder test expects the window's
    // location label to end with this path in native separators.
    QString folder() const { return ctx.programFile(QStringLiteral("备份")); }

    // The file time is set after the bytes are written, because writing them would stamp the
    // current time. The title list's newest-first order is read from this stamp.
    void putBackup(const QString &name, const QByteArray &bytes, const QDateTime &written = at(1, 8, 0))
    {
        // mkpath also succeeds when the folder already exists, so several backups can be put one
        // after another.
        ASSERT_TRUE(QDir().mkpath(folder()));
        const QString path = QDir(folder()).filePath(name);
        writePlainFile(path, bytes);
        // The file is reopened only to set its modification time; its content stays as written.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    // Two titles: "第三章 雨夜" with its last backup and an older generation, and an older "序章".
    void putChapters()
    {
        // The title's own file carries its stamp into the list: its row reads 13:30 on day 12,
        // taken from the stamp.
        putBackup(QStringLiteral("第三章 雨夜.txt"), BackupCopy::systemBytes(kChapterNow), at(12, 13, 30));
        // The generation's row shows 13:05, the time in its name, although its stamp is the day-1
        // default. This shows generation rows take their time from the file name, not from the
        // stamp.
        putBackup(QStringLiteral("第三章 雨夜 2026-12-12 13.05.txt"), BackupCopy::systemBytes(kChapterBefore));
        // Dated two days before the chapter's last backup, so 序章 is listed as the second title.
        putBackup(QStringLiteral("序章.txt"), BackupCopy::systemBytes(QStringLiteral("序章\n很久以前。")), at(10, 20, 0));
    }

    // The file is ciphered with a key built from the GBK bytes of its password and named .qmf. Its
    // stamp, 22:00 on day 12, is later than every chapter's, so it heads the title list.
    void putSecret()
    {
        putBackup(QStringLiteral("私密日记.qmf"),
                  DocumentCodec::encode(kSecret, DocumentFormat::encryptedDocument(),
                                        documentKey(GbkCodec::encode(QStringLiteral("暗号")))),
                  at(12, 22, 0));
    }

    // "丢稿找回" on the settings page's 应用中心 tab.
    BackupWindow *openBackups()
    {
        // The recovery button sits on the 应用中心 tab, so that tab is shown before the button is
        // clicked; the window is then opened through the real button.
        run.app->settingsController().showSettingsPage(SettingsTab::AppCentre);
        QTest::mouseClick(settingsControls(run.window()).recoveryButton, Qt::LeftButton);
        return &run.app->backupWindow();
    }

    static QStringList titlesIn(BackupWindow *window)
    {
        QStringList titles;
        // Controls are looked up by object name. A renamed object name breaks these helpers even
        // when the window still works.
        auto *list = control<QListWidget>(window, u"备份标题列表");
        for (int i = 0; i < list->count(); ++i)
            titles << list->item(i)->text();
        return titles;
    }

    static QStringList rowsIn(BackupWindow *window)
    {
        QStringList rows;
        auto *list = control<QTreeWidget>(window, u"备份版本列表");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            // Joins the four columns of each row with " | ", which is the form the listing test
            // writes its expected rows in.
            rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QStringLiteral(" | "));
        }
        return rows;
    }

    // Clicks a row of the backups list, as the writer does.
    static void clickRow(BackupWindow *window, int row)
    {
        auto *list = control<QTreeWidget>(window, u"备份版本列表");
        // Item rectangles are in viewport coordinates, so the click goes to the viewport rather
        // than to the tree widget itself.
        const QRect place = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    static void clickTitle(BackupWindow *window, int row)
    {
        auto *list = control<QListWidget>(window, u"备份标题列表");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    static QString preview(BackupWindow *window) { return control<QPlainTextEdit>(window, u"备份预览")->toPlainText(); }
    static QString note(BackupWindow *window) { return control<QLabel>(window, u"备份提示")->text(); }

    MainWindowControls controls() { return ui(run.window()); }

    // ctx must be declared before run: members are built in declaration order, and the harness is
    // handed the context at construction.
    TestContext ctx;
    AppHarness run{ctx};
};

}  // namespace

TEST_F(BackupWindowTest, AnEmptyFolderSaysThereAreNoBackups)
{
    // Nothing is put, so the folder under the program folder holds no backups when the window
    // opens.
    BackupWindow *window = openBackups();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("丢稿找回"));
    EXPECT_TRUE(titlesIn(window).isEmpty());
    EXPECT_TRUE(rowsIn(window).isEmpty());
    EXPECT_TRUE(note(window).startsWith(QStringLiteral("备份文件夹里还没有备份。")));
    EXPECT_TRUE(control<QLabel>(window, u"备份提示")->isVisible());
    // With no backup chosen, both the restore button and the password-preview button stay
    // disabled.
    EXPECT_FALSE(control<QPushButton>(window, u"恢复到编辑器按钮")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(window, u"输入密码预览按钮")->isEnabled());
    // The label text is checked to end with the native-separator form of the folder path.
    EXPECT_TRUE(control<QLabel>(window, u"备份文件夹位置")->text().endsWith(QDir::toNativeSeparators(folder())));
    // Nothing is opened on the desktop unless asked.
    EXPECT_TRUE(ctx.urls().opened.isEmpty());
}

TEST_F(BackupWindowTest, ListsTitlesAndTheirBackupsNewestFirstAndPreviewsTheChosenOne)
{
    putChapters();
    BackupWindow *window = openBackups();
    EXPECT_EQ(titlesIn(window), (QStringList{QStringLiteral("第三章 雨夜"), QStringLiteral("序章")}));
    // The byte counts are the sizes of the system-encoded files, not the length of the text. If
    // BackupCopy changes its encoding, these expected rows change with it.
    const QStringList rows{
        QStringLiteral("2026-12-12 13:30 | %1 字节 | 文本 | 最后一次备份").arg(BackupCopy::systemBytes(kChapterNow).size()),
        QStringLiteral("2026-12-12 13:05 | %1 字节 | 文本 | 较早的版本").arg(BackupCopy::systemBytes(kChapterBefore).size()),
    };
    EXPECT_EQ(rowsIn(window), rows);
    // The newest backup of the newest title is shown at once, read-only.
    EXPECT_EQ(preview(window), kChapterNow);
    EXPECT_TRUE(control<QPlainTextEdit>(window, u"备份预览")->isReadOnly());
    EXPECT_TRUE(note(window).isEmpty());

    // Choosing the older row changes only the preview.
    clickRow(window, 1);
    EXPECT_EQ(preview(window), kChapterBefore);
    // Choosing the second title replaces the rows with its single backup and previews that backup.
    clickTitle(window, 1);
    EXPECT_EQ(rowsIn(window).size(), 1);
    EXPECT_EQ(preview(window), QStringLiteral("序章\n很久以前。"));
    // Looking writes nothing.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3);
}

TEST_F(BackupWindowTest, RestoringPutsTheChosenBackupIntoTheEditorUnderItsTitleMarkedUnsaved)
{
    putChapters();
    BackupWindow *window = openBackups();
    // Row 1 is the older generation, so that text is the one restored instead of the latest.
    clickRow(window, 1);
    click(window, u"恢复到编辑器按钮");

    // A successful restore closes the recovery window.
    EXPECT_FALSE(window->isVisible());
    // The editor is in front: the settings page the window was opened from has stepped aside.
    EXPECT_FALSE(run.window().isSettingsPageShown());
    EXPECT_TRUE(ctx.prompter().records().empty());  // idle: nothing to ask
    EXPECT_EQ(controls().editor->toPlainText(), kChapterBefore);
    EXPECT_EQ(controls().titleField->text(), QStringLiteral("第三章 雨夜"));
    EXPECT_TRUE(run.app->session().isWriting());
    EXPECT_EQ(run.app->session().title(), QStringLiteral("第三章 雨夜"));
    // No file path is recorded for the restored text: the backup is not taken to be the document's
    // file.
    EXPECT_TRUE(run.app->session().openedFilePath().isEmpty());
    // A leading '*' in the title bar marks the text as unsaved.
    EXPECT_TRUE(controls().titleBar->text().startsWith(u'*'));

    // Written on, its backup keeps what the title's backup held as a generation.
    typeText(controls().editor, QStringLiteral("又"));
    // flush writes the backup at once, so the folder can be checked right after typing.
    run.app->backupController().flush();
    // The pattern needs a space after the title, so it matches generation files only and leaves
    // out the title's own file. The count is the generation put by putChapters plus one new
    // generation.
    const QStringList generations = QDir(folder()).entryList({QStringLiteral("第三章 雨夜 *.txt")}, QDir::Files);
    EXPECT_EQ(generations.size(), 2);
    EXPECT_EQ(DocumentCodec::decodeSystemText(readPlainFile(QDir(folder()).filePath(QStringLiteral("第三章 雨夜.txt")))),
              controls().editor->toPlainText());
}

TEST_F(BackupWindowTest, UnsavedTextInTheEditorIsReplacedOnlyWhenTheWriterSaysSo)
{
    putChapters();
    controls().titleField->setText(QStringLiteral("新稿"));
    // The start button begins a new document under the typed title, which is what makes the text
    // below unsaved writing.
    QTest::mouseClick(controls().startButton, Qt::LeftButton);
    typeText(controls().editor, QStringLiteral("还没保存的一段"));
    const QString unsaved = controls().editor->toPlainText();
    ASSERT_TRUE(controls().titleBar->text().startsWith(u'*'));

    BackupWindow *window = openBackups();
    // The text being written is backed up before the list is read: it is the newest.
    ASSERT_EQ(titlesIn(window).value(0), QStringLiteral("新稿"));
    EXPECT_EQ(preview(window), unsaved);
    // Title row 1 is now 第三章 雨夜, pushed down by the fresh 新稿 backup. Its newest backup is what a
    // restore would bring.
    clickTitle(window, 1);
    // 返回书写 is the escape choice. Answering with it must leave the editor, the session title and
    // the window exactly as they were.
    ctx.prompter().script(ScriptedPrompter::Choice{QStringLiteral("返回书写")});
    click(window, u"恢复到编辑器按钮");
    // The question is asked once, and the other checks show nothing else happened on that answer.
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    const ChoiceRequest &question = ctx.prompter().last().choice;
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("编辑框里“新稿”的文本还没有保存。")));
    EXPECT_TRUE(question.text.contains(QStringLiteral("现在的文本留在备份文件夹里")));
    EXPECT_EQ(question.choices.value(question.defaultChoice), QStringLiteral("先保存现在的文本"));
    EXPECT_EQ(question.choices.value(question.escapeChoice), QStringLiteral("返回书写"));
    EXPECT_EQ(controls().editor->toPlainText(), unsaved);
    EXPECT_EQ(run.app->session().title(), QStringLiteral("新稿"));
    EXPECT_TRUE(window->isVisible());

    // Choosing not to save replaces the editor text. The replaced text survives only in the backup
    // checked below.
    ctx.prompter().script(ScriptedPrompter::Choice{QStringLiteral("不保存，恢复备份")});
    click(window, u"恢复到编辑器按钮");
    EXPECT_EQ(controls().editor->toPlainText(), kChapterNow);
    EXPECT_EQ(run.app->session().title(), QStringLiteral("第三章 雨夜"));
    // The replaced text is in its own backup.
    EXPECT_EQ(DocumentCodec::decodeSystemText(readPlainFile(QDir(folder()).filePath(QStringLiteral("新稿.txt")))), unsaved);
}

TEST_F(BackupWindowTest, AnEncryptedBackupShowsOnlyWithItsPasswordAndStaysEncrypted)
{
    putChapters();
    putSecret();
    BackupWindow *window = openBackups();
    // The encrypted backup has the latest stamp, so it is chosen first, and the preview starts
    // empty for want of a password.
    ASSERT_EQ(titlesIn(window).first(), QStringLiteral("私密日记"));
    EXPECT_TRUE(rowsIn(window).first().contains(QStringLiteral("加密文档")));
    EXPECT_TRUE(preview(window).isEmpty());
    EXPECT_TRUE(note(window).contains(QStringLiteral("输入密码预览")));
    EXPECT_TRUE(control<QPushButton>(window, u"输入密码预览按钮")->isEnabled());

    // A wrong password: said, and nothing changes.
    const QString welcome = controls().editor->toPlainText();
    // The wrong password is queued before the click. The click produces two records: the password
    // prompt, then the message that the password failed.
    ctx.prompter().script(QStringLiteral("猜的"));
    click(window, u"输入密码预览按钮");
    ASSERT_EQ(ctx.prompter().records().size(), 2u);
    EXPECT_EQ(ctx.prompter().records()[0].kind, ScriptedPrompter::Kind::Password);
    EXPECT_EQ(ctx.prompter().last().text,
              QStringLiteral("这个密码解不开备份“私密日记.qmf”。\r\n预览和编辑框都没有改动，可以换一个密码再试。"));
    EXPECT_TRUE(preview(window).isEmpty());
    EXPECT_EQ(controls().editor->toPlainText(), welcome);
    // A failed try leaves no password in the session and does not enter writing mode.
    EXPECT_TRUE(run.app->session().password().isEmpty());
    EXPECT_FALSE(run.app->session().isWriting());

    // The window closed: nothing either.
    ctx.prompter().script(ScriptedPrompter::Cancelled{});
    click(window, u"恢复到编辑器按钮");
    EXPECT_TRUE(preview(window).isEmpty());
    EXPECT_FALSE(run.app->session().isWriting());

    ctx.prompter().script(QStringLiteral("暗号"));
    click(window, u"输入密码预览按钮");
    EXPECT_EQ(preview(window), kSecret);
    // Once the preview shows the text, asking for a password again is disabled.
    EXPECT_FALSE(control<QPushButton>(window, u"输入密码预览按钮")->isEnabled());
    EXPECT_TRUE(run.app->session().password().isEmpty());  // looking is not writing

    click(window, u"恢复到编辑器按钮");
    EXPECT_EQ(controls().editor->toPlainText(), kSecret);
    EXPECT_EQ(run.app->session().title(), QStringLiteral("私密日记"));
    // The session keeps the password as GBK bytes, and only from the restore onward; previewing
    // alone left it empty.
    EXPECT_EQ(run.app->session().password(), GbkCodec::encode(QStringLiteral("暗号")));
    EXPECT_TRUE(run.app->session().openedFormat().encrypted);
    // Its backup is ciphered as it was: no plain copy of the text appears.
    typeText(controls().editor, QStringLiteral("续"));
    run.app->backupController().flush();
    // The restored document keeps its encryption: its next backup is the .qmf again, readable with
    // the same key, and no .txt appears.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("私密日记.txt"))));
    const QByteArray stored = readPlainFile(QDir(folder()).filePath(QStringLiteral("私密日记.qmf")));
    EXPECT_EQ(DocumentCodec::decodeEncrypted(stored, documentKey(GbkCodec::encode(QStringLiteral("暗号")))).text,
              controls().editor->toPlainText());
}

TEST_F(BackupWindowTest, ASealedBackupOpensWithItsPasswordAndItsBackupStaysSealed)
{
    const QString text = QStringLiteral("封存的稿子\n只有知道钥匙的人能读。");
    // The sealing key is derived from the UTF-8 bytes of the password.
    const std::shared_ptr<const SealingKey> key = SealingKey::deriveForNewFile(QStringLiteral("钥匙").toUtf8());
    ASSERT_TRUE(key);
    // The text is encoded for the sealed format first and then sealed with the key, which gives
    // the bytes a .pmseal backup holds.
    putBackup(QStringLiteral("封存.pmseal"), sealBytes(DocumentCodec::encodeText(text, DocumentFormat::sealedDocument()), *key),
              at(12, 23, 0));
    BackupWindow *window = openBackups();
    ASSERT_EQ(titlesIn(window).value(0), QStringLiteral("封存"));
    // The row names the sealed kind of document, distinct from the plain encrypted kind.
    EXPECT_TRUE(rowsIn(window).first().contains(QStringLiteral("强加密文档")));
    EXPECT_TRUE(preview(window).isEmpty());

    // A wrong password is said and asked again; closing the window leaves everything as it was.
    ctx.prompter().script(QStringLiteral("错的"));
    // Two answers for one click: the wrong password, then a closed second prompt. That makes three
    // records: prompt, wrong-password-or-damaged message, prompt again.
    ctx.prompter().script(ScriptedPrompter::Cancelled{});
    click(window, u"输入密码预览按钮");
    ASSERT_EQ(ctx.prompter().records().size(), 3u);
    EXPECT_TRUE(ctx.prompter().records()[1].text.contains(DocumentMessages::kWrongPasswordOrDamaged));
    EXPECT_TRUE(preview(window).isEmpty());
    EXPECT_FALSE(run.app->session().isWriting());

    // "恢复到编辑器" asks the password itself.
    ctx.prompter().script(QStringLiteral("钥匙"));
    click(window, u"恢复到编辑器按钮");
    EXPECT_EQ(controls().editor->toPlainText(), text);
    EXPECT_EQ(run.app->session().title(), QStringLiteral("封存"));
    EXPECT_TRUE(run.app->session().openedFormat().sealed);
    typeText(controls().editor, QStringLiteral("续"));
    run.app->backupController().flush();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("封存.txt"))));
    // Unsealing takes the password directly. On success the variant holds the decrypted bytes,
    // which are then decoded as sealed text.
    const auto unsealed = unsealBytesWithPassword(readPlainFile(QDir(folder()).filePath(QStringLiteral("封存.pmseal"))),
                                                  QStringLiteral("钥匙").toUtf8());
    ASSERT_TRUE(std::holds_alternative<QByteArray>(unsealed));
    EXPECT_EQ(DocumentCodec::decodeSealedText(std::get<QByteArray>(unsealed)).text, controls().editor->toPlainText());
}

TEST_F(BackupWindowTest, OpensTheFolderOnTheDesktopAndSaysSoWhenItCannot)
{
    BackupWindow *window = openBackups();
    // Nothing was put, yet the path handed to the desktop is the backup folder, and it exists as a
    // directory afterwards.
    click(window, u"打开备份文件夹按钮");
    ASSERT_EQ(ctx.urls().opened.size(), 1);
    EXPECT_EQ(ctx.urls().opened.first().toLocalFile(), folder());
    EXPECT_TRUE(QFileInfo(folder()).isDir());

    // The fake URL opener now reports failure. The window has to say so in its note, naming the
    // folder in native separators.
    ctx.urls().opens = false;
    click(window, u"打开备份文件夹按钮");
    EXPECT_EQ(note(window), QStringLiteral("没能打开备份文件夹：这里没有能显示文件夹的程序。备份在“%1”。")
                                .arg(QDir::toNativeSeparators(folder())));
    EXPECT_TRUE(control<QLabel>(window, u"备份提示")->isVisible());
}
