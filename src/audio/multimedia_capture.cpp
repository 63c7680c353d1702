/*
 * start takes ownership of a source, starts it and builds a capture only when that works.
 * takeCaptured drains whatever has arrived so far. stop drains the rest and stops the source, and
 * the destructor calls stop.
 */
#include "audio/multimedia_capture.h"

#include <QIODevice>

std::unique_ptr<MultimediaCapture> MultimediaCapture::start(std::unique_ptr<QAudioSource> source)
{
    QIODevice *device = source->start();
    // On a null device or an error, the source is stopped and freed with its unique_ptr, and the
    // caller gets null.
    if (!device || source->error() != QAudio::NoError) {
        source->stop();
        return nullptr;
    }
    return std::unique_ptr<MultimediaCapture>(new MultimediaCapture(std::move(source), device));
}

MultimediaCapture::MultimediaCapture(std::unique_ptr<QAudioSource> source, QIODevice *device)
    : source_(std::move(source))
    , device_(device)
{
}

MultimediaCapture::~MultimediaCapture()
{
    stop();
}

QByteArray MultimediaCapture::takeCaptured()
{
    return device_ ? device_->readAll() : QByteArray();
}

QByteArray MultimediaCapture::stop()
{
    if (!device_)
        return {};
    // Read before stopping: stopping the source deletes its device.
    QByteArray rest = device_->readAll();
    // Cleared before stopping, so later takeCaptured and stop calls return empty; the destructor's
    // stop then does nothing.
    device_ = nullptr;
    source_->stop();
    return rest;
}
