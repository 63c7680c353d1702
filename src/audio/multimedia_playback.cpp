/*
 * Plays one file through a media player on its own audio output; the source is set at
 * construction. Player errors are mapped to a PlaybackFailure and passed to the failed callback,
 * at most once.
 */
#include "audio/multimedia_playback.h"

#include <QUrl>

namespace {

// NoError, NetworkError and any code the switch does not list all become Other.
PlaybackFailure failureOf(QMediaPlayer::Error error)
{
    switch (error) {
    case QMediaPlayer::ResourceError:
        return PlaybackFailure::Unreadable;
    case QMediaPlayer::FormatError:
        return PlaybackFailure::UnknownFormat;
    case QMediaPlayer::AccessDeniedError:
        return PlaybackFailure::NoAccess;
    case QMediaPlayer::NoError:
    case QMediaPlayer::NetworkError:
        break;
    }
    return PlaybackFailure::Other;
}

}  // namespace

MultimediaPlayback::MultimediaPlayback(const QString &path)
{
    // The output is attached before the source is set.
    player_.setAudioOutput(&output_);
    // The player is the connection's context object, so the handler goes away with the player.
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                     [this](QMediaPlayer::Error error, const QString &reason) {
                         // While no callback is set, nothing is reported and reported_ stays
                         // false, so a failure after the callback is set is still reported.
                         if (reported_ || !failed)
                             return;
                         reported_ = true;
                         // The library's words go to the error output for whoever looks into it.
                         qWarning("Penmoor: playback failed: %s", qUtf8Printable(reason));
                         failed(failureOf(error));
                     });
    player_.setSource(QUrl::fromLocalFile(path));
}

void MultimediaPlayback::play()
{
    player_.play();
}

void MultimediaPlayback::pause()
{
    player_.pause();
}

void MultimediaPlayback::stop()
{
    player_.stop();
    // Returning to position 0 after stopping makes the next play start from the beginning.
    player_.setPosition(0);
}

void MultimediaPlayback::setPosition(qint64 milliseconds)
{
    player_.setPosition(milliseconds);
}

qint64 MultimediaPlayback::position() const
{
    return player_.position();
}

bool MultimediaPlayback::isPlaying() const
{
    // Paused and stopped both count as not playing.
    return player_.playbackState() == QMediaPlayer::PlayingState;
}
