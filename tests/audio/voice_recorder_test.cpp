/*
 * Tests VoiceRecorder and RecordingController on the scripted sound system of TestContext, so no
 * sound server is needed. The Recording fixture builds the settings, a recorder writing to the
 * program folder's recording file, and a controller tied to a FakeRecordButton that logs each
 * picture change. record() hands pieces to the fake sound, waits until they are consumed, and
 * stops the recorder. The tests cover the saved bytes and odd-byte handling, reuse and setting
 * aside of the recording file, overwrite and failed saves, and the controller's toggling, dialogs,
 * messages and settings mark.
 */
#include "audio/record_button_view.h"
#include "audio/recording_controller.h"
#include "audio/sound_checks.h"
#include "audio/voice_recorder.h"
#include "audio/wav_header.h"
#include "core/atomic_file.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompter::Kind;

class FakeRecordButton : public RecordButtonView {
public:
    // Every call is logged in order, so tests check how many picture changes happened as well as
    // the last one.
    void showRecording(bool recording) override { pictures << recording; }
    QList<bool> pictures;
};

// The recorder and the record button's handler on the scripted sound system.
class Recording : public ::testing::Test {
protected:
    // Initialisers run in member declaration order: ctx first, then settings, recorder and button,
    // and last the controller, which is given references to them.
    Recording()
        : settings(ctx.context().paths)
        , recorder(ctx.fakeSound(), ctx.programFile(VoiceRecorder::kRecordingFileName))
        , controller(ctx.context(), settings, recorder, button)
    {
    }

    QByteArray bytesOf(const QString &name) { return readWholeFile(ctx.programFile(name)).value_or("<missing>"); }
    // One capture of the given pieces: start, a few readings, stop.
    void record(const QList<QByteArray> &pieces)
    {
        // Set before start() so the capture begins with these pieces queued.
        sound().pieces = pieces;
        ASSERT_EQ(recorder.start(), VoiceRecorder::StartOutcome::Capturing);
        // The wait's result is not checked; stop() is asserted instead.
        waitUntil([&] { return sound().pieces.isEmpty(); }, 2000);
        ASSERT_TRUE(recorder.stop());
    }
    FakeSoundSystem &sound() { return ctx.fakeSound(); }

    TestContext ctx;
    Settings settings;
    VoiceRecorder recorder;
    FakeRecordButton button;
    RecordingController controller;
};

TEST_F(Recording, SavedSamplesAreTheCapturedOnesInOrderUnderTheHeader)
{
    // The saved bytes show that lastPiece also reaches the file, after the listed pieces: 3 + 0 +
    // 3 + 3 = 9 bytes.
    sound().lastPiece = "\x07\x08\x09";
    record({"\x01\x02\x03", "", "\x04\x05\x06"});
    // No capture is still running after stop().
    EXPECT_EQ(sound().capturesRunning, 0);
    const QString target = ctx.programFile(QStringLiteral("一.wav"));
    // true allows overwriting; with false, an existing target is refused.
    ASSERT_TRUE(recorder.save(target, true).ok);
    const QByteArray saved = bytesOf(QStringLiteral("一.wav"));
    // Nine bytes came; the odd last one is half a sample.
    EXPECT_EQ(saved, RecordingFormat::header(8) + "\x01\x02\x03\x04\x05\x06\x07\x08");
    // Moved, not copied: the program folder keeps no second copy.
    EXPECT_FALSE(QFile::exists(recorder.recordingPath()));
}

TEST_F(Recording, ANewStartDiscardsTheRecordingThisRunKept)
{
    // The second start drops the 400 bytes of the first capture, so only the 6 new bytes are
    // saved.
    record({QByteArray(400, '\x11')});
    record({QByteArray(6, '\x22')});
    ASSERT_TRUE(recorder.save(ctx.programFile(QStringLiteral("二.wav")), true).ok);
    EXPECT_EQ(bytesOf(QStringLiteral("二.wav")), RecordingFormat::header(6) + QByteArray(6, '\x22'));
}

