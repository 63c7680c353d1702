/*
 * Drives the whole application window through widgets found by object name. It checks recording
 * with the record button, opening WAV files by drop, by command line and by the panel's open
 * button, and the panel's playback buttons. AudioWindow wraps an AppHarness started on the test's
 * context and clears the prompter, so each test sees only its own messages. drop() sends a
 * drag-enter event and then a drop event to the main window. toneWav() writes files in the
 * recording format so the player has real samples. The first test needs a running sound server;
 * without one, REQUIRE_SOUND_SERVER skips it or fails it.
 */
#include "app/app_harness.h"
#include "audio/multimedia_sound_system.h"
#include "audio/record_button.h"
#include "audio/recording_controller.h"
#include "audio/sound_checks.h"
#include "audio/voice_recorder.h"
#include "audio/wav_header.h"
#include "audio/wav_panel_controller.h"
#include "audio/wav_player.h"
#include "core/atomic_file.h"
#include "support/main_window_controls.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// Drops files on the main window the way the desktop does.
void drop(MainWindow &window, const QStringList &paths)
{
    // Both events point at this mime data; sendEvent delivers each one before returning, so the
    // data stays alive through both handlers.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    // Sent before the drop, as a real drag does, so any handling that depends on drag-enter also
    // runs; both events use the same point.
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent event(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// seconds of a tone in the recording format.
QByteArray toneWav(double seconds, double frequency)
{
    QByteArray samples;
    // 8000 samples a second: 3 seconds gives 24000 samples, which is 48000 data bytes.
    const int count = int(seconds * 8000);
    for (int i = 0; i < count; ++i) {
        // The amplitude is 8000 within the 16-bit range, and i / 8000 is the time in seconds of
        // sample i.
        const qint16 value = qint16(8000 * std::sin(2 * std::numbers::pi * frequency * i / 8000));
        // Low byte first, giving 16-bit little-endian samples that match the header's format.
        samples.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    }
    // header() takes the data length in bytes, and its bytes go in front of the samples.
    return RecordingFormat::header(quint32(samples.size())) + samples;
}

class AudioWindow {
public:
    // start() runs before the prompter is cleared, so messages raised while starting up don't
    // count in the tests' checks of prompter texts.
    explicit AudioWindow(TestContext &ctx) : harness(ctx)
    {
        harness.start();
        ctx.prompter().clear();
    }

    void click(const QString &name) { QTest::mouseClick(harness.find(name), Qt::LeftButton); }
    QWidget *panel() { return harness.find(QStringLiteral("wav播放器")); }
    QString shownName() { return harness.find<QLabel>(QStringLiteral("wav地址"))->text(); }
    RecordButton *recordButton() { return harness.find<RecordButton>(QStringLiteral("录音按钮")); }
    WavPlayer &player() { return harness.app->wavPlayer(); }
    // The panel controller's state as a bare number; the tests compare it with 0, 1 and 2.
    int state() { return harness.app->wavPanel().playbackState(); }

    AppHarness harness;
};

// Recorded through the record button, then played through the panel's buttons on the sound
// server's null sink: play, pause, play on from the paused place, stop; a second file replaces
// the first; the first opened again plays from its start.
TEST(AudioWindow, ARecordingMadeWithTheButtonPlaysPausesResumesAndStopsInThePanel)
{
    usePrivateSoundFolders();
    MultimediaSoundSystem sound;
    REQUIRE_SOUND_SERVER(sound);
    TestContext ctx(sound);
    AudioWindow w(ctx);

    w.click(QStringLiteral("录音按钮"));
    EXPECT_TRUE(w.recordButton()->showsRecording());
    // 40000 bytes at 16000 bytes a second is two and a half seconds captured before the stopping
    // press.
    ASSERT_TRUE(waitUntil([&] { return w.harness.app->voiceRecorder().dataLength() >= 40000; }, 8000));
    const QString recording = ctx.programFile(QStringLiteral("2026年12月11日by：Penmoor录音.wav"));
    // The save dialog's answer is scripted before the second press, which stops recording and asks
    // where to save.
    ctx.prompter().script(recording);
    w.click(QStringLiteral("录音按钮"));
    EXPECT_FALSE(w.recordButton()->showsRecording());
    // Larger than the 40000 data bytes waited for, so the header and the captured data both
    // reached the chosen file.
    ASSERT_TRUE(QFileInfo(recording).size() > 40000);

    drop(w.harness.window(), {recording});
    EXPECT_TRUE(w.panel()->isVisible());
    EXPECT_EQ(w.shownName(), QStringLiteral("2026年12月11日by：Penmoor录音"));
    // A drop alone leaves the state at 1, the same value the second pause click returns to.
    EXPECT_EQ(w.state(), 1);
    // A position above zero shows that the sound actually advanced on the null sink.
    ASSERT_TRUE(waitUntil([&] { return w.player().position() > 0; }, 8000)) << "nothing played";

    // 音乐相关2 moves the state to 2 here and stops the player; the same button resumes below.
    w.click(QStringLiteral("音乐相关2"));
    EXPECT_EQ(w.state(), 2);
    ASSERT_TRUE(waitUntil([&] { return !w.player().isPlaying(); }, 2000));
    // The media layer reports the position in steps: the paused one, once it has settled.
    waitUntil([] { return false; }, 300);
    const qint64 paused = w.player().position();
    EXPECT_GT(paused, 0);
    // Another 600 ms of event loop; a changed position would mean playback went on while paused.
    waitUntil([] { return false; }, 600);
    EXPECT_EQ(w.player().position(), paused) << "moved while paused";

    w.click(QStringLiteral("音乐相关2"));
    EXPECT_EQ(w.state(), 1);
    // Checked right after the click, before any new playing: a value below paused would mean the
    // player restarted from the beginning.
    EXPECT_GE(w.player().position(), paused) << "started again instead of playing on";
    ASSERT_TRUE(waitUntil([&] { return w.player().position() > paused; }, 8000)) << "did not play on";
    EXPECT_GE(w.player().position(), paused);

    const QString second = ctx.programFile(QStringLiteral("第二.wav"));
    ASSERT_TRUE(writeFileAtomically(second, toneWav(3, 660)).ok);
    drop(w.harness.window(), {second});
    // The second drop replaces the open file; a position under 300 shows the new file starts near
    // its beginning instead of taking the old position.
    EXPECT_EQ(w.player().openPath(), second);
    EXPECT_EQ(w.shownName(), QStringLiteral("第二"));
    EXPECT_LT(w.player().position(), 300);
    EXPECT_EQ(w.state(), 1);

    // 音乐相关3 closes the file and hides the panel, and the state keeps its earlier value of 1.
    w.click(QStringLiteral("音乐相关3"));
    EXPECT_FALSE(w.panel()->isVisible());
    EXPECT_EQ(w.shownName(), QStringLiteral("wav文件未打开"));
    EXPECT_FALSE(w.player().isOpen());
    EXPECT_EQ(w.state(), 1);
    // No message was shown at any step; the join prints any that were.
    EXPECT_TRUE(ctx.prompter().texts().isEmpty()) << ctx.prompter().texts().join(u'|').toStdString();
}

TEST(AudioWindow, AFileThatIsNoWavIsReportedAndThePanelStaysHidden)
{
    TestContext ctx;
    AudioWindow w(ctx);
    const QString fake = ctx.programFile(QStringLiteral("假.wav"));
    // The name ends in .wav but the content is text, so the rejection has to come from the bytes.
    ASSERT_TRUE(writeFileAtomically(fake, "不是声音").ok);
    drop(w.harness.window(), {fake});
    // Exactly one message, with the 无法播放“ prefix, and the state is 0, unlike after a successful
    // drop.
    ASSERT_EQ(ctx.prompter().texts().size(), 1);
    EXPECT_TRUE(ctx.prompter().texts().first().startsWith(QStringLiteral("无法播放“")));
    EXPECT_FALSE(w.panel()->isVisible());
    EXPECT_EQ(w.state(), 0);
}

TEST(AudioWindow, WithoutAMicrophoneTheButtonStaysIdleAndNoDialogOpens)
{
    TestContext ctx;
    // The fake sound system reports no input device.
    ctx.fakeSound().input = false;
    AudioWindow w(ctx);
    // A second press must also fail, rather than act as the stop of a recording the first press
    // began.
    for (int press = 1; press <= 2; ++press) {
        w.click(QStringLiteral("录音按钮"));
        EXPECT_FALSE(w.recordButton()->showsRecording()) << press;
        // Compared as images because QPixmap has no equality operator.
        EXPECT_EQ(w.recordButton()->pixmap().toImage(), RecordButton::idlePicture().toImage()) << press;
    }
    // Told at each press, and never offered an empty recording to save.
    EXPECT_EQ(ctx.prompter().texts(), (QStringList{RecordingController::kNoMicrophone, RecordingController::kNoMicrophone}));
    // No save dialog was ever shown.
    for (const auto &record : ctx.prompter().records())
        EXPECT_NE(record.kind, ScriptedPrompter::Kind::SaveFile);
    // The recording file was never created.
    EXPECT_FALSE(QFileInfo::exists(ctx.programFile(VoiceRecorder::kRecordingFileName)));
}

TEST(AudioWindow, AWavNamedOnTheCommandLinePlaysInThePanel)
{
    TestContext ctx;
    const QString path = ctx.programFile(QStringLiteral("命令行.wav"));
    ASSERT_TRUE(writeFileAtomically(path, toneWav(0.5, 440)).ok);
    // The path is passed as the command-line argument; start() opens the file.
    AppHarness harness(ctx, path);
    harness.start();
    EXPECT_TRUE(harness.find(QStringLiteral("wav播放器"))->isVisible());
    EXPECT_EQ(harness.find<QLabel>(QStringLiteral("wav地址"))->text(), QStringLiteral("命令行"));
    EXPECT_EQ(harness.app->wavPlayer().openPath(), path);
    EXPECT_EQ(harness.app->wavPanel().playbackState(), 1);
    // Not taken for a text: writing did not begin.
    EXPECT_FALSE(ui(harness.window()).editor->isEnabled());
}

// "打开" is the open command: a WAV chosen there plays, also while writing.
TEST(AudioWindow, ThePanelsOpenButtonRunsTheOpenCommand)
{
    TestContext ctx;
    AudioWindow w(ctx);
    const QString first = ctx.programFile(QStringLiteral("一.wav"));
    const QString second = ctx.programFile(QStringLiteral("二.wav"));
    ASSERT_TRUE(writeFileAtomically(first, toneWav(0.5, 440)).ok);
    ASSERT_TRUE(writeFileAtomically(second, toneWav(0.5, 440)).ok);
    drop(w.harness.window(), {first});
    // 开始书写按钮 starts writing; the open button must still work afterwards.
    w.click(QStringLiteral("开始书写按钮"));
    // The answer to the open dialog is scripted before the click that shows it.
    ctx.prompter().script(second);
    w.click(QStringLiteral("音乐相关1"));
    EXPECT_EQ(ctx.prompter().last().kind, ScriptedPrompter::Kind::OpenFile);
    EXPECT_EQ(w.player().openPath(), second);
    EXPECT_EQ(w.shownName(), QStringLiteral("二"));
}

}  // namespace
