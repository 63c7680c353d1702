/*
 * Drives WavPanelController through the Playback fixture, whose fake sound logs each call as text
 * such as "open <path>", "play", "pause", "stop" and "close". Each test then checks that log in
 * order, along with the panel's shown flag and name and playbackState. playbackState is 0 before
 * any file, 1 while playing and 2 when paused. Opening plays from the start and shows the panel,
 * and stopping closes and hides it without resetting the state. A file that fails to open leaves
 * the current one playing. The remaining tests check StartCue's samples and the wav-info command's
 * output, refusals and exit codes.
 */
#include "audio/fake_wav_panel.h"
#include "audio/start_cue.h"
#include "audio/wav_header.h"
#include "audio/wav_panel_controller.h"
#include "audio/wav_panel_view.h"
#include "audio/wav_player.h"
#include "core/atomic_file.h"
#include "support/test_context.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

namespace {

class Playback : public ::testing::Test {
protected:
    // Members are built in declaration order, ctx first, so player and controller can take its
    // fake sound and context here.
    Playback() : player(ctx.fakeSound()), controller(ctx.context(), player, panel) {}

    // Writes 16000 silent bytes under a recording-format header: one second at the 16000 bytes a
    // second wav-info prints for this header. EXPECT_TRUE is used because gtest's ASSERT macros
    // only work in functions returning void.
    QString wav(const QString &name)
    {
        const QString path = ctx.programFile(name);
        EXPECT_TRUE(writeFileAtomically(path, RecordingFormat::header(16000) + QByteArray(16000, '\0')).ok);
        return path;
    }
    // Returns a reference so tests can clear the log between steps.
    QStringList &calls() { return ctx.fakeSound().calls; }

    TestContext ctx;
    WavPlayer player;
    FakeWavPanel panel;
    WavPanelController controller;
};

TEST_F(Playback, OpeningPlaysAndTheButtonPausesAndPlaysOn)
{
    EXPECT_EQ(controller.playbackState(), 0);
    controller.playOrPause();
    // With no file open, the button makes no call.
    EXPECT_TRUE(calls().isEmpty());
    const QString path = wav(QStringLiteral("2015年10月7日by：Penmoor录音.wav"));
    controller.openWav(path);
    EXPECT_TRUE(panel.shown);
    // The panel shows the file name without ".wav".
    EXPECT_EQ(panel.name, QStringLiteral("2015年10月7日by：Penmoor录音"));
    EXPECT_EQ(controller.playbackState(), 1);
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("open ") + path, QStringLiteral("play")}));
    calls().clear();
    controller.playOrPause();
    // Pausing gives 2; pressing again gives 1.
    EXPECT_EQ(controller.playbackState(), 2);
    controller.playOrPause();
    EXPECT_EQ(controller.playbackState(), 1);
    // Playing on is a play from where it stands: no seek back to the start.
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("pause"), QStringLiteral("play")}));
    EXPECT_TRUE(ctx.prompter().records().empty());
}

TEST_F(Playback, StoppingRewindsClosesAndHidesButKeepsTheState)
{
    controller.openWav(wav(QStringLiteral("a.b.wav")));
    // The panel name stops at the first dot: "a.b.wav" shows as "a".
    EXPECT_EQ(panel.name, QStringLiteral("a"));
    controller.playOrPause();
    calls().clear();
    controller.stopPlayback();
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("stop"), QStringLiteral("close")}));
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(panel.name, QStringLiteral("wav文件未打开"));
    // Stopped after a pause, the state stays 2 even though the player is closed.
    EXPECT_EQ(controller.playbackState(), 2);
    EXPECT_FALSE(player.isOpen());
}

TEST_F(Playback, ASecondFileClosesTheFirstAndPlaysFromItsStart)
{
    const QString first = wav(QStringLiteral("一.wav"));
    const QString second = wav(QStringLiteral("二.wav"));
    controller.openWav(first);
    controller.playOrPause();
    calls().clear();
    controller.openWav(second);
    // The first file is closed before the second opens. Play is called although the first was
    // paused, which leaves state 1.
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("close"), QStringLiteral("open ") + second, QStringLiteral("play")}));
    EXPECT_EQ(controller.playbackState(), 1);
    EXPECT_EQ(player.openPath(), second);
    EXPECT_EQ(panel.name, QStringLiteral("二"));
}

TEST_F(Playback, AFileThatIsNoWavIsReportedAndChangesNothing)
{
    const QString playing = wav(QStringLiteral("在放.wav"));
    controller.openWav(playing);
    calls().clear();
    const QString text = ctx.programFile(QStringLiteral("假.wav"));
    ASSERT_TRUE(writeFileAtomically(text, "这只是一段文字").ok);
    // A text file, a missing file and a directory each fail before the player is touched, one
    // prompt apiece.
    for (const QString &path : {text, ctx.programFile(QStringLiteral("不存在.wav")), ctx.programDir()}) {
        ctx.prompter().clear();
        controller.openWav(path);
        ASSERT_EQ(ctx.prompter().records().size(), 1u);
        EXPECT_TRUE(ctx.prompter().last().text.startsWith(QStringLiteral("无法播放“"))) << ctx.prompter().last().text.toStdString();
    }
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(player.openPath(), playing);
    EXPECT_EQ(panel.name, QStringLiteral("在放"));
}

