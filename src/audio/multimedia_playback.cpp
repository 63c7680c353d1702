#include "audio/multimedia_playback.h"

#include <QUrl>

MultimediaPlayback::MultimediaPlayback(const QString &path)
{
    player_.setAudioOutput(&output_);
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                     [this](QMediaPlayer::Error, const QString &reason) {
                         if (reported_ || !failed)
                             return;
                         reported_ = true;
                         failed(reason);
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
    return player_.playbackState() == QMediaPlayer::PlayingState;
}
