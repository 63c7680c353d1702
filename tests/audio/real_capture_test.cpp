#include "audio/multimedia_sound_system.h"
#include "audio/sound_checks.h"
#include "audio/voice_recorder.h"
#include "audio/wav_file_info.h"
#include "core/atomic_file.h"
#include "support/test_context.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

#include <gtest/gtest.h>

namespace {

// About a second through the real recorder from the sound server's 440 Hz sine: the file's header
// is the recording format's, its data length even and as the file says, and the samples are the
// sine, not silence.
TEST(RealCapture, ASecondFromTheSineSourceIsSavedAsTheSine)
{
    usePrivateSoundFolders();
    MultimediaSoundSystem sound;
    REQUIRE_SOUND_SERVER(sound);
    TestContext ctx(sound);
    VoiceRecorder recorder(sound, ctx.programFile(VoiceRecorder::kRecordingFileName));
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(recorder.start(), VoiceRecorder::StartOutcome::Capturing);
    // The server hands its sound over in blocks: wait for a second's worth, at most a few.
    ASSERT_TRUE(waitUntil([&] { return recorder.dataLength() >= 16000; }, 8000)) << recorder.dataLength();
    ASSERT_TRUE(recorder.stop());
    EXPECT_FALSE(recorder.isCapturing());
    const QString path = ctx.programFile(QStringLiteral("正弦.wav"));
    ASSERT_TRUE(recorder.save(path, true).ok);

    const QByteArray file = readWholeFile(path).value_or(QByteArray());
    ASSERT_GT(file.size(), 44);
    const WavFileInfo info = WavFileInfo::read(path);
    ASSERT_TRUE(info.ok());
    EXPECT_TRUE(info.isPcm());
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 8000u);
    EXPECT_EQ(info.byteRate, 16000u);
    EXPECT_EQ(info.blockAlign, 2);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.dataOffset, 44);
    EXPECT_EQ(info.dataLength % 2, 0u);
    EXPECT_EQ(qint64(info.dataLength), file.size() - 44);
    EXPECT_EQ(qint64(info.riffLength), file.size() - 8);
    // No more than the time it ran and one of the server's two-second blocks.
    const qint64 mostBytes = (clock.elapsed() + 2100) * 16;
    EXPECT_LE(qint64(info.dataLength), mostBytes);

    const QList<int> samples = samplesOf(file.mid(44));
    EXPECT_GT(rootMeanSquare(samples), 1000.0);
    EXPECT_NEAR(crossingFrequency(samples, 8000), 440.0, 440.0 * 0.05);
}

// The sound server's playback streams, as `pactl` lists them; nothing when it cannot tell.
std::optional<int> playbackStreams()
{
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pactl.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(pactl, {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return std::nullopt;
    return int(process.readAllStandardOutput().count('\n'));
}

// The start cue plays to its end and its stream is closed then, also after a cue that cut off
// the one before it: no stream of the cue stays open for the rest of the run.
TEST(RealStartCue, TheCuesStreamClosesOnceItHasPlayed)
{
    usePrivateSoundFolders();
    MultimediaSoundSystem sound;
    REQUIRE_SOUND_SERVER(sound);
    const std::optional<int> before = playbackStreams();
    EXPECT_FALSE(sound.startCueOpen());
    for (int cues = 1; cues <= 2; ++cues) {
        for (int i = 0; i < cues; ++i)
            sound.playStartCue();
        EXPECT_TRUE(sound.startCueOpen()) << cues;
        if (before) {
            EXPECT_TRUE(waitUntil([&] { return playbackStreams() > before; }, 8000)) << cues;
        }
        // The cue lasts under half a second; a loaded machine may take a few.
        EXPECT_TRUE(waitUntil([&] { return !sound.startCueOpen(); }, 8000)) << cues;
        if (before) {
            EXPECT_TRUE(waitUntil([&] { return playbackStreams() == before; }, 8000)) << cues;
        }
    }
}

}  // namespace
