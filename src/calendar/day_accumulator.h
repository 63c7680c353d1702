#pragma once

#include <QDate>

#include <map>

// What one run of the program wrote on each day, from the counts the statistics already keep:
// nothing here reads the text. A session (a period of writing mode) counts the growth of the
// text's 当前字数 bytes from where it began, net of what it deleted, never below zero; at
// midnight it is split, the night's first change going to the new day. Writing time is counted
// in seconds of writing mode, as the status bar's clock counts it.
class DayAccumulator {
public:
    struct Amount {
        qint64 characters = 0;
        qint64 minutes = 0;
        bool operator==(const Amount &) const = default;
    };

    // Writing begins with a text of this many bytes, none of them the writer's new work. A
    // session already under way keeps what it wrote so far.
    void begin(qint64 bytes, QDate date);
    // The text as it stands now is not new work either (a document's text has arrived, or a
    // backup's): the session counts from here, and what it counted since it began is dropped.
    void rebase(qint64 bytes, QDate date);
    // The text now has this many bytes. Only counted while a session is under way.
    void note(qint64 bytes, QDate date);
    // Writing ends: what the session wrote stays with its days.
    void end();
    // One second of writing time.
    void second(QDate date);

    bool inSession() const { return inSession_; }
    // This run's amounts by day, the session under way included.
    std::map<QDate, Amount> amounts() const;

private:
    struct Day {
        qint64 bytes = 0;
        qint64 seconds = 0;
    };
    // Past midnight: the part of the session before it stays with the day it was written on.
    void moveTo(QDate date);
    qint64 segmentBytes() const { return last_ > base_ ? last_ - base_ : 0; }

    std::map<QDate, Day> days_;
    bool inSession_ = false;
    QDate segmentDate_;  // the day the session's current part is written on
    qint64 base_ = 0;    // the text's bytes where that part began
    qint64 last_ = 0;    // the text's bytes now
};
