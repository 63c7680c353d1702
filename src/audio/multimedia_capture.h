#pragma once

#include "core/sound_system.h"

#include <QAudioSource>

#include <memory>

class QIODevice;

// Capture through Qt Multimedia: an audio source in pull mode, read whenever the recorder asks.
class MultimediaCapture : public SoundCapture {
public:
    // Starts source; nothing when it does not start.
    static std::unique_ptr<MultimediaCapture> start(std::unique_ptr<QAudioSource> source);
    ~MultimediaCapture() override;

    QByteArray takeCaptured() override;
    QByteArray stop() override;

private:
    MultimediaCapture(std::unique_ptr<QAudioSource> source, QIODevice *device);

    std::unique_ptr<QAudioSource> source_;
    QIODevice *device_;  // the source's; gone once the source stops
};
