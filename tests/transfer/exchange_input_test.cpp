/*
 * Checks how a waiting text passes through the exchange file end to end: the receiving window's
 * controller, the penmoor-tool command, ExchangeText's decoding and the WaitingTextWatch timer all
 * judge the same file at one path. receive() builds a fresh TransferController each time with a
 * pause callback that records each wait and runs duringPause. A test can thus act as another
 * program writing during the wait without any real sleeping. Most tests loop over cases and write
 * the file anew before each, because a successful receive deletes it.
 */
#include "core/gbk_codec.h"
#include "documents/writing_session.h"
#include "settings/settings.h"
#include "support/fake_views.h"
#include "support/plain_file.h"
#include "support/test_context.h"
#include "support/tool_run.h"
#include "transfer/exchange_file.h"
#include "transfer/exchange_text.h"
#include "transfer/fake_transfer_view.h"
#include "transfer/transfer_controller.h"
#include "transfer/transfer_view.h"
#include "transfer/waiting_text_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

// What the exchange file lets in: GBK text only, whole, from a file that has stood still and has
// no other name; and what send puts there: the window's CR LF.
namespace {

// Append mode adds to the same file, keeping its identity while its size and time change; an
// ASSERT failing here ends only this helper, though the failure is still recorded.
void append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ExchangeInput : public ::testing::Test {
protected:
    // The receiving window while writing, with the editor holding "原文" and the caret after it.
    void receive()
    {
        // A new controller per call, so nothing a previous receive did carries over; the lambda
        // stands in for the real wait and lets duringPause act within it.
        TransferController controller(settings, ctx.clock(), session, editor, view, exchangePath,
                                       [this](std::chrono::milliseconds time) {
                                           pauses.push_back(time);
                                           if (duringPause)
                                               duringPause();
                                       });
        // Writing mode inserts at the caret; selectionStart 2 puts it after both characters of the
        // editor text, so received text lands at the end.
        session.setMode(SessionMode::Writing);
        editor.text = QStringLiteral("原文");
        editor.selectionStart = 2;
        // Resetting the hint and the pauses lets each case see only what this receive produced.
        view.hintText = FakeTransferView::kIntroHint;
        pauses.clear();
        controller.receiveFromExchangeFile();
    }
    // rest carries the optional output path; with none the tool prints the text to standard
    // output.
    QStringList receiveArgs(const QStringList &rest = {}) const
    {
        return QStringList{QStringLiteral("receive"), QStringLiteral("--exchange-file"), exchangePath} + rest;
    }

    TestContext ctx;
    // Both files live in the test's program folder, where the tool and the controller are pointed
    // alike.
    const QString exchangePath = ctx.programFile(QStringLiteral("p穿越.txt"));
    const QString output = ctx.programFile(QStringLiteral("收到.txt"));
    Settings settings{ctx.context().paths};
    WritingSession session;
    FakeWritingView editor;
    FakeTransferView view;
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void()> duringPause;
};

}  // namespace

