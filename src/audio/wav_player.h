#pragma once

#include "core/sound_system.h"

#include <QString>

#include <functional>
#include <memory>


// The player behind the WAV panel: at most one file open at a time, played from where it stands,
// paused and resumed by one toggle, stopped back to its start, closed.
class WavPlayer {
public:
    explicit WavPlayer(SoundSystem &sound);
    ~WavPlayer();

    // Closes any open file first. False when the media layer cannot open it.
    bool open(const QString &path);
    // fromMs < 0: on from the current position; otherwise from that position. Clears the pause
    // toggle.
    bool play(qint64 fromMs = -1);
    // Pauses when the toggle is clear, resumes when it is set; flips it.
    bool togglePause();
    // Stops and goes back to the start.
    bool stop();
    bool close();

    bool isOpen() const { return playback_ != nullptr; }
    const QString &openPath() const { return path_; }
    // The open file's position in milliseconds; 0 with none.
    qint64 position() const;
    bool isPlaying() const;

    // Called when the media layer finds, after opening, that it cannot play the open file.
    std::function<void(const QString &path, PlaybackFailure why)> failed;

private:
    SoundSystem &sound_;
    std::unique_ptr<SoundPlayback> playback_;
    QString path_;
    bool paused_ = false;
};
