#include "app/app_harness.h"
#include "app/start_menu.h"
#include "core/gbk_codec.h"
#include "documents/backup_controller.h"
#include "settings/setting_keys.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"
#include "transfer/exchange_file.h"
#include "transfer/transfer_controller.h"
#include "transfer/transfer_window.h"
#include "transfer/transfer_windows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The transfer as two running programs use it: each with its own folders, both meeting at one
// exchange file in a temporary folder.

namespace {

void beginWriting(MainWindow &w, const QString &title)
{
    ui(w).titleField->setText(title);
    QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
    ui(w).editor->moveCursor(QTextCursor::End);
}

// One tick of a stepped timer, as the event loop would deliver it.
void tick(QTimer *timer)
{
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

QPushButton *button(TransferWindow *window, const QString &name)
{
    return window->findChild<QPushButton *>(name);
}

QTimer *pollTimerOf(TransferWindow *window)
{
    return window->findChild<QTimer *>(QStringLiteral("时钟1"));
}

}  // namespace

TEST(TransferInTheProgram, TwoProgramsHandATextOverAndTheSenderIsToldAndMarked)
{
    TestContext senderCtx;
    TestContext receiverCtx;
    const QString exchangePath = senderCtx.context().paths.exchangeFile;
    receiverCtx.context().paths.exchangeFile = exchangePath;
    AppHarness sender(senderCtx);
    AppHarness receiver(receiverCtx);
    sender.start();
    receiver.start();

    MainWindow &a = sender.window();
    beginWriting(a, QStringLiteral("第一章"));
    typeText(ui(a).editor, QStringLiteral("雨停了。"));
    menuItem(a, QStringLiteral("P穿越"))->trigger();
    TransferWindow *senderWindow = sender.app->transferWindows().window();
    ASSERT_NE(senderWindow, nullptr);
    QTest::mouseClick(button(senderWindow, QStringLiteral("跨软件发送")), Qt::LeftButton);
    EXPECT_EQ(senderWindow->hint(), TransferController::kConnected);
    EXPECT_EQ(senderWindow->pollPeriod(), 500);
    EXPECT_TRUE(QFile::exists(exchangePath));

    // The receiver's timer leaves the window closed while its editor is locked ...
    MainWindow &b = receiver.window();
    tick(ui(b).writingTimer);
    EXPECT_EQ(receiver.app->transferWindows().window(), nullptr);
    // ... and opens it within two seconds of writing.
    beginWriting(b, QStringLiteral("收件"));
    typeText(ui(b).editor, QStringLiteral("前后"));
    QTextCursor selection = ui(b).editor->textCursor();
    selection.setPosition(ui(b).editor->toPlainText().size() - 1);
    selection.setPosition(ui(b).editor->toPlainText().size(), QTextCursor::KeepAnchor);
    ui(b).editor->setTextCursor(selection);
    // The text is waiting once it has stood still from one tick to the next.
    tick(ui(b).writingTimer);
    tick(ui(b).writingTimer);
    TransferWindow *receiverWindow = receiver.app->transferWindows().window();
    ASSERT_NE(receiverWindow, nullptr);
    EXPECT_TRUE(receiverWindow->isVisible());

    // The sender's poll sees the text still there.
    tick(pollTimerOf(senderWindow));
    EXPECT_EQ(senderWindow->hint(), TransferController::kConnected);

    QTest::mouseClick(button(receiverWindow, QStringLiteral("跨软件接收")), Qt::LeftButton);
    EXPECT_EQ(receiverWindow->hint(), u"完成！");
    // In at the selection's start; the selected text stays after it.
    EXPECT_EQ(ui(b).editor->toPlainText(), QStringLiteral("收件\n前第一章\n雨停了。后"));
    EXPECT_FALSE(QFile::exists(exchangePath));

    tick(pollTimerOf(senderWindow));
    EXPECT_EQ(senderWindow->hint(), u"恭喜您，传输完成！");
    EXPECT_EQ(senderWindow->pollPeriod(), 0);
    EXPECT_TRUE(sender.app->settings().readFlag(SettingSection::software, SettingKey::transferDone));
    EXPECT_FALSE(receiver.app->settings().readFlag(SettingSection::software, SettingKey::transferDone));
    EXPECT_TRUE(senderCtx.prompter().records().empty());
}

TEST(TransferInTheProgram, ATextReceivedWhileIdleIsWrittenOnUnderTheReceivedTitle)
{
    TestContext ctx(fixedDateTime(2015, 10, 7, 9, 5, 3));
    const QString exchangePath = ctx.context().paths.exchangeFile;
    ASSERT_TRUE(ExchangeFile(exchangePath).write(GbkCodec::encode(u"别处来的\r\n一段话")).ok());
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    // Locked editor: the timer does not open the window.
    tick(ui(w).writingTimer);
    EXPECT_EQ(run.app->transferWindows().window(), nullptr);

    QTest::mouseClick(settingsControls(w).transferButton, Qt::LeftButton);
    TransferWindow *window = run.app->transferWindows().window();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(button(window, QStringLiteral("跨软件发送")), Qt::LeftButton);
    EXPECT_EQ(window->hint(), u"编辑器可能处于不可用的状态");
    QTest::mouseClick(button(window, QStringLiteral("跨软件接收")), Qt::LeftButton);
    EXPECT_EQ(window->hint(), u"完成！");
    EXPECT_EQ(ui(w).titleField->text(), u"P穿越文档  产生于：2015年10月7日9时5分3秒    by：Penmoor");
    EXPECT_EQ(ui(w).editor->toPlainText(), u"别处来的\n一段话");
    // Writing goes on with the received text rather than replacing it with a title line.
    EXPECT_TRUE(run.app->session().isWriting());
    EXPECT_EQ(run.app->session().title(), ui(w).titleField->text());
    EXPECT_EQ(ui(w).startButton->text(), u"立刻保存");
    EXPECT_FALSE(QFile::exists(exchangePath));

    // Asked again from the menu, the same window comes forward.
    menuItem(w, QStringLiteral("P穿越"))->trigger();
    EXPECT_EQ(run.app->transferWindows().window(), window);
}

TEST(TransferInTheProgram, TheEndOfTheProgramWithdrawsTheTextItSent)
{
    TestContext ctx;
    const QString exchangePath = ctx.context().paths.exchangeFile;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    beginWriting(w, QStringLiteral("撤回"));
    menuItem(w, QStringLiteral("P穿越"))->trigger();
    QTest::mouseClick(button(run.app->transferWindows().window(), QStringLiteral("跨软件发送")), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(exchangePath));
    run.app->terminate();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.app->transferWindows().window(), nullptr);
    EXPECT_FALSE(QFile::exists(exchangePath));
}

