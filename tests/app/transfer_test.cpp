#include "app/app_harness.h"
#include "app/start_menu.h"
#include "core/gbk_codec.h"
#include "settings/setting_keys.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"
#include "transfer/exchange_file.h"
#include "transfer/transfer_controller.h"
#include "transfer/transfer_window.h"
#include "transfer/transfer_windows.h"

#include <QAction>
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
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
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
    QTest::mouseClick(senderWindow->sendButton, Qt::LeftButton);
    EXPECT_EQ(senderWindow->hint(), TransferController::kConnected);
    EXPECT_EQ(senderWindow->pollPeriod(), 500);
    EXPECT_TRUE(QFile::exists(exchangePath));

    // The receiver's timer leaves the window closed while its editor is locked ...
    MainWindow &b = receiver.window();
    tick(ui(b).writingTimer);
    EXPECT_EQ(receiver.app->transferWindows().window(), nullptr);
    // ... and opens it within a second of writing.
    beginWriting(b, QStringLiteral("收件"));
    typeText(ui(b).editor, QStringLiteral("前后"));
    QTextCursor selection = ui(b).editor->textCursor();
    selection.setPosition(ui(b).editor->toPlainText().size() - 1);
    selection.setPosition(ui(b).editor->toPlainText().size(), QTextCursor::KeepAnchor);
    ui(b).editor->setTextCursor(selection);
    tick(ui(b).writingTimer);
    TransferWindow *receiverWindow = receiver.app->transferWindows().window();
    ASSERT_NE(receiverWindow, nullptr);
    EXPECT_TRUE(receiverWindow->isVisible());

    // The sender's poll sees the text still there.
    tick(senderWindow->pollTimer);
    EXPECT_EQ(senderWindow->hint(), TransferController::kConnected);

    QTest::mouseClick(receiverWindow->receiveButton, Qt::LeftButton);
    EXPECT_EQ(receiverWindow->hint(), u"完成！");
    // In at the selection's start; the selected text stays after it.
    EXPECT_EQ(ui(b).editor->toPlainText(), QStringLiteral("收件\n前第一章\n雨停了。后"));
    EXPECT_FALSE(QFile::exists(exchangePath));

    tick(senderWindow->pollTimer);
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
    QTest::mouseClick(window->sendButton, Qt::LeftButton);
    EXPECT_EQ(window->hint(), u"编辑器可能处于不可用的状态");
    QTest::mouseClick(window->receiveButton, Qt::LeftButton);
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
    QTest::mouseClick(run.app->transferWindows().window()->sendButton, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(exchangePath));
    run.app->terminate();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.app->transferWindows().window(), nullptr);
    EXPECT_FALSE(QFile::exists(exchangePath));
}
