#pragma once

#include <QByteArray>
#include <QtGlobal>

// The recorder's file format: PCM, one channel, 8,000 samples per second, 16 bits per sample,
// behind the classic 44-byte header (all numbers little-endian).
namespace RecordingFormat {
inline constexpr int kSampleRate = 8000;
inline constexpr int kChannels = 1;
inline constexpr int kBitsPerSample = 16;
inline constexpr int kBytesPerFrame = kChannels * kBitsPerSample / 8;
inline constexpr int kBytesPerSecond = kSampleRate * kBytesPerFrame;
inline constexpr int kHeaderSize = 44;
// The data length field holds 32 bits, and the RIFF length (data + 36) too: about 37 hours.
inline constexpr qint64 kLargestDataLength = qint64(0xFFFFFFFFu) - 36 - 1;

// "RIFF", data + 36, "WAVEfmt ", 16, 1 (PCM), 1 channel, 8000, 16000, 2, 16, "data", data.
QByteArray header(quint32 dataLength);
}  // namespace RecordingFormat
