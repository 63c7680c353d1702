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
    };

    Problem problem = Problem::None;
    FileReadError readError = FileReadError::None;
    QString systemReason;

    quint32 riffLength = 0;
    quint16 formatTag = 0;  // 1: PCM
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    quint32 dataLength = 0;   // what the "data" chunk claims
    qint64 dataOffset = 0;    // where the samples begin
    qint64 fileSize = 0;

    bool ok() const { return problem == Problem::None; }
    bool isPcm() const { return formatTag == 1; }
    // The sample bytes really in the file: the claimed length, or less in a cut file.
    qint64 dataInFile() const;
    // Seconds of sound in the file; 0 when the byte rate is 0.
    double seconds() const;

    // Reads the headers of the file at path. Only regular files (or links to them) are opened.
    static WavFileInfo read(const QString &path);
};
