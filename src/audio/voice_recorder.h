#pragma once

#include "audio/recording_file.h"
#include "core/atomic_file.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class SoundCapture;
class SoundSystem;

// The capture engine behind the record button: PCM at 8,000 Hz, 16 bits, mono from the default
// input. Captured sound goes straight into a recording file in the program folder, read from the
// input every tenth of a second, so only that tenth is ever held in memory and a crash loses at
// most it: the file plays up to there. The recording is kept from one start to the next; saving
// moves it to the chosen place.
class VoiceRecorder : public QObject {
    Q_OBJECT
public:
    static inline const QString kRecordingFileName = QStringLiteral("未保存的录音.wav");
    static constexpr int kPollMs = 100;

    enum class StartOutcome { Capturing, NoInput, NoRecordingFile };

    // recordingPath: where the recording grows until it is saved.
    VoiceRecorder(SoundSystem &sound, QString recordingPath, QObject *parent = nullptr);
    ~VoiceRecorder() override;

    // Discards the recording this run kept, sets one left by an earlier run aside (see
    // setAsidePathFor), and captures into a new, empty recording. Without an input (NoInput)
    // nothing of that happens and no file is made or changed.
    StartOutcome start();
    // Ends the capture, keeping what came until now. True: no capture runs any more.
    bool stop();
    // Stops, then puts the kept recording at path (an empty recording when nothing was captured).
    // An existing file there is replaced only with overwrite. After a save nothing is kept; after
    // a failed one the recording stays where it was, to be saved elsewhere.
    FileWriteResult save(const QString &path, bool overwrite);

    bool isCapturing() const { return capture_ != nullptr; }
    // Sample bytes in the kept recording.
    qint64 dataLength() const { return file_.dataLength(); }
    const QString &recordingPath() const { return file_.path(); }
    // A failure of the recording file while capturing (a full disk): capture stopped there.
    const std::optional<QString> &captureProblem() const { return captureProblem_; }

    // Where a recording that an earlier run left unsaved is moved before a new one starts: beside
    // it, named after the time it was last written.
    static QString setAsidePathFor(const QString &recordingPath);

private:
    void takeCaptured();
    void keep(const QByteArray &samples);

    SoundSystem &sound_;
    RecordingFile file_;
    std::unique_ptr<SoundCapture> capture_;
    QTimer poll_;
    bool keptThisRun_ = false;  // the recording file holds this run's recording
    std::optional<QString> captureProblem_;
};
