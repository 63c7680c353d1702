#include "audio/multimedia_sound_system.h"

#include "audio/multimedia_capture.h"
#include "audio/multimedia_playback.h"
#include "audio/start_cue.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>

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
    closeStartCue();
    cue_.setBuffer(&cueSamples_);
    cue_.open(QIODevice::ReadOnly);
    cueSink_ = std::make_unique<QAudioSink>(output, format);
    // Played out, the stream is closed rather than kept open for the rest of the run. The sink
    // turns idle once it has handed the last samples to the server, which still has them to play:
    // the stream closes when the whole cue and the output's latency have had their time.
    QAudioSink *sink = cueSink_.get();
    const qint64 cueMs = qint64(cueSamples_.size()) * 1000 / (StartCue::kSampleRate * StartCue::kChannels * 2);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink, started, cueMs](QAudio::State state) {
        if (state != QAudio::IdleState && state != QAudio::StoppedState)
            return;
        // A sink that stopped by itself (the device went away) has nothing left to play.
        const qint64 left = state == QAudio::StoppedState
            ? 0
            : std::max<qint64>(0, cueMs + kOutputLatencyMs - started->elapsed());
        QTimer::singleShot(std::chrono::milliseconds(left), sink, [this, sink] {
            if (cueSink_.get() == sink)
                closeStartCue();
        });
    });
    cueSink_->start(&cue_);
}

void MultimediaSoundSystem::closeStartCue()
{
    if (cueSink_) {
        cueSink_->stop();
        // Deleted once the event that may have brought us here has been handled.
        cueSink_.release()->deleteLater();
    }
    cue_.close();
}