TEST_F(Recording, ARecordingAnEarlierRunLeftIsSetAsideNotDiscarded)
{
    const QString left = recorder.recordingPath();
    const QByteArray earlier = RecordingFormat::header(2) + "\x05\x06";
    // A recording file already on disk before this recorder ever started.
    ASSERT_TRUE(writeFileAtomically(left, earlier).ok);
    record({"\x01\x02"});
    // Set aside exactly once, under a name matching 未保存的录音 *.wav, with its bytes unchanged.
    const QStringList kept = QDir(ctx.programDir()).entryList({QStringLiteral("未保存的录音 *.wav")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(bytesOf(kept.first()), earlier);
    // The recording file now holds only the new capture.
    EXPECT_EQ(bytesOf(VoiceRecorder::kRecordingFileName), RecordingFormat::header(2) + "\x01\x02");
}

TEST_F(Recording, SavingRespectsOverwriteAndReplacesAnExistingFile)
{
    record({"\x01\x02"});
    const QString target = ctx.programFile(QStringLiteral("有.wav"));
    ASSERT_TRUE(writeFileAtomically(target, "a much longer file that was there").ok);
    // With overwrite off, the save fails and the target is untouched.
    EXPECT_FALSE(recorder.save(target, false).ok);
    EXPECT_EQ(bytesOf(QStringLiteral("有.wav")), "a much longer file that was there");
    ASSERT_TRUE(recorder.save(target, true).ok);
    EXPECT_EQ(bytesOf(QStringLiteral("有.wav")), RecordingFormat::header(2) + "\x01\x02");
}

TEST_F(Recording, AFailedSaveKeepsTheRecordingForAnotherPlace)
{
    record({"\x01\x02\x03\x04"});
    // The failed save keeps the captured data, so the next save writes the same 4 bytes.
    EXPECT_FALSE(recorder.save(ctx.programFile(QStringLiteral("没有的文件夹/x.wav")), true).ok);
    ASSERT_TRUE(recorder.save(ctx.programFile(QStringLiteral("x.wav")), true).ok);
    EXPECT_EQ(bytesOf(QStringLiteral("x.wav")), RecordingFormat::header(4) + "\x01\x02\x03\x04");
}

TEST_F(Recording, ThePressesToggleThePictureMarkTheDayAndOfferTheProposedName)
{
    // The clock is fixed so the day mark and the proposed name are predictable.
    ctx.clock().set(fixedDateTime(2016, 1, 1));
    // 16000 bytes is one second in the recording format.
    sound().pieces = {QByteArray(16000, '\x01')};
    controller.toggleRecording();
    EXPECT_TRUE(controller.isRecording());
    EXPECT_EQ(button.pictures, QList<bool>{true});
    // Each start plays the start cue once.
    EXPECT_EQ(sound().cuesPlayed, 1);
    // The day is marked as year, month and day without zero padding, as the expected value shows.
    EXPECT_EQ(settings.read(SettingSection::software, SettingKey::recorded), "201611");
    waitUntil([&] { return sound().pieces.isEmpty(); }, 2000);

    const QString target = ctx.programFile(QStringLiteral("2016年1月1日by：Penmoor录音.wav"));
    // The answer to the save dialog that the stopping press opens.
    ctx.prompter().script(target);
    controller.toggleRecording();
    EXPECT_FALSE(controller.isRecording());
    EXPECT_EQ(button.pictures, (QList<bool>{true, false}));
    // The save dialog is the only prompt; no message was shown.
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    const auto &dialog = ctx.prompter().last();
    EXPECT_EQ(dialog.kind, Kind::SaveFile);
    EXPECT_EQ(dialog.file.directory, ctx.programDir());
    EXPECT_EQ(dialog.file.fileName, QStringLiteral("2016年1月1日by：Penmoor录音"));
    EXPECT_EQ(dialog.file.filters, QStringList{QStringLiteral("Penmoor录音（*.wav） (*.wav)")});
    // The dialog proposes the program folder and a name without an extension, and the suffix is
    // added as wav.
    EXPECT_EQ(dialog.file.defaultSuffix, QStringLiteral("wav"));
    EXPECT_EQ(QFileInfo(target).size(), 44 + 16000);
    EXPECT_EQ(RecordingController::proposedFileName(QDate(2015, 10, 7)), QStringLiteral("2015年10月7日by：Penmoor录音"));
}

TEST_F(Recording, CancellingTheDialogWritesNothingAndTheNextStartDiscardsIt)
{
    sound().pieces = {"\x01\x02"};
    controller.toggleRecording();
    // The save dialog is dismissed, which leaves the recording unsaved.
    ctx.prompter().script(ScriptedPrompter::Cancelled{});
    controller.toggleRecording();
    // Only the recording file remains; nothing was written anywhere else.
    EXPECT_EQ(QDir(ctx.programDir()).entryList({QStringLiteral("*.wav")}),
              QStringList{VoiceRecorder::kRecordingFileName});
    // A third press starts again: the kept recording is replaced by a header with no data and is
    // not set aside, because this run made it.
    controller.toggleRecording();
    EXPECT_EQ(bytesOf(VoiceRecorder::kRecordingFileName), RecordingFormat::header(0));
    EXPECT_EQ(QDir(ctx.programDir()).entryList({QStringLiteral("*.wav")}).size(), 1);
}

TEST_F(Recording, ARefusedSaveIsReportedAndOfferedAgain)
{
    sound().pieces = {"\x01\x02"};
    controller.toggleRecording();
    waitUntil([&] { return sound().pieces.isEmpty(); }, 2000);
    const QString refused = ctx.programFile(QStringLiteral("无此文件夹/录音.wav"));
    const QString good = ctx.programFile(QStringLiteral("录音.wav"));
    ctx.prompter().script(refused);
    // Answers are used in order: the refused path first, then the good one.
    ctx.prompter().script(good);
    controller.toggleRecording();
    const auto &records = ctx.prompter().records();
    // A save dialog, the failure message and a second save dialog.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].kind, Kind::Message);
    EXPECT_TRUE(records[1].text.startsWith(QStringLiteral("录音没能保存到“"))) << records[1].text.toStdString();
    // The second dialog proposes the name from the refused path, extension included.
    EXPECT_EQ(records[2].file.fileName, QStringLiteral("录音.wav"));
    EXPECT_EQ(bytesOf(QStringLiteral("录音.wav")), RecordingFormat::header(2) + "\x01\x02");
}

// A start that captures nothing (no microphone, or no recording file in the program folder): the
// writer is told why at every press, the button goes back to its idle picture, the day is still
// marked, and the next press tries again instead of offering an empty recording to save.
TEST_F(Recording, AFailedStartLeavesTheButtonIdleAndOffersNothingToSave)
{
    // One case with no microphone and one whose recording file lies in a folder that does not
    // exist, each with the message expected at every press.
    const struct {
        const char *name;
        bool input;
        QString recordingPath;
        QString message;
    } cases[] = {
        {"no microphone", false, ctx.programFile(VoiceRecorder::kRecordingFileName), RecordingController::kNoMicrophone},
        {"no recording file", true, ctx.programFile(QStringLiteral("无此文件夹/") + VoiceRecorder::kRecordingFileName),
         RecordingController::kNoRecordingFile.arg(
             QDir::toNativeSeparators(ctx.programFile(QStringLiteral("无此文件夹/") + VoiceRecorder::kRecordingFileName)))},
    };
    for (const auto &c : cases) {
        sound().input = c.input;
        // Each case gets its own recorder and controller, separate from the fixture's.
        VoiceRecorder failing(sound(), c.recordingPath);
        FakeRecordButton idle;
        RecordingController pressed(ctx.context(), settings, failing, idle);
        ctx.prompter().clear();
        // Reset to 0 so the check below shows that a failed start still writes the mark.
        ASSERT_TRUE(settings.write(SettingSection::software, SettingKey::recorded, "0"));
        for (int press = 1; press <= 2; ++press) {
            pressed.toggleRecording();
            EXPECT_FALSE(pressed.isRecording()) << c.name << press;
            // Two pictures per press: recording shown, then idle again.
            EXPECT_EQ(idle.pictures.size(), 2 * press) << c.name;
            EXPECT_FALSE(idle.pictures.last()) << c.name << press;
        }
        QStringList shown;
        for (const auto &r : ctx.prompter().records())
            shown << (r.kind == Kind::Message ? r.text : QStringLiteral("<dialog>"));
        EXPECT_EQ(shown, (QStringList{c.message, c.message})) << c.name;
        EXPECT_EQ(settings.read(SettingSection::software, SettingKey::recorded), "20261211") << c.name;
        // No file was created at the recording path.
        EXPECT_FALSE(QFileInfo::exists(c.recordingPath)) << c.name;
        // No capture was left running by either press.
        EXPECT_EQ(sound().capturesRunning, 0) << c.name;
    }
}

// The microphone gone after a recording this run kept and did not save: a failed start leaves
// that recording as it was.
TEST_F(Recording, AFailedStartKeepsTheRecordingThisRunKept)
{
    sound().pieces = {"\x01\x02"};
    controller.toggleRecording();
    waitUntil([&] { return sound().pieces.isEmpty(); }, 2000);
    // Cancelling keeps the recording unsaved in the program folder.
    ctx.prompter().script(ScriptedPrompter::Cancelled{});
    controller.toggleRecording();
    // The microphone disappears before the next press.
    sound().input = false;
    controller.toggleRecording();
    EXPECT_FALSE(controller.isRecording());
    // The kept recording is still on disk, unchanged by the failed start.
    EXPECT_EQ(bytesOf(VoiceRecorder::kRecordingFileName), RecordingFormat::header(2) + "\x01\x02");
}

}  // namespace