TEST_F(ExchangeInput, TheFileIsReadAsGbkEvenWhereItsBytesAreValidUtf8)
{
    // The GBK bytes of this text are exactly the UTF-8 bytes of a different text, as the next line
    // asserts, so any reader that guessed UTF-8 would put the wrong characters in the editor.
    const QByteArray gbkThatIsUtf8 = GbkCodec::encode(u"浣犲ソ");
    ASSERT_EQ(gbkThatIsUtf8, QStringLiteral("你好").toUtf8());
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;  // in the editor
    } cases[] = {
        {"GBK that is UTF-8 too", gbkThatIsUtf8, QStringLiteral("浣犲ソ")},
        {"three-byte UTF-8 look-alikes on two lines", gbkThatIsUtf8 + "\r\n" + gbkThatIsUtf8,
         QStringLiteral("浣犲ソ\n浣犲ソ")},
        {"CR LF", GbkCodec::encode(u"第一行\r\n第二行"), QStringLiteral("第一行\n第二行")},
        {"LF alone", GbkCodec::encode(u"第一行\n第二行"), QStringLiteral("第一行\n第二行")},
        {"nothing", QByteArray(), QString()},
    };
    // Each case checks ExchangeText's decoding alone, then the whole receive: CR LF and a lone LF
    // both become the editor's line feed, and empty bytes still count as received.
    for (const auto &c : cases) {
        EXPECT_EQ(ExchangeText::read(c.bytes).text, c.text) << c.name;
        ASSERT_TRUE(ExchangeFile(exchangePath).write(c.bytes).ok());
        receive();
        EXPECT_EQ(view.hintText, TransferController::kReceived) << c.name;
        EXPECT_EQ(editor.text, QStringLiteral("原文") + c.text) << c.name;
        // A successful receive deletes the file, which also lets the next case write afresh.
        EXPECT_FALSE(QFile::exists(exchangePath)) << c.name;
    }
    // The tool alike: GBK bytes to a file as they are, to standard output as the GBK text's UTF-8.
    ASSERT_TRUE(ExchangeFile(exchangePath).write(gbkThatIsUtf8).ok());
    // With an output path the bytes are copied unchanged; without one they are shown as UTF-8, as
    // the next run checks.
    ASSERT_EQ(runPenmoorTool(receiveArgs({output})).exitCode, 0);
    EXPECT_EQ(readPlainFile(output), gbkThatIsUtf8);
    ASSERT_TRUE(ExchangeFile(exchangePath).write(gbkThatIsUtf8).ok());
    const ToolRun shown = runPenmoorTool(receiveArgs());
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.out, QStringLiteral("浣犲ソ").toUtf8());
}

TEST_F(ExchangeInput, AFileWithAZeroByteIsNoTextAndWaitsOn)
{
    const struct {
        const char *name;
        QByteArray bytes;
        int position;  // of the zero byte, counted from 1
    } cases[] = {
        {"first", QByteArray("\0abc", 4), 1},
        {"after a Chinese character", QByteArray("\xD6\xD0\0after", 8), 3},
        {"last", QByteArray("text\0", 5), 5},
    };
    for (const auto &c : cases) {
        // zeroByteAt counts from 0 while the messages count from 1: in the second case the zero
        // sits at index 2 and is reported as byte 3.
        EXPECT_EQ(ExchangeText::read(c.bytes).zeroByteAt, c.position - 1) << c.name;
        ASSERT_TRUE(ExchangeFile(exchangePath).write(c.bytes).ok());
        receive();
        EXPECT_EQ(view.hintText, QStringLiteral("接收失败：交换文件第%1字节是零字节，它不是文本，没有接收").arg(c.position))
            << c.name;
        EXPECT_EQ(editor.text, QStringLiteral("原文")) << c.name;
        // The refused file is left byte for byte as it was, still waiting.
        EXPECT_EQ(readPlainFile(exchangePath), c.bytes) << c.name;

        // Removing the output first lets the later check show that the tool created nothing.
        QFile::remove(output);
        const ToolRun run = runPenmoorTool(receiveArgs({output}));
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.err, QStringLiteral("penmoor-tool receive: %1 holds a zero byte at byte %2, so it is no text; "
                                          "it is left waiting\n")
                               .arg(exchangePath)
                               .arg(c.position))
            << c.name;
        EXPECT_FALSE(QFile::exists(output)) << c.name;
        EXPECT_EQ(readPlainFile(exchangePath), c.bytes) << c.name;
    }
}

