/*
 * Runs two TransferControllers, a sender and a receiver, against one exchange file so a send, a
 * poll and a receive can be followed across both windows. Each Side bundles settings, a session, a
 * fake editor and a fake transfer view with its controller, whose pause callback is recorded
 * instead of waited out. Sending works only in writing mode. The sender then polls until the file
 * is gone, and a closing window withdraws only the file it wrote, as it wrote it. The last tests
 * cover the received-document title and WaitingTextWatch.
 */
#include "core/gbk_codec.h"
#include "documents/document_file.h"
#include "documents/writing_session.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/fake_views.h"
#include "support/test_context.h"
#include "transfer/exchange_file.h"
#include "transfer/fake_transfer_view.h"
#include "transfer/received_title.h"
#include "transfer/transfer_controller.h"
#include "transfer/transfer_view.h"
#include "transfer/waiting_text_watch.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One program's side: its session, editor, transfer window and controller.
struct Side {
    // controller is declared last, so settings, session, editor and view are built before it is
    // constructed from them; moving it up would hand it members not yet constructed.
    Side(TestContext &ctx, const QString &exchangePath)
        : settings(ctx.context().paths)
        , controller(settings, ctx.clock(), session, editor, view, exchangePath, [this](std::chrono::milliseconds time) {
            // Records each wait and lets a test act as another program during it; no real time
            // passes.
            pauses.push_back(time);
            if (duringPause)
                duringPause();
        })
    {
    }
    // The flag that marks the newcomer task done; per the tests, only a sender whose text was
    // taken sets it.
    bool newcomerMarked() const { return settings.readFlag(SettingSection::software, SettingKey::transferDone); }

    Settings settings;
    WritingSession session;
    FakeWritingView editor;
    FakeTransferView view;
    std::vector<std::chrono::milliseconds> pauses;  // every wait for the waiting file to stand still
    std::function<void()> duringPause;              // what another program does meanwhile
    TransferController controller;
};

// A missing file reads as a marker, not as empty bytes, so an expected empty text cannot pass when
// no file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class TransferControllerTest : public ::testing::Test {
protected:
    TestContext ctx;
    const QString exchangePath = ctx.programFile(QStringLiteral("p穿越.txt"));
    // Both sides share the context and the exchange path, as two programs on one machine would.
    Side sender{ctx, exchangePath};
    Side receiver{ctx, exchangePath};
};

}  // namespace

TEST_F(TransferControllerTest, ASentTextIsInsertedAtTheReceiversSelectionAndTheSenderHearsOfIt)
{
    sender.session.setMode(SessionMode::Writing);
    sender.editor.text = QStringLiteral("第一章\n春天来了。");
    // Sending writes the editor's text as GBK with CR LF and starts polling at a 500 ms period.
    sender.controller.sendToExchangeFile();
    EXPECT_EQ(sender.view.hintText, TransferController::kConnected);
    EXPECT_EQ(sender.view.period, 500);
    EXPECT_EQ(readFile(exchangePath), GbkCodec::encode(u"第一章\r\n春天来了。"));

    // Nothing has been taken yet: the sender waits.
    sender.controller.pollExchangeFile();
    // While the file still waits, a poll changes nothing and the newcomer mark stays unset.
    EXPECT_EQ(sender.view.hintText, TransferController::kConnected);
    EXPECT_EQ(sender.view.period, 500);
    EXPECT_FALSE(sender.newcomerMarked());

    receiver.session.setMode(SessionMode::Writing);
    receiver.editor.text = QStringLiteral("前言后记");
    receiver.editor.selectionStart = 2;
    // selectionStart 2 puts the text after the first two characters and before the last two.
    receiver.controller.receiveFromExchangeFile();
    EXPECT_EQ(receiver.editor.text, QStringLiteral("前言第一章\n春天来了。后记"));
    EXPECT_EQ(receiver.view.hintText, TransferController::kReceived);
    EXPECT_FALSE(QFile::exists(exchangePath));
    // Only the sender marks the newcomer task.
    EXPECT_FALSE(receiver.newcomerMarked());

    // The file is gone, so the poll reports completion, stops polling with period 0 and marks the
    // newcomer task.
    sender.controller.pollExchangeFile();
    EXPECT_EQ(sender.view.hintText, TransferController::kCompleted);
    EXPECT_EQ(sender.view.period, 0);
    EXPECT_TRUE(sender.newcomerMarked());
}

