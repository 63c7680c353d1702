#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <functional>

// Helpers of the audio tests: waiting with the event loop running, reading samples, and the
// sound server that scripts/test starts.

// Runs the event loop until done() or the time is up; done()'s last answer.
inline bool waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

inline quint32 le32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

inline quint16 le16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// 16-bit little-endian samples as numbers.
inline QList<int> samplesOf(const QByteArray &pcm)
{
    QList<int> samples;
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        samples << qFromLittleEndian<qint16>(pcm.constData() + i);
    return samples;
}

// The frequency that upward zero crossings tell, in Hz.
inline double crossingFrequency(const QList<int> &samples, int sampleRate)
{
    int crossings = 0;
    for (qsizetype i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++crossings;
    }
    return samples.isEmpty() ? 0.0 : crossings * double(sampleRate) / double(samples.size());
}

inline double rootMeanSquare(const QList<int> &samples)
{
    double sum = 0;
    for (int s : samples)
        sum += double(s) * s;
    return samples.isEmpty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// scripts/test starts a sound server (a 440 Hz sine as the microphone, a null sink as the
// speaker) and sets PENMOOR_SOUND_TESTS=required: the tests that need it then fail without it.
// Run by hand without a server, they are skipped.
inline bool soundServerRequired()
{
    return qgetenv("PENMOOR_SOUND_TESTS") == "required";
}

// Sound clients keep files in the home and runtime folders: these tests give them their own.
inline void usePrivateSoundFolders()
{
    static QTemporaryDir folders;
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("HOME", folders.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folders.path().toLocal8Bit());
}

#define REQUIRE_SOUND_SERVER(sound)                                                                  \
    do {                                                                                             \
        if (!(sound).hasInput() || !(sound).hasOutput()) {                                           \
            if (soundServerRequired())                                                               \
                FAIL() << "no sound input or output, though scripts/test started a sound server";    \
            GTEST_SKIP() << "no sound server (scripts/test starts one)";                             \
        }                                                                                            \
    } while (false)
