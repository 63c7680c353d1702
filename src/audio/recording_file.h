#pragma once

#include "core/atomic_file.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

// A recording as it is captured: a WAV file that grows piece by piece, its header's lengths kept
// right after every piece, so that a crash leaves a file that plays up to its last piece. Only
// whole sample frames are written; an odd byte waits for the byte that completes it.
class RecordingFile {
public:
    explicit RecordingFile(QString path);
    ~RecordingFile();
    RecordingFile(const RecordingFile &) = delete;
    RecordingFile &operator=(const RecordingFile &) = delete;

    // Creates the file, replacing any there, holding an empty recording.
    FileWriteResult create();
    // Adds samples at the end and updates the header. Past the largest length a WAV header can
    // tell, nothing more is added and the failure says so.
    FileWriteResult append(QByteArrayView samples);
    // Flushes and closes the file; it stays where it is, complete.
    FileWriteResult close();

    bool isOpen() const { return file_.isOpen(); }
    qint64 dataLength() const { return dataLength_; }
    const QString &path() const { return path_; }

    // Puts the file at from in place of to, whole or not at all: renamed when both lie on one
    // file system (at once, whatever the size), otherwise copied beside to in pieces and renamed
    // over it. from is gone afterwards only when the move succeeded.
    static FileWriteResult moveFile(const QString &from, const QString &to);

private:
    FileWriteResult failure();
    bool writeLengths();

    QString path_;
    QFile file_;
    qint64 dataLength_ = 0;
    QByteArray oddByte_;  // the first half of a frame still to come
};