TEST_F(TransferControllerTest, TheReceivedTextGoesInAtTheSelectionsStart)
{
    receiver.session.setMode(SessionMode::Writing);
    const struct {
        int selectionStart;
        QString result;
    } cases[] = {{0, QStringLiteral("新甲乙丙")}, {1, QStringLiteral("甲新乙丙")}, {3, QStringLiteral("甲乙丙新")}};
    // Worked positions in a three-character text: 0 inserts before all of them, 1 after the first,
    // 3 after the last; the file is written again each time because a receive deletes it.
    for (const auto &c : cases) {
        ASSERT_TRUE(ExchangeFile(exchangePath).write(GbkCodec::encode(u"新")).ok());
        receiver.editor.text = QStringLiteral("甲乙丙");
        receiver.editor.selectionStart = c.selectionStart;
        receiver.controller.receiveFromExchangeFile();
        EXPECT_EQ(receiver.editor.text, c.result) << c.selectionStart;
    }
}

TEST_F(TransferControllerTest, OutsideWritingTheTextArrivesUnderAReceivedTitleAndWritingBegins)
{
    // A fixed clock makes the title's time known; its numbers appear without leading zeros.
    ctx.clock().set(fixedDateTime(2015, 10, 7, 9, 5, 3));
    ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray("abc\r\n\xD6\xD0")).ok());
    receiver.editor.text = QStringLiteral("欢迎");
    int began = 0;
    // Counts the receivedOutsideWriting signal, which must fire exactly once for the one receive.
    QObject::connect(&receiver.controller, &TransferController::receivedOutsideWriting, [&began] { ++began; });
    // The text arrives under the received title: the session has it before the editor's text
    // changes, so the backup due for that change is named after it.
    QString sessionTitleAtArrival = QStringLiteral("<no change>");
    // Runs when the editor's text changes and captures the session title at that moment, showing
    // which of the two steps came first.
    receiver.editor.onTextChanged = [&] { sessionTitleAtArrival = receiver.session.title(); };
    receiver.controller.receiveFromExchangeFile();
    EXPECT_EQ(receiver.editor.titleText, QStringLiteral("P穿越文档  产生于：2015年10月7日9时5分3秒    by：Penmoor"));
    EXPECT_EQ(sessionTitleAtArrival, receiver.editor.titleText);
    // With the editor's line break.
    EXPECT_EQ(receiver.editor.text, QStringLiteral("abc\n中"));
    EXPECT_EQ(receiver.view.hintText, TransferController::kReceived);
    EXPECT_EQ(began, 1);
    EXPECT_FALSE(QFile::exists(exchangePath));
}

TEST_F(TransferControllerTest, AnEmptyTextIsReceivedAsNothing)
{
    sender.session.setMode(SessionMode::Writing);
    sender.controller.sendToExchangeFile();
    // readFile returns empty bytes, not its marker, so the empty file does exist.
    EXPECT_EQ(readFile(exchangePath), QByteArray());

    receiver.session.setMode(SessionMode::Writing);
    receiver.editor.text = QStringLiteral("原文");
    // An empty text adds nothing, yet the receive still reports success.
    receiver.controller.receiveFromExchangeFile();
    EXPECT_EQ(receiver.editor.text, QStringLiteral("原文"));
    EXPECT_EQ(receiver.view.hintText, TransferController::kReceived);
}

TEST_F(TransferControllerTest, NothingIsSentOutsideWritingAndNothingReceivedWhenNothingWaits)
{
    // The sender's mode is never set here; the send is refused with kNotWriting, no file is
    // written and no polling starts.
    sender.editor.text = QStringLiteral("锁着的文本");
    sender.controller.sendToExchangeFile();
    EXPECT_EQ(sender.view.hintText, TransferController::kNotWriting);
    EXPECT_EQ(sender.view.period, 0);
    EXPECT_FALSE(QFile::exists(exchangePath));
    sender.controller.sendToClipboard();
    EXPECT_FALSE(sender.view.clipboard.has_value());

    // With nothing at the path the mode makes no difference: both report kNothingWaiting and leave
    // text and title alone.
    for (const SessionMode mode : {SessionMode::Idle, SessionMode::Writing}) {
        receiver.session.setMode(mode);
        receiver.editor.text = QStringLiteral("不变");
        receiver.editor.titleText = QStringLiteral("标题");
        receiver.controller.receiveFromExchangeFile();
        EXPECT_EQ(receiver.view.hintText, TransferController::kNothingWaiting);
        EXPECT_EQ(receiver.editor.text, QStringLiteral("不变"));
        EXPECT_EQ(receiver.editor.titleText, QStringLiteral("标题"));
    }
}