namespace {

// The files of the backup folder, hidden ones included.
QStringList backupFiles(const TestContext &ctx)
{
    return QDir(ctx.programFile(QStringLiteral("备份")))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Takes a waiting text through the window's "跨软件接收", the editor locked.
void receiveIdle(AppHarness &run, TestContext &ctx, const QString &text)
{
    ASSERT_TRUE(ExchangeFile(ctx.context().paths.exchangeFile).write(GbkCodec::encode(text)).ok());
    QTest::mouseClick(settingsControls(run.window()).transferButton, Qt::LeftButton);
    TransferWindow *window = run.app->transferWindows().window();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(button(window, QStringLiteral("跨软件接收")), Qt::LeftButton);
    ASSERT_EQ(window->hint(), TransferController::kReceived);
}

void clearEditing(AppHarness &run, TestContext &ctx)
{
    ctx.prompter().script(PromptAnswer::Ok);
    ctx.prompter().script(PromptAnswer::Ok);
    menuItem(run.window(), QStringLiteral("清空正在编辑"))->trigger();
    ASSERT_FALSE(run.app->session().isWriting());
}

}  // namespace

// A text received while the editor is locked is backed up under its received title from the first
// write, before any edit, whatever came before it; no backup is ever named by an empty title.
TEST(TransferInTheProgram, ATextReceivedWhileIdleIsBackedUpUnderItsTitleAtOnce)
{
    const QString firstTitle = QStringLiteral("P穿越文档  产生于：2015年10月7日9时5分3秒    by：Penmoor.txt");
    const QString laterTitle = QStringLiteral("P穿越文档  产生于：2015年10月7日9时6分3秒    by：Penmoor.txt");
    enum class Before { FreshStart, AClearedSession, AnotherReceive };
    const struct {
        const char *name;
        Before before;
        QStringList files;  // the backup folder afterwards
    } cases[] = {
        {"at start-up", Before::FreshStart, {firstTitle}},
        {"after a cleared session", Before::AClearedSession, {firstTitle, QStringLiteral("旧稿.txt")}},
        {"after an earlier receive", Before::AnotherReceive, {firstTitle, laterTitle}},
    };
    for (const auto &c : cases) {
        TestContext ctx(fixedDateTime(2015, 10, 7, 9, 5, 3));
        AppHarness run(ctx);
        run.start();
        MainWindow &w = run.window();
        QString expectedName = firstTitle;
        if (c.before == Before::AClearedSession) {
            beginWriting(w, QStringLiteral("旧稿"));
            typeText(ui(w).editor, QStringLiteral("旧的内容"));
            clearEditing(run, ctx);
        } else if (c.before == Before::AnotherReceive) {
            receiveIdle(run, ctx, QStringLiteral("第一段"));
            clearEditing(run, ctx);
            ctx.clock().set(fixedDateTime(2015, 10, 7, 9, 6, 3));
            expectedName = laterTitle;
        }
        receiveIdle(run, ctx, QStringLiteral("收到的\r\n文字"));
        ASSERT_TRUE(run.app->session().isWriting()) << c.name;
        run.app->backupController().flush();
        EXPECT_EQ(backupFiles(ctx), c.files) << c.name;
        QFile backup(ctx.programFile(QStringLiteral("备份/") + expectedName));
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(backup.readAll(), GbkCodec::encode(u"收到的\r\n文字")) << c.name;
    }
}

// While the writer types, a text another program left opens the window beside the editor: the
// keys go on reaching the editor, the waiting text stays for its receiver, and closing the
// window (Alt+F4) leaves it waiting.
TEST(TransferInTheProgram, AWaitingTextOpensTheWindowWithoutTakingTheWritersKeys)
{
    TestContext ctx;
    const QString exchangePath = ctx.context().paths.exchangeFile;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    beginWriting(w, QStringLiteral("正写着"));
    ui(w).editor->setFocus();
    const QByteArray theirs = GbkCodec::encode(u"别的程序留下的");
    ASSERT_TRUE(ExchangeFile(exchangePath).write(theirs).ok());

    for (int second = 0; second < 3; ++second) {
        tick(ui(w).writingTimer);
        // The keys go where the keyboard is.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << second;
        QTest::keyClicks(focused, QStringLiteral("ab "));
        QTest::keyClick(focused, Qt::Key_Return);
    }
    TransferWindow *window = run.app->transferWindows().window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &w);
    EXPECT_EQ(QApplication::focusWidget(), ui(w).editor);
    EXPECT_EQ(ui(w).editor->toPlainText(), QStringLiteral("正写着\nab \nab \nab \n"));
    EXPECT_EQ(window->hint(), TransferWindow::introduction());
    QFile waiting(exchangePath);
    ASSERT_TRUE(waiting.open(QIODevice::ReadOnly));
    EXPECT_EQ(waiting.readAll(), theirs);
    waiting.close();

    // The backup has every key typed after the window appeared.
    run.app->backupController().flush();
    QFile backup(ctx.programFile(QStringLiteral("备份/正写着.txt")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("\xd5\xfd\xd0\xb4\xd7\xc5\r\nab \r\nab \r\nab \r\n"));

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(run.app->transferWindows().window(), nullptr);
    ASSERT_TRUE(waiting.open(QIODevice::ReadOnly));
    EXPECT_EQ(waiting.readAll(), theirs);
    waiting.close();
    run.app->terminate();
    EXPECT_TRUE(QFile::exists(exchangePath));
}
