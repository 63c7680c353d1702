#pragma once

#include "core/file_signature.h"

#include <QByteArray>
#include <QString>

#include <array>

class Settings;

struct DailyMarkThreshold {
    const QString &key;
    int threshold;  // the count must be greater
};

// What one pass over the marks did, for callers and tests; nothing is reported to the user.
struct DailyMarksResult {
    int written = 0;       // marks set to today
    int writeFailures = 0; // marks due but not stored (a read-only or unwritable setting.ini)
    int reads = 0;         // keys read from setting.ini
};

// The daily word-count task marks that the task board pays for: each key of section 软件设置
// holds the day stamp of the day its threshold was passed.
class DailyWordMarks {
public:
    static constexpr int kMarks = 4;
    static const std::array<DailyMarkThreshold, kMarks> &thresholds();

    explicit DailyWordMarks(const Settings &settings);

    // In the table's order: a key already holding today is left alone (not even rewritten), any
    // other gets today's stamp when spacelessHalf is greater than its threshold. A document opened
    // from disk earns nothing, so nothing is read or written while documentOpened.
    //
    // Called on every keystroke, so a mark known to hold today is not read again while setting.ini
    // stays as it was (same size and times); an edit by another program is seen at the next call.
    DailyMarksResult record(const QByteArray &todayStamp, int spacelessHalf, bool documentOpened);

private:
    const Settings &settings_;
    QByteArray knownDay_;                // the day the marks below are known for
    std::array<bool, kMarks> known_{};   // holds knownDay_ in the file with fileSignature_
    FileSignature fileSignature_;
};
