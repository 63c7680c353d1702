/*
 * Wraps one SoundPlayback from the SoundSystem. open replaces any earlier playback, and the other
 * calls act on the current one, returning false when none is open. paused_ records the pause
 * toggle apart from the media layer.
 */
#include "audio/wav_player.h"

#include "core/sound_system.h"

WavPlayer::WavPlayer(SoundSystem &sound)
    : sound_(sound)
{
}

WavPlayer::~WavPlayer() = default;

bool WavPlayer::open(const QString &path)
{
    close();
    playback_ = sound_.openPlayback(path);
    if (!playback_)
        return false;
    path_ = path;
    // The lambda captures the path by value, so a later failure names the file it belongs to; it
    // forwards only while a failed handler is set.
    playback_->failed = [this, path](PlaybackFailure why) {
        if (failed)
            failed(path, why);
    };
    return true;
}

bool WavPlayer::play(qint64 fromMs)
{
    // Clearing the toggle first means the next togglePause pauses rather than resumes.
    paused_ = false;
    if (!playback_)
        return false;
    if (fromMs >= 0)
        playback_->setPosition(fromMs);
    playback_->play();
    return true;
}

bool WavPlayer::togglePause()
{
    paused_ = !paused_;
    if (!playback_)
        return false;
    if (paused_)
        playback_->pause();
    else
        playback_->play();
    return true;
}

bool WavPlayer::stop()
{
    if (!playback_)
        return false;
    playback_->stop();
    return true;
}

bool WavPlayer::close()
{
    if (!playback_)
        return false;
    playback_.reset();
    path_.clear();
    return true;
}

qint64 WavPlayer::position() const
{
    return playback_ ? playback_->position() : 0;
}

bool WavPlayer::isPlaying() const
{
    return playback_ && playback_->isPlaying();
}