TEST_F(TransferControllerTest, TheClipboardGetsTheEditorsTextWhileWriting)
{
    // Diary mode is enough for the clipboard, and copying leaves the hint as it was.
    sender.session.setMode(SessionMode::Diary);
    sender.editor.text = QStringLiteral("日记\n今天");
    sender.controller.sendToClipboard();
    EXPECT_EQ(sender.view.clipboard, QStringLiteral("日记\n今天"));
    EXPECT_EQ(sender.view.hintText, QStringLiteral("intro"));
}

TEST_F(TransferControllerTest, ClosingWithdrawsOnlyTheTextThisWindowSentAndNobodyTook)
{
    sender.session.setMode(SessionMode::Writing);
    sender.editor.text = QStringLiteral("撤回");
    sender.controller.sendToExchangeFile();
    const QByteArray sent = readFile(exchangePath);
    // A window that did not send it leaves it for its receiver, and the sender goes on waiting.
    receiver.controller.discardExchangeFile();
    EXPECT_EQ(readFile(exchangePath), sent);
    sender.controller.pollExchangeFile();
    EXPECT_EQ(sender.view.hintText, TransferController::kConnected);
    // The sender's own window withdraws it.
    sender.controller.discardExchangeFile();
    EXPECT_FALSE(QFile::exists(exchangePath));
}

// What stands in the exchange file when the sender's window closes decides whether it goes: only
// the file the window wrote, still as it wrote it.
TEST_F(TransferControllerTest, ATextThatReplacedTheSentOneWaitsOnWhenTheSenderCloses)
{
    // Truncating keeps the same file at the path while changing its bytes, so only its contents
    // tell that it is no longer what was sent.
    const auto writeInPlace = [this](const QByteArray &bytes) {
        // Another program's way of sending: truncating the file and writing into it.
        QFile file(exchangePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const struct {
        const char *name;
        std::function<void()> afterSending;
        std::optional<QByteArray> left;  // the exchange file after the close; nothing: removed
    } cases[] = {
        {"untaken", [] {}, std::nullopt},
        {"replaced by another program",
         [this] { ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray("other")).ok()); }, QByteArray("other")},
        {"taken, then another program's text sent",
         [this] {
             receiver.controller.receiveFromExchangeFile();
             ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray("next")).ok());
         },
         QByteArray("next")},
        {"rewritten in place by another program", [&] { writeInPlace(QByteArray("theirs")); }, QByteArray("theirs")},
        {"taken, nothing waiting", [this] { receiver.controller.receiveFromExchangeFile(); }, std::nullopt},
    };
    for (const auto &c : cases) {
        // Starting with no file makes each case's send the one that creates it.
        QFile::remove(exchangePath);
        // A new Side per case, so the closing window's only record is the send it made in this
        // case.
        Side closing(ctx, exchangePath);
        closing.session.setMode(SessionMode::Writing);
        closing.editor.text = QStringLiteral("mine");
        closing.controller.sendToExchangeFile();
        ASSERT_EQ(readFile(exchangePath), QByteArray("mine")) << c.name;
        c.afterSending();
        // Only the untaken file and the case where nothing replaced the taken one end with no
        // file; anything another program wrote stays for its receiver.
        closing.controller.discardExchangeFile();
        if (c.left) {
            EXPECT_EQ(readFile(exchangePath), *c.left) << c.name;
        } else {
            EXPECT_FALSE(QFile::exists(exchangePath)) << c.name;
        }
    }
}

TEST_F(TransferControllerTest, AFailedSendIsReportedNotAnnounced)
{
    // Its folder does not exist, so the send's write fails.
    Side lost(ctx, ctx.programFile(QStringLiteral("no-such-folder/p穿越.txt")));
    lost.session.setMode(SessionMode::Writing);
    lost.editor.text = QStringLiteral("文本");
    lost.controller.sendToExchangeFile();
    EXPECT_TRUE(lost.view.hintText.startsWith(QStringLiteral("建立连接失败："))) << lost.view.hintText.toStdString();
    // Period 0: no polling begins after a failed send.
    EXPECT_EQ(lost.view.period, 0);
}

