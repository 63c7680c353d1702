#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Sound taken from the default input: 16-bit little-endian mono PCM at the rate it was asked for.
// The program reads it in small pieces on the user-interface thread.
class SoundCapture {
public:
    virtual ~SoundCapture() = default;
    // What the input delivered since the last call, in capture order; empty when nothing came.
    virtual QByteArray takeCaptured() = 0;
    // Ends the capture and gives what was still waiting. Nothing is captured afterwards.
    virtual QByteArray stop() = 0;
};

// Why the media layer cannot play a file, in the terms the writer is told.
enum class PlaybackFailure {
    Unreadable,     // the file cannot be read, or its sound is damaged
    UnknownFormat,  // the media layer has no decoder for its sound
    NoAccess,       // the file may not be read
    Other,
};

// One sound file opened for playback on the default output. Positions are milliseconds.
class SoundPlayback {
public:
    virtual ~SoundPlayback() = default;
    // Plays on from the current position (from the start on a freshly opened file).
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and goes back to the start.
    virtual void stop() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 position() const = 0;
    virtual bool isPlaying() const = 0;

    // Called when the media layer finds that it cannot play the file. Its own words (English,
    // and about its internals) stay out of the window.
    std::function<void(PlaybackFailure why)> failed;
};

// The sound devices: capture from the default input, playback on the default output and the
// recorder's start cue. The program uses the system's; tests hand in one they script, or the
// system's on a sound server of their own.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual bool hasInput() const = 0;
    virtual bool hasOutput() const = 0;
    // Capture at sampleRate samples per second, one channel, 16 bits; nothing when there is no
    // input device or it refuses that format.
    virtual std::unique_ptr<SoundCapture> startCapture(int sampleRate) = 0;
    // The file at path opened for playback, stopped at its start.
    virtual std::unique_ptr<SoundPlayback> openPlayback(const QString &path) = 0;
    // Starts the short sound that tells a recording has begun, without waiting for it to end.
    virtual void playStartCue() = 0;
};

// A sound system without devices: nothing is captured and nothing is heard. What a context gets
// when nobody hands it another (tools, benchmarks).
SoundSystem &silentSoundSystem();
