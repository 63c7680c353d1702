#pragma once

#include "core/regular_file.h"

#include <QString>

#include <optional>

// What a WAV file says about itself: its format block and where its samples lie. Only the headers
// are read, so a recording of hours is looked at in a moment.
struct WavFileInfo {
    enum class Problem {
        None,
        Unreadable,     // see readError and systemReason
        NotRiffWave,    // no "RIFF" ... "WAVE" at the start
        NoFormatBlock,  // no "fmt " chunk of at least 16 bytes before the samples
        NoData,         // no "data" chunk
        // The format block says something no sound file can be:
        BadChannels,       // not 1 to kMostChannels channels
        BadSampleRate,     // not 1 to kHighestSampleRate samples a second
        BadBitsPerSample,  // PCM with other than 8, 16, 24 or 32 bits a sample
        BadBlockAlign,     // a frame's size is not what the channels and bits make (0 in other formats)
        BadByteRate,       // the bytes a second are not rate × block align (0 in other formats)
        BadExtension,      // an extensible format block cut short, or more valid bits than bits
    };

    static constexpr quint16 kPcmTag = 1;
    static constexpr quint16 kExtensibleTag = 0xFFFE;
    static constexpr quint16 kMostChannels = 8;
    static constexpr quint32 kHighestSampleRate = 384000;

    Problem problem = Problem::None;
    FileReadError readError = FileReadError::None;
    QString systemReason;

    quint32 riffLength = 0;
    quint16 formatTag = 0;  // 1: PCM; 0xFFFE: extensible, whose sub-format says what it holds
    // Extensible only: the sub-format's tag (1: PCM) when it is one of the standard ones, and the
    // bits of each sample that carry sound.
    quint16 subFormatTag = 0;
    quint16 validBitsPerSample = 0;
    bool extensionComplete = false;  // extensible only: the whole 40-byte block is there
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    quint32 dataLength = 0;   // what the "data" chunk claims
    qint64 dataOffset = 0;    // where the samples begin
    qint64 fileSize = 0;

    bool ok() const { return problem == Problem::None; }
    // PCM, plainly or inside the extensible format block.
    bool isPcm() const { return formatTag == kPcmTag || (formatTag == kExtensibleTag && subFormatTag == kPcmTag); }
    // What a PCM frame and a second of PCM take with these channels, rate and bits.
    quint32 expectedBlockAlign() const { return quint32(channels) * ((quint32(bitsPerSample) + 7) / 8); }
    quint64 expectedByteRate() const { return quint64(sampleRate) * blockAlign; }
    // The sample bytes really in the file: the claimed length, or less in a cut file.
    qint64 dataInFile() const;
    // Seconds of sound in the file; 0 when the byte rate is 0.
    double seconds() const;

    // Reads the headers of the file at path and checks the format block for sense. Only regular
    // files (or links to them) are opened.
    static WavFileInfo read(const QString &path);
    // The same for a file's bytes (or its first bytes: the samples need not be there).
    static WavFileInfo parse(const QByteArray &bytes);
};
