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
    // The start cue's output stream is open: from playStartCue until the cue has played out.
    bool startCueOpen() const { return cueSink_ != nullptr; }

private:
    // What the sound server may still hold of a cue when the sink has handed it all over.
    static constexpr qint64 kOutputLatencyMs = 500;

    void closeStartCue();

    QByteArray cueSamples_;
    QBuffer cue_;
    std::unique_ptr<QAudioSink> cueSink_;
};