// Another program may write the file in place, a piece at a time: the file is taken only when two
// looks half a second apart find the same file, size and modification time.
TEST_F(ExchangeInput, AFileIsTakenOnlyOnceItHasStoodStill)
{
    // Target for the replacement and link cases only; the rename moves it away, so by the link
    // case it no longer exists and that link dangles.
    const QString other = ctx.programFile(QStringLiteral("other.txt"));
    // Counts the pauses so far; the callback increments it before running the hook, so looks == 1
    // inside a hook means the first pause.
    int looks = 0;
    // mostLooks caps how often the file is looked at, so a file that keeps changing gets one pause
    // fewer than its looks: 2 looks give 1 pause, 10 give 9.
    const struct {
        const char *name;
        int mostLooks;
        std::function<void()> duringPause;
        ExchangeProblem problem;
        QByteArray read;
        std::size_t pauses;
    } cases[] = {
        {"standing still", 2, [] {}, ExchangeProblem::None, "abc", 1},
        {"written on once, then still", 10, [&] { if (looks == 1) append(exchangePath, "def"); }, ExchangeProblem::None,
         "abcdef", 2},
        {"written on at every look", 2, [&] { append(exchangePath, "+"); }, ExchangeProblem::Changing, {}, 1},
        {"written on at every look of ten", 10, [&] { append(exchangePath, "+"); }, ExchangeProblem::Changing, {}, 9},
        {"replaced by another file", 10,
         [&] {
             // The renamed file has the same three-byte size as "abc", so the change shows only in
             // which file stands at the path; the third look matches the second, hence two pauses
             // and "xyz".
             if (looks == 1) {
                 writePlainFile(other, "xyz");
                 ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(exchangePath).constData()), 0);
             }
         },
         ExchangeProblem::None, "xyz", 2},
        {"taken by someone else meanwhile", 10, [&] { QFile::remove(exchangePath); }, ExchangeProblem::Missing, {}, 1},
        {"turned into a link meanwhile", 10,
         [&] {
             // Done in the first pause, so the second look finds a link and the read ends at once
             // with Link after one pause.
             QFile::remove(exchangePath);
             ASSERT_TRUE(QFile::link(other, exchangePath));
         },
         ExchangeProblem::Link, {}, 1},
    };
    for (const auto &c : cases) {
        QFile::remove(exchangePath);
        ASSERT_TRUE(ExchangeFile(exchangePath).write("abc").ok());
        std::vector<std::chrono::milliseconds> waited;
        looks = 0;
        // The lambda replaces the wait: it records the time, counts the look and runs the case's
        // action as another program would.
        const ExchangeReadResult read = ExchangeFile(exchangePath).readWhenStill(1024, [&](std::chrono::milliseconds time) {
            waited.push_back(time);
            ++looks;
            c.duringPause();
        }, c.mostLooks);
        EXPECT_EQ(read.problem, c.problem) << c.name;
        EXPECT_EQ(read.bytes, c.read) << c.name;
        // Every pause lasts kExchangeStillTime, and their count shows how many looks were taken.
        EXPECT_EQ(waited, std::vector<std::chrono::milliseconds>(c.pauses, kExchangeStillTime)) << c.name;
    }

    // The window looks twice, half a second apart: a file still being written is refused and stays.
    QFile::remove(exchangePath);
    ASSERT_TRUE(ExchangeFile(exchangePath).write("abc").ok());
    // The window's controller takes only two looks, one pause apart, so a file appended to during
    // that pause is refused at once.
    duringPause = [this] { append(exchangePath, "+"); };
    receive();
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>{kExchangeStillTime});
    EXPECT_EQ(view.hintText, QStringLiteral("接收失败：发送方还在写入文本，请稍后再接收"));
    EXPECT_EQ(editor.text, QStringLiteral("原文"));
    EXPECT_EQ(readPlainFile(exchangePath), QByteArray("abc+"));
    // Once the writer is done, the same click takes it whole.
    duringPause = nullptr;
    receive();
    EXPECT_EQ(view.hintText, TransferController::kReceived);
    EXPECT_EQ(editor.text, QStringLiteral("原文abc+"));

    // The timer's watch wants the window only when the file looked the same at two ticks.
    WaitingTextWatch watch(session, exchangePath);
    int wanted = 0;
    QObject::connect(&watch, &WaitingTextWatch::transferWindowWanted, [&wanted] { ++wanted; });
    session.setMode(SessionMode::Writing);
    // Worked ticks: the first sees "ab", the second sees "abc" and differs, so nothing is wanted;
    // the third matches the second and asks for the window once.
    ASSERT_TRUE(ExchangeFile(exchangePath).write("ab").ok());
    watch.tick();
    append(exchangePath, "c");
    watch.tick();
    EXPECT_EQ(wanted, 0);
    watch.tick();
    EXPECT_EQ(wanted, 1);
}