TEST_F(Playback, AFailureTheMediaLayerFindsLaterIsToldAndNoOutputOnce)
{
    // With no sound output, two opens still give the no-output notice only once.
    ctx.fakeSound().output = false;
    controller.openWav(wav(QStringLiteral("一.wav")));
    controller.openWav(wav(QStringLiteral("二.wav")));
    EXPECT_EQ(ctx.prompter().texts(), QStringList{WavPanelController::kNoOutput});
    ctx.prompter().clear();
    ASSERT_NE(ctx.fakeSound().playback, nullptr);
    // A failure the playback reports later gets its own message after the notice.
    ctx.fakeSound().playback->failed(PlaybackFailure::UnknownFormat);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    EXPECT_TRUE(ctx.prompter().last().text.contains(QStringLiteral("不支持这个文件的声音格式")));
}

TEST(StartCue, IsUnderHalfASecondOfStereoThatStartsAndEndsQuietly)
{
    const QByteArray cue = StartCue::samples();
    // Bytes divided by rate × channels × 2 bytes a sample gives the length in seconds.
    const double seconds = double(cue.size()) / (StartCue::kSampleRate * StartCue::kChannels * 2);
    EXPECT_GT(seconds, 0.3);
    EXPECT_LE(seconds, 0.5);
    // Four zero bytes are one silent 16-bit stereo frame, at each end.
    EXPECT_EQ(cue.left(4), QByteArray(4, '\0'));
    EXPECT_EQ(cue.right(4), QByteArray(4, '\0'));
    // 400 bytes a quarter of the way in must not all be silence.
    EXPECT_NE(cue.mid(cue.size() / 4, 400), QByteArray(400, '\0'));
}

ToolRun wavInfo(const QStringList &args)
{
    // Prepends the wav-info subcommand to the given arguments.
    return runPenmoorTool(QStringList{QStringLiteral("wav-info")} + args);
}

TEST(WavInfoTool, PrintsTheHeaderFieldsAndTheDuration)
{
    TestContext ctx;
    const QString path = ctx.programFile(QStringLiteral("录音.wav"));
    ASSERT_TRUE(writeFileAtomically(path, RecordingFormat::header(24000) + QByteArray(24000, '\0')).ok);
    const ToolRun run = wavInfo({path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The RIFF length is the data plus the 36 header bytes after the RIFF size: 24000 + 36 =
    // 24036. The duration is 24000 / 16000 = 1.500 s.
    EXPECT_EQ(run.outText(), QStringLiteral("format: PCM\nchannels: 1\nsample rate: 8000 Hz\nbyte rate: 16000 bytes/s\n"
                                      "block align: 2 bytes\nbits per sample: 16\nRIFF length: 24036 bytes\n"
                                      "data length: 24000 bytes\nduration: 1.500 s\n"));
}

TEST(WavInfoTool, RefusesWhatIsNoPcmWavAndWrongUsage)
{
    TestContext ctx;
    QByteArray floatWav = RecordingFormat::header(0);
    // Byte 20 is the format tag's low byte: "RIFF", its size, "WAVE", "fmt " and the fmt size take
    // 4 bytes each.
    floatWav[20] = 3;  // IEEE float
    const struct {
        const char *name;
        QByteArray bytes;
        const char *says;
    } cases[] = {
        {"文本.wav", "just some text", "not a WAV file (no RIFF/WAVE header)"},
        {"float.wav", floatWav, "not PCM (format tag 3)"},
    };
    for (const auto &c : cases) {
        const QString path = ctx.programFile(QString::fromUtf8(c.name));
        ASSERT_TRUE(writeFileAtomically(path, c.bytes).ok);
        const ToolRun run = wavInfo({path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err, QStringLiteral("penmoor-tool wav-info: ") + path + QStringLiteral(": ") + QString::fromUtf8(c.says) + QStringLiteral("\n"));
    }
    EXPECT_EQ(wavInfo({ctx.programFile(QStringLiteral("无.wav"))}).err,
              QStringLiteral("penmoor-tool wav-info: ") + ctx.programFile(QStringLiteral("无.wav")) +
                  QStringLiteral(": no such file or directory\n"));
    // Wrong usage, either no path or two paths, exits with 2.
    EXPECT_EQ(wavInfo({}).exitCode, 2);
    EXPECT_EQ(wavInfo({QStringLiteral("a"), QStringLiteral("b")}).exitCode, 2);
}

}  // namespace
