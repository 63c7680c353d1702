#pragma once

#include <QByteArray>

// The sound that tells a recording has begun: two short rising notes, 44,100 Hz, 16 bits,
// stereo, under half a second, faded in and out so that it does not click. Made here rather than
// shipped as a file.
namespace StartCue {
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;
// The samples, interleaved left and right, little-endian.
QByteArray samples();
}  // namespace StartCue
