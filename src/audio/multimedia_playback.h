#pragma once

#include "core/sound_system.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// Playback through Qt Multimedia: a media player on the default output.
class MultimediaPlayback : public SoundPlayback {
public:
    explicit MultimediaPlayback(const QString &path);

    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 milliseconds) override;
    qint64 position() const override;
    bool isPlaying() const override;

private:
    QAudioOutput output_;
    QMediaPlayer player_;
    bool reported_ = false;  // the first failure is told, not the echoes that follow it
};
