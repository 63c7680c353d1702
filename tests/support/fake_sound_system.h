#pragma once

#include "core/sound_system.h"

#include <QStringList>

// A sound system the test scripts: whether an input and an output exist, the bytes the input
// delivers at each reading, and a record of what was asked of it.
class FakeSoundSystem : public SoundSystem {
public:
    bool input = true;
    bool output = true;
    // What the next reading of a running capture gives, one piece per reading; then nothing.
    QList<QByteArray> pieces;
    // Given by stop(): what was still in the device.
    QByteArray lastPiece;

    int capturesStarted = 0;
    int capturesRunning = 0;
    int cuesPlayed = 0;
    // Every playback call, as "open PATH", "play", "pause", "stop", "seek MS", "close".
    QStringList calls;
    // The open playback, to make it fail.
    SoundPlayback *playback = nullptr;

    bool hasInput() const override { return input; }
    bool hasOutput() const override { return output; }
    std::unique_ptr<SoundCapture> startCapture(int sampleRate) override;
    std::unique_ptr<SoundPlayback> openPlayback(const QString &path) override;
    void playStartCue() override { ++cuesPlayed; }
};
