/*
 * Synthesises the start cue in memory: each note is a sine at its frequency, silence where the
 * frequency is 0, scaled to 30% of full scale with a linear ramp at both ends.
 */
#include "audio/start_cue.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

QByteArray StartCue::samples()
{
    // Two notes a fifth apart (A5, E6), each 0.2 seconds with a short gap.
    const struct {
        double frequency;
        double seconds;
    } notes[] = {{880.0, 0.2}, {0.0, 0.03}, {1318.5, 0.2}};
    constexpr double kVolume = 0.3 * 32767;
    constexpr double kFadeSeconds = 0.015;
    QByteArray bytes;
    for (const auto &note : notes) {
        // At 44,100 Hz a 0.2-second note is 8,820 samples, the gap 1,323 and each ramp 661.
        const int count = int(note.seconds * kSampleRate);
        const int fade = int(kFadeSeconds * kSampleRate);
        for (int i = 0; i < count; ++i) {
            double value = 0;
            if (note.frequency > 0) {
                // The envelope is 0 at the first and last sample and 1 in between.
                const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
                value = kVolume * envelope * std::sin(2 * std::numbers::pi * note.frequency * i / kSampleRate);
            }
            char little[2];
            qToLittleEndian(qint16(std::lround(value)), little);
            // The same value goes to each channel.
            for (int channel = 0; channel < kChannels; ++channel)
                bytes.append(little, 2);
        }
    }
    return bytes;
}
