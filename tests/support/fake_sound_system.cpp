/*
 * Test double for the sound system: FakeSoundSystem hands out FakeCapture and FakePlayback objects
 * that report into its public fields. A capture returns queued pieces one at a time and lastPiece
 * on stop, keeping capturesRunning in step. A playback logs each call as a string in calls and
 * registers itself in playback while it lives.
 */
#include "support/fake_sound_system.h"

namespace {

class FakeCapture : public SoundCapture {
public:
    // capturesRunning goes up on construction; the destructor calls stop, so a capture dropped
    // without stop still counts down once.
    explicit FakeCapture(FakeSoundSystem &sound) : sound_(sound) { ++sound_.capturesRunning; }
    ~FakeCapture() override { stop(); }

    QByteArray takeCaptured() override
    {
        // After stop, or with no pieces queued, nothing is returned.
        if (stopped_ || sound_.pieces.isEmpty())
            return {};
        return sound_.pieces.takeFirst();
    }
    QByteArray stop() override
    {
        // Only the first stop counts down and returns lastPiece; later calls return empty bytes.
        if (stopped_)
            return {};
        stopped_ = true;
        --sound_.capturesRunning;
        return sound_.lastPiece;
    }

private:
    FakeSoundSystem &sound_;
    bool stopped_ = false;
};

class FakePlayback : public SoundPlayback {
public:
    FakePlayback(FakeSoundSystem &sound, const QString &path) : sound_(sound)
    {
        sound_.calls << QStringLiteral("open ") + path;
        sound_.playback = this;
    }
    ~FakePlayback() override
    {
        sound_.calls << QStringLiteral("close");
        // The pointer is cleared only if it still names this object, so a newer playback stays
        // registered.
        if (sound_.playback == this)
            sound_.playback = nullptr;
    }
    void play() override
    {
        sound_.calls << QStringLiteral("play");
        playing_ = true;
    }
    void pause() override
    {
        sound_.calls << QStringLiteral("pause");
        playing_ = false;
    }
    void stop() override
    {
        sound_.calls << QStringLiteral("stop");
        playing_ = false;
        // Unlike pause, stop also rewinds the position to 0.
        position_ = 0;
    }
    void setPosition(qint64 milliseconds) override
    {
        sound_.calls << QStringLiteral("seek %1").arg(milliseconds);
        position_ = milliseconds;
    }
    qint64 position() const override { return position_; }
    bool isPlaying() const override { return playing_; }

private:
    FakeSoundSystem &sound_;
    bool playing_ = false;
    qint64 position_ = 0;
};

}  // namespace

std::unique_ptr<SoundCapture> FakeSoundSystem::startCapture(int sampleRate)
{
    // A capture starts only when input is set and the rate is 8000; otherwise null comes back and
    // capturesStarted is unchanged.
    if (!input || sampleRate != 8000)
        return nullptr;
    ++capturesStarted;
    return std::make_unique<FakeCapture>(*this);
}

std::unique_ptr<SoundPlayback> FakeSoundSystem::openPlayback(const QString &path)
{
    return std::make_unique<FakePlayback>(*this, path);
}
