#pragma once

#include "core/sound_system.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

// The system's sound devices through Qt Multimedia: the default input and output of the sound
// server (PulseAudio), media playback through GStreamer.
class MultimediaSoundSystem : public SoundSystem {
public:
    MultimediaSoundSystem();
    ~MultimediaSoundSystem() override;

    bool hasInput() const override;
    bool hasOutput() const override;
    std::unique_ptr<SoundCapture> startCapture(int sampleRate) override;
    std::unique_ptr<SoundPlayback> openPlayback(const QString &path) override;
    void playStartCue() override;

private:
    QByteArray cueSamples_;
    QBuffer cue_;
    std::unique_ptr<QAudioSink> cueSink_;
};
