#include "documents/writing_session.h"
#include "settings/settings.h"
#include "support/fake_views.h"
#include "support/test_context.h"
#include "transfer/exchange_file.h"
#include "transfer/transfer_controller.h"
#include "transfer/transfer_window.h"
#include "transfer/transfer_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/widget_lookup.h"

#include <gtest/gtest.h>

namespace {

class TransferWindowsTest : public ::testing::Test {
protected:
    TestContext ctx;
    const QString exchangePath = ctx.programFile(QStringLiteral("p穿越.txt"));
    WritingSession session;
    FakeWritingView editor;
    TransferWindows windows{Settings(ctx.context().paths), ctx.clock(), session, editor, exchangePath};
};

}  // namespace

TEST_F(TransferWindowsTest, TheWindowShowsEveryControlWithItsText)
{
    TransferWindow *window = windows.openTransferWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(window->windowTitle(), u"P穿越 v1.2");
    EXPECT_EQ(window->size(), QSize(380, 243));
    auto *hint = control<QLabel>(window, u"提示");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), u"Penmoor支持文本穿越功能。您可以使用支持P穿越功能的软件将本软件中的文本内容共享到其它软件中\n"
                            u"P穿越可能造成文本内容泄漏，请认真阅读许可协议\n"
                            u"*部分软件不支持P穿越，您可以将文本穿越到剪贴板再进行粘贴");
    auto *sendGroup = control<QGroupBox>(window, u"我要发送");
    auto *receiveGroup = control<QGroupBox>(window, u"我要接收");
    ASSERT_TRUE(sendGroup && receiveGroup);
    EXPECT_EQ(sendGroup->title(), u"我要发送");
    EXPECT_EQ(receiveGroup->title(), u"我要接收");
    const std::pair<QGroupBox *, const char16_t *> buttons[] = {
        {sendGroup, u"跨软件发送"}, {sendGroup, u"穿越到剪贴板"}, {receiveGroup, u"跨软件接收"}};
    for (const auto &[group, caption] : buttons) {
        auto *button = control<QPushButton>(group, caption);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf16(caption));
    }
    auto *timer = control<QTimer>(window, u"时钟1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(TransferWindowsTest, OneWindowAtATimeRestoredWhenMinimised)
{
    TransferWindow *first = windows.openTransferWindow();
    first->showHint(QStringLiteral("kept"));
    first->showMinimized();
    ASSERT_TRUE(first->isMinimized());
    EXPECT_EQ(windows.openTransferWindow(), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(first->hint(), u"kept");

    // The timer leaves an open window as the writer left it.
    first->showMinimized();
    EXPECT_EQ(windows.openUnlessOpen(), first);
    EXPECT_TRUE(first->isMinimized());

    windows.closeWindow();
    EXPECT_EQ(windows.window(), nullptr);
    TransferWindow *second = windows.openUnlessOpen();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->hint(), TransferWindow::introduction());
}

TEST_F(TransferWindowsTest, SendingStartsThePollAndClosingWithdrawsTheText)
{
    TransferWindow *window = windows.openTransferWindow();
    session.setMode(SessionMode::Writing);
    editor.text = QStringLiteral("窗口里的文本");
    click(window, u"跨软件发送");
    EXPECT_EQ(window->hint(), TransferController::kConnected);
    EXPECT_TRUE(control<QTimer>(window, u"时钟1")->isActive());
    EXPECT_EQ(control<QTimer>(window, u"时钟1")->interval(), 500);
    EXPECT_TRUE(QFile::exists(exchangePath));

    click(window, u"穿越到剪贴板");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"窗口里的文本");

    // Closed by the writer: the waiting text goes with it.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.window(), nullptr);
    EXPECT_FALSE(QFile::exists(exchangePath));
}

// The end of the program, or the writer closing a window that opened by itself: a text that
// another program left waits on for its receiver, the one this window sent is withdrawn.
TEST_F(TransferWindowsTest, ClosingLeavesAnotherProgramsTextAndWithdrawsItsOwn)
{
    enum class Ending { WriterCloses, ProgramEnds };
    const struct {
        const char *name;
        bool sendsOwnText;
        Ending ending;
        QByteArray left;  // empty: nothing left waiting
    } cases[] = {
        {"another program's text, window closed", false, Ending::WriterCloses, "waiting"},
        {"another program's text, program ends", false, Ending::ProgramEnds, "waiting"},
        {"own text, window closed", true, Ending::WriterCloses, {}},
        {"own text, program ends", true, Ending::ProgramEnds, {}},
    };
    session.setMode(SessionMode::Writing);
    editor.text = QStringLiteral("own");
    for (const auto &c : cases) {
        QFile::remove(exchangePath);
        ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray("waiting")).ok());
        {
            TransferWindows other(Settings(ctx.context().paths), ctx.clock(), session, editor, exchangePath);
            TransferWindow *window = other.openUnlessOpen();
            ASSERT_NE(window, nullptr) << c.name;
            if (c.sendsOwnText)
                click(window, u"跨软件发送");
            if (c.ending == Ending::WriterCloses) {
                window->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(other.window(), nullptr) << c.name;
            }
        }
        QFile file(exchangePath);
        if (c.left.isEmpty()) {
            EXPECT_FALSE(file.exists()) << c.name;
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
            EXPECT_EQ(file.readAll(), c.left) << c.name;
        }
    }
}

// A waiting text opens the window while the writer types: it comes up beside the editor without
// the keyboard, and no key the writer meant for the editor presses any of its buttons.
TEST_F(TransferWindowsTest, TheWindowAWaitingTextOpensTakesNoKeys)
{
    session.setMode(SessionMode::Writing);
    editor.text = QStringLiteral("整部手稿");
    ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray("other program")).ok());

    TransferWindow *window = windows.openUnlessOpen();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    for (const char16_t *caption : {u"跨软件发送", u"穿越到剪贴板", u"跨软件接收"}) {
        auto *button = control<QPushButton>(window, caption);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << QString::fromUtf16(caption).toStdString();
        EXPECT_FALSE(button->autoDefault()) << QString::fromUtf16(caption).toStdString();
        EXPECT_FALSE(button->isDefault()) << QString::fromUtf16(caption).toStdString();
    }
    // Even when the keys land on the window itself, nothing is sent, taken or copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard before"));
    QApplication::setActiveWindow(window);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space}) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, key);
    }
    for (QPushButton *button : window->findChildren<QPushButton *>())
        EXPECT_FALSE(button->hasFocus()) << button->objectName().toStdString();
    QFile waiting(exchangePath);
    ASSERT_TRUE(waiting.open(QIODevice::ReadOnly));
    EXPECT_EQ(waiting.readAll(), QByteArray("other program"));
    EXPECT_EQ(window->hint(), TransferWindow::introduction());
    EXPECT_EQ(window->pollPeriod(), 0);
    EXPECT_EQ(editor.text, QStringLiteral("整部手稿"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"clipboard before");

    // The timer's next ticks leave it as it is; the writer's own request brings it forward.
    EXPECT_EQ(windows.openUnlessOpen(), window);
    EXPECT_EQ(windows.openTransferWindow(), window);
    EXPECT_FALSE(window->testAttribute(Qt::WA_ShowWithoutActivating));
}
