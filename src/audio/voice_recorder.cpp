#include "audio/voice_recorder.h"

#include "audio/wav_header.h"
#include "core/sound_system.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

VoiceRecorder::VoiceRecorder(SoundSystem &sound, QString recordingPath, QObject *parent)
    : QObject(parent)
    , sound_(sound)
    , file_(std::move(recordingPath))
{
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &VoiceRecorder::takeCaptured);
}

VoiceRecorder::~VoiceRecorder()
{
    // The program ends while recording: what came so far stays in the recording file.
    stop();
}

QString VoiceRecorder::setAsidePathFor(const QString &recordingPath)
{
    const QFileInfo file(recordingPath);
    const QString stamp = file.lastModified().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    const QString base = file.dir().filePath(file.completeBaseName() + u' ' + stamp);
    QString path = base + QStringLiteral(".wav");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QStringLiteral(" (%1).wav").arg(n);
    return path;
}

VoiceRecorder::StartOutcome VoiceRecorder::start()
{
    stop();
    // Without an input nothing changes: the recording kept so far stays, and no empty one is made.
    std::unique_ptr<SoundCapture> capture = sound_.startCapture(RecordingFormat::kSampleRate);
    if (!capture)
        return StartOutcome::NoInput;
    // A recording file this run did not make is an earlier run's, ended before it was saved.
    if (!keptThisRun_ && QFileInfo::exists(file_.path()))
        RecordingFile::moveFile(file_.path(), setAsidePathFor(file_.path()));
    captureProblem_.reset();
    if (!file_.create().ok) {
        keptThisRun_ = false;
        capture->stop();
        return StartOutcome::NoRecordingFile;
    }
    keptThisRun_ = true;
    capture_ = std::move(capture);
    poll_.start();
    return StartOutcome::Capturing;
}

void VoiceRecorder::keep(const QByteArray &samples)
{
    if (captureProblem_)
        return;
    const FileWriteResult written = file_.append(samples);
    if (!written.ok)
        captureProblem_ = written.error;
}

void VoiceRecorder::takeCaptured()
{
    if (!capture_)
        return;
    keep(capture_->takeCaptured());
    if (captureProblem_)
        stop();
}

bool VoiceRecorder::stop()
{
    poll_.stop();
    if (capture_) {
        keep(capture_->takeCaptured());
        keep(capture_->stop());
        capture_.reset();
    }
    const FileWriteResult closed = file_.close();
    if (!closed.ok && !captureProblem_)
        captureProblem_ = closed.error;
    return true;
}

FileWriteResult VoiceRecorder::save(const QString &path, bool overwrite)
{
    if (!overwrite && QFileInfo::exists(path))
        return {false, QStringLiteral("文件已经存在")};
    stop();
    if (!keptThisRun_) {
        // Nothing recorded in this run: an empty recording.
        return writeFileAtomically(path, RecordingFormat::header(0));
    }
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(file_.path()).absoluteFilePath()) {
        // Saved where it grew: from now on it is a file of the writer's, which no start discards.
        keptThisRun_ = false;
        return {true, {}};
    }
    const FileWriteResult moved = RecordingFile::moveFile(file_.path(), path);
    if (moved.ok)
        keptThisRun_ = false;
    return moved;
}