// A stranger who can make hard links could put another name of the writer's private file in the
// shared folder: a file with more than one name is never taken.
TEST_F(ExchangeInput, AFileWithAnotherNameIsNeverTaken)
{
    // mkpath makes its subfolder first; the diary stands for a private file under a name of its
    // own.
    const QString diary = ctx.programFile(QStringLiteral("私人/日记.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(diary).path()));
    const QByteArray secret = GbkCodec::encode(u"不给别人看的日记");
    const struct {
        const char *name;
        QString first;  // made first; the exchange file or the diary is its second name
    } cases[] = {{"the diary linked into the exchange folder", diary}, {"the exchange file linked elsewhere", exchangePath}};
    for (const auto &c : cases) {
        QFile::remove(exchangePath);
        QFile::remove(diary);
        writePlainFile(c.first, secret);
        // The second name is whichever of the two paths was not written, so each case ends with
        // one file under both names.
        const QString second = c.first == diary ? exchangePath : diary;
        // A hard link raises the file's link count to two whichever name is looked at.
        ASSERT_EQ(::link(QFile::encodeName(c.first).constData(), QFile::encodeName(second).constData()), 0) << c.name;

        receive();
        EXPECT_TRUE(view.hintText.startsWith(QStringLiteral("接收失败：交换文件还有别的名字（硬链接）"))) << view.hintText.toStdString();
        EXPECT_EQ(editor.text, QStringLiteral("原文")) << c.name;

        // Two ticks are enough for a still file to be wanted, so zero here is the refusal, not too
        // few ticks.
        WaitingTextWatch watch(session, exchangePath);
        int wanted = 0;
        QObject::connect(&watch, &WaitingTextWatch::transferWindowWanted, [&wanted] { ++wanted; });
        watch.tick();
        watch.tick();
        EXPECT_EQ(wanted, 0) << c.name;

        QFile::remove(output);
        const ToolRun run = runPenmoorTool(receiveArgs({output}));
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains(QStringLiteral("has another name too (a hard link); it is not read"))) << run.err.toStdString();
        // Neither standard output nor an output file gets the text, and the checks below show both
        // names keep it.
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(output)) << c.name;
        EXPECT_EQ(readPlainFile(diary), secret) << c.name;
        EXPECT_EQ(readPlainFile(exchangePath), secret) << c.name;
    }
}

TEST_F(ExchangeInput, SendWritesTheWindowsLineBreaksAndRefusesAZeroByte)
{
    const struct {
        const char *name;
        QByteArray input;
        std::optional<QByteArray> sent;  // nothing: refused
    } cases[] = {
        {"line feeds", "a\nb\n", QByteArray("a\r\nb\r\n")},
        {"CR LF kept", "a\r\nb\r\n", QByteArray("a\r\nb\r\n")},
        {"mixed", "a\r\nb\nc", QByteArray("a\r\nb\r\nc")},
        {"a line feed first", "\nx", QByteArray("\r\nx")},
        {"a lone carriage return stays", "a\rb", QByteArray("a\rb")},
        {"UTF-8 with line feeds", QStringLiteral("春\n夏").toUtf8() + "\n", GbkCodec::encode(u"春\r\n夏\r\n")},
        {"GBK with line feeds", GbkCodec::encode(u"秋\n冬"), GbkCodec::encode(u"秋\r\n冬")},
        {"a zero byte", QByteArray("a\nb\0c", 5), std::nullopt},
    };
    // Each case starts with no file and feeds its input on standard input: line feeds become CR
    // LF, an existing CR LF is not doubled and a lone CR is kept.
    for (const auto &c : cases) {
        QFile::remove(exchangePath);
        const ToolRun run = runPenmoorTool({QStringLiteral("send"), QStringLiteral("--exchange-file"), exchangePath}, c.input);
        // Per the expected bytes, UTF-8 input arrives as GBK and GBK input stays GBK.
        if (c.sent) {
            EXPECT_EQ(run.exitCode, 0) << c.name << run.err.toStdString();
            EXPECT_EQ(readPlainFile(exchangePath), *c.sent) << c.name;
        } else {
            EXPECT_EQ(run.exitCode, 1) << c.name;
            // In "a\nb\0c" the zero is at index 3, reported as byte 4.
            EXPECT_EQ(run.err, QStringLiteral("penmoor-tool send: standard input holds a zero byte at byte 4, so it is "
                                              "no text; a receiver would refuse it\n"));
            // A refused send creates no exchange file at all.
            EXPECT_FALSE(QFile::exists(exchangePath)) << c.name;
        }
    }
}