TEST_F(TransferControllerTest, APlantedLinkIsRefusedWithAHintAndItsTargetIsUntouched)
{
    const QString victim = ctx.programFile(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    // The link points at a file under another name; every step must leave both as they were.
    ASSERT_TRUE(QFile::link(victim, exchangePath));
    sender.session.setMode(SessionMode::Writing);
    sender.editor.text = QStringLiteral("覆盖？");
    sender.controller.sendToExchangeFile();
    EXPECT_TRUE(sender.view.hintText.contains(QStringLiteral("符号链接"))) << sender.view.hintText.toStdString();
    EXPECT_EQ(sender.view.period, 0);

    receiver.session.setMode(SessionMode::Writing);
    receiver.editor.text = QStringLiteral("原文");
    receiver.controller.receiveFromExchangeFile();
    EXPECT_TRUE(receiver.view.hintText.contains(QStringLiteral("符号链接")));
    EXPECT_EQ(receiver.editor.text, QStringLiteral("原文"));
    // Discard refuses too, so the link remains and the victim keeps "mine".
    receiver.controller.discardExchangeFile();
    EXPECT_EQ(readFile(victim), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo(exchangePath).isSymLink());
}

TEST_F(TransferControllerTest, AWaitingTextLargerThanTheEditorTakesIsRefused)
{
    // One byte over kLargestDocumentFile is enough for the refusal, and the editor keeps its text.
    ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray(kLargestDocumentFile + 1, 'a')).ok());
    receiver.session.setMode(SessionMode::Writing);
    receiver.editor.text = QStringLiteral("原文");
    receiver.controller.receiveFromExchangeFile();
    EXPECT_EQ(receiver.view.hintText, QStringLiteral("接收失败：文本超过16MB，编辑器无法载入"));
    EXPECT_EQ(receiver.editor.text, QStringLiteral("原文"));
}

TEST(ReceivedDocumentTitle, WritesNumbersWithoutLeadingZeros)
{
    // Single-digit month and day, and zero hour, minute and second, each appear as one digit.
    EXPECT_EQ(receivedDocumentTitle(fixedDateTime(2026, 1, 2, 0, 0, 0)),
              QStringLiteral("P穿越文档  产生于：2026年1月2日0时0分0秒    by：Penmoor"));
    EXPECT_EQ(receivedDocumentTitle(fixedDateTime(2026, 12, 31, 23, 59, 58)),
              QStringLiteral("P穿越文档  产生于：2026年12月31日23时59分58秒    by：Penmoor"));
}

TEST(WaitingTextWatch, WantsTheWindowOnlyWhileWritingAndWhenATextWaits)
{
    // A standalone test with its own context and session, since it needs no controller.
    TestContext ctx;
    const QString exchangePath = ctx.programFile(QStringLiteral("p穿越.txt"));
    WritingSession session;
    WaitingTextWatch watch(session, exchangePath);
    int wanted = 0;
    QObject::connect(&watch, &WaitingTextWatch::transferWindowWanted, [&wanted] { ++wanted; });
    const struct {
        SessionMode mode;
        bool textWaits;
        bool windowWanted;
    } cases[] = {
        {SessionMode::Idle, false, false},   {SessionMode::Idle, true, false},  {SessionMode::Writing, false, false},
        {SessionMode::Writing, true, true}, {SessionMode::Diary, true, true},
    };
    // The file exists only when textWaits, and wanted is reset so each case counts its own
    // signals.
    for (const auto &c : cases) {
        QFile::remove(exchangePath);
        if (c.textWaits) {
            ASSERT_TRUE(ExchangeFile(exchangePath).write(QByteArray("t")).ok());
        }
        session.setMode(c.mode);
        wanted = 0;
        // The text waits once it has stood still from one tick to the next.
        watch.tick();
        watch.tick();
        // Idle never wants the window; Writing and Diary want it once when a text waits.
        EXPECT_EQ(wanted, c.windowWanted ? 1 : 0) << int(c.mode) << c.textWaits;
    }
    // A link at the path is nothing to take.
    QFile::remove(exchangePath);
    // The link dangles, since elsewhere.txt is never written, and still must not count as a
    // waiting text.
    ASSERT_TRUE(QFile::link(ctx.programFile(QStringLiteral("elsewhere.txt")), exchangePath));
    session.setMode(SessionMode::Writing);
    wanted = 0;
    watch.tick();
    watch.tick();
    EXPECT_EQ(wanted, 0);
}
