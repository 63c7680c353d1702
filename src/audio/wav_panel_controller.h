#pragma once

#include "audio/wav_file_info.h"
#include "core/sound_system.h"

#include <QObject>
#include <QString>

struct AppContext;
class WavPanelView;
class WavPlayer;

// The WAV panel's handlers: a WAV file opened, dropped or named on the command line plays in the
// panel; "播放/暂停" pauses and plays on; "停止播放" stops, closes and hides. The playback state
// is 0 before anything was opened, 1 playing and 2 paused; stopping leaves it as it was.
class WavPanelController : public QObject {
    Q_OBJECT
public:
    static inline const QString kNoFileName = QStringLiteral("wav文件未打开");
    static inline const QString kNoOutput =
        QStringLiteral("没有找到播放声音的设备，wav文件会照常播放，但听不到声音。");

    enum PlaybackState { Nothing = 0, Playing = 1, Paused = 2 };

    WavPanelController(AppContext &context, WavPlayer &player, WavPanelView &panel, QObject *parent = nullptr);

    void openWav(const QString &path);
    void playOrPause();
    void stopPlayback();
    int playbackState() const { return state_; }

    // Why a file does not play, for the writer.
    static QString notPlayableMessage(const QString &path, const WavFileInfo &info);
    static QString playbackFailedMessage(const QString &path, PlaybackFailure why);

private:
    AppContext &context_;
    WavPlayer &player_;
    WavPanelView &panel_;
    int state_ = Nothing;
    bool toldNoOutput_ = false;
};
