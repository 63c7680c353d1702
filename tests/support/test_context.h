#pragma once

#include "core/app_context.h"
#include "core/clock.h"
#include "core/random_source.h"
#include "core/url_opener.h"
#include "support/fake_sound_system.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>

#include <deque>

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime time) : time_(std::move(time)) {}
    QDateTime now() const override { return time_; }
    void set(QDateTime time) { time_ = std::move(time); }

private:
    QDateTime time_;
};

// Hands out scripted values first, then the low end of each range. The tick counter counts up by
// one at each reading, from 1 unless told the next reading.
class FixedRandom : public RandomSource {
public:
    void script(int value) { values_.push_back(value); }
    void setNextTick(quint64 tick) { ticks_ = tick - 1; }
    int uniform(int low, int high) override;
    quint64 tickCount() override { return ++ticks_; }

private:
    std::deque<int> values_;
    quint64 ticks_ = 0;
};

// Keeps every address it is asked to open; opens them, or fails as a desktop without the program
// for them does.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const QUrl &url) override
    {
        opened << url;
        return opens;
    }
    QList<QUrl> opened;
    bool opens = true;
};

// A program folder and a working folder in a fresh temporary directory, a fixed clock (Friday
// 11 December 2026, 09:05:07 unless told otherwise), a scripted prompter and a scripted sound
// system, or the sound system the test hands in.
class TestContext {
public:
    TestContext();
    explicit TestContext(const QDateTime &now);
    explicit TestContext(SoundSystem &sound);

    AppContext &context() { return context_; }
    FixedClock &clock() { return clock_; }
    ScriptedPrompter &prompter() { return prompter_; }
    FixedRandom &random() { return random_; }
    RecordingUrlOpener &urls() { return urls_; }
    FakeSoundSystem &fakeSound() { return sound_; }
    const QString &programDir() const { return context_.paths.programDir; }
    const QString &workingDir() const { return context_.paths.workingDir; }
    QString programFile(const QString &name) const { return context_.paths.programFile(name); }

private:
    TestContext(const QDateTime &now, SoundSystem *sound);

    QTemporaryDir root_;
    FixedClock clock_;
    ScriptedPrompter prompter_;
    FixedRandom random_;
    RecordingUrlOpener urls_;
    FakeSoundSystem sound_;
    AppContext context_;
};

QDateTime fixedDateTime(int year, int month, int day, int hour = 9, int minute = 5, int second = 7);
