#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

struct AppContext;
class RecordButtonView;
class Settings;
class VoiceRecorder;

// The record button's handler: the first press starts a recording (the start cue, the recording
// picture, today's mark for the task board, then the capture), the next one stops it and offers
// to save it. A start that captures nothing (no microphone, no recording file) is reported and
// leaves the button idle. A save that fails is reported and offered again, so the recording is not
// lost.
class RecordingController : public QObject {
    Q_OBJECT
public:
    static inline const QString kSaveFilter = QStringLiteral("Penmoor录音（*.wav） (*.wav)");
    static inline const QString kNoMicrophone =
        QStringLiteral("没有找到麦克风，录不到声音。\r\n接好麦克风后，再按录音按钮重新开始录音。");
    static inline const QString kNoRecordingFile =
        QStringLiteral("程序文件夹里无法写入录音文件“%1”，这次录不了音。");

    RecordingController(AppContext &context, Settings &settings, VoiceRecorder &recorder, RecordButtonView &button,
                        QObject *parent = nullptr);

    void toggleRecording();
    bool isRecording() const { return recording_; }

    // "2015年10月7日by：Penmoor录音" for 7 October 2015.
    static QString proposedFileName(QDate date);
    static QString saveFailedMessage(const QString &path, const QString &reason);
    static QString captureProblemMessage(const QString &reason);

private:
    void startRecording();
    void stopAndSave();

    AppContext &context_;
    Settings &settings_;
    VoiceRecorder &recorder_;
    RecordButtonView &button_;
    bool recording_ = false;
};
