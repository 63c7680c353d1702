/*
 * A sound system without devices: no input or output, no capture, and playbacks that only remember
 * whether they play and where, so code using them runs without sound.
 */
#include "core/sound_system.h"

namespace {

class SilentPlayback : public SoundPlayback {
public:
    void play() override { playing_ = true; }
    void pause() override { playing_ = false; }
    // As the interface's stop() requires, this rewinds to zero, while pause() keeps the position.
    void stop() override
    {
        playing_ = false;
        position_ = 0;
    }
    void setPosition(qint64 milliseconds) override { position_ = milliseconds; }
    qint64 position() const override { return position_; }
    bool isPlaying() const override { return playing_; }

private:
    bool playing_ = false;
    qint64 position_ = 0;
};

class SilentSoundSystem : public SoundSystem {
public:
    bool hasInput() const override { return false; }
    bool hasOutput() const override { return false; }
    std::unique_ptr<SoundCapture> startCapture(int) override { return nullptr; }
    std::unique_ptr<SoundPlayback> openPlayback(const QString &) override { return std::make_unique<SilentPlayback>(); }
    void playStartCue() override {}
};

}  // namespace

SoundSystem &silentSoundSystem()
{
    // One shared instance serves every caller, built on the first call.
    static SilentSoundSystem silent;
    return silent;
}
