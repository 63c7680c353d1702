/*
 * Runs the record button's two-state cycle over the shared AppContext. toggleRecording picks a
 * start or a stop from recording_, which is kept in step with the button's picture. A start plays
 * the cue, shows the recording picture and writes today's stamp to settings before the
 * VoiceRecorder is asked to capture. A failed start puts the flag and picture back and says why. A
 * stop keeps asking for a save path until a save succeeds or the dialog is cancelled.
 */
#include "audio/recording_controller.h"

#include "audio/record_button_view.h"
#include "audio/voice_recorder.h"
#include "core/app_context.h"
#include "core/clock.h"
#include "core/day_stamp.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "core/sound_system.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>

RecordingController::RecordingController(AppContext &context, Settings &settings, VoiceRecorder &recorder,
                                         RecordButtonView &button, QObject *parent)
    : QObject(parent)
    , context_(context)
    , settings_(settings)
    , recorder_(recorder)
    , button_(button)
{
}

QString RecordingController::proposedFileName(QDate date)
{
    return QStringLiteral("%1年%2月%3日by：Penmoor录音").arg(date.year()).arg(date.month()).arg(date.day());
}

QString RecordingController::saveFailedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("录音没能保存到“%1”：%2\r\n录音还保留着，请换个位置再保存。")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString RecordingController::captureProblemMessage(const QString &reason)
{
    return QStringLiteral("录音途中写入录音文件失败（%1），录音在那里停止了，之前录下的部分仍可保存。").arg(reason);
}

void RecordingController::toggleRecording()
{
    if (recording_)
        stopAndSave();
    else
        startRecording();
}

void RecordingController::startRecording()
{
    // Flag and picture change before the capture is tried, so each failure below must set both
    // back.
    recording_ = true;
    context_.sound.playStartCue();
    button_.showRecording(true);
    // The task board's mark is written before the capture is tried, and whatever it gives.
    settings_.write(SettingSection::software, SettingKey::recorded, dayStamp(context_.clock.now().date()));
    const VoiceRecorder::StartOutcome outcome = recorder_.start();
    if (outcome == VoiceRecorder::StartOutcome::Capturing)
        return;
    // Nothing is being recorded: the button is ready for another try, and no empty recording is
    // offered for saving.
    recording_ = false;
    button_.showRecording(false);
    if (outcome == VoiceRecorder::StartOutcome::NoInput)
        context_.prompter.inform(kProgramCaption, kNoMicrophone);
    else
        context_.prompter.inform(kProgramCaption,
                                 kNoRecordingFile.arg(QDir::toNativeSeparators(recorder_.recordingPath())));
}

void RecordingController::stopAndSave()
{
    // Flag and picture go idle first, so the button is ready for a new start even if saving never
    // succeeds.
    recording_ = false;
    button_.showRecording(false);
    // Stopping first flushes what was captured and surfaces a write failure that ended the capture
    // early, reported before the save dialog opens.
    recorder_.stop();
    if (recorder_.captureProblem())
        context_.prompter.inform(kProgramCaption, captureProblemMessage(*recorder_.captureProblem()));
    FileDialogRequest request;
    request.directory = context_.paths.programDir;
    request.fileName = proposedFileName(context_.clock.now().date());
    request.filters = QStringList{kSaveFilter};
    // The content is WAV: a name typed without an extension becomes a .wav file.
    request.defaultSuffix = QStringLiteral("wav");
    for (;;) {
        const std::optional<QString> path = context_.prompter.chooseSaveFile(request);
        // Cancelled: the recording stays in the program folder until the next start.
        if (!path)
            return;
        // overwrite is true: an existing file at the chosen path is replaced.
        const FileWriteResult saved = recorder_.save(*path, true);
        if (saved.ok)
            return;
        context_.prompter.inform(kProgramCaption, saveFailedMessage(*path, saved.error));
        // The next dialog opens on the failed path's folder and name, so only what went wrong
        // needs changing.
        request.directory = QFileInfo(*path).absolutePath();
        request.fileName = QFileInfo(*path).fileName();
    }
}
