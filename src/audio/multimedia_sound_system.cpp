#include "audio/multimedia_sound_system.h"

#include "audio/multimedia_capture.h"
#include "audio/multimedia_playback.h"
#include "audio/start_cue.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

MultimediaSoundSystem::MultimediaSoundSystem()
    : cueSamples_(StartCue::samples())
{
}

MultimediaSoundSystem::~MultimediaSoundSystem() = default;

bool MultimediaSoundSystem::hasInput() const
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

bool MultimediaSoundSystem::hasOutput() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<SoundCapture> MultimediaSoundSystem::startCapture(int sampleRate)
{
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!input.isFormatSupported(format))
        return nullptr;
    return MultimediaCapture::start(std::make_unique<QAudioSource>(input, format));
}

std::unique_ptr<SoundPlayback> MultimediaSoundSystem::openPlayback(const QString &path)
{
    return std::make_unique<MultimediaPlayback>(path);
}

void MultimediaSoundSystem::playStartCue()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(StartCue::kSampleRate);
    format.setChannelCount(StartCue::kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format))
        return;
    // A cue still sounding from the last start is cut off by this one.
    if (cueSink_)
        cueSink_->stop();
    cue_.close();
    cue_.setBuffer(&cueSamples_);
    cue_.open(QIODevice::ReadOnly);
    cueSink_ = std::make_unique<QAudioSink>(output, format);
    cueSink_->start(&cue_);
}
