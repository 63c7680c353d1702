/*
 * Records, once a day for each threshold, that today's spaceless count passed 1000, 8000, 20000 or
 * 100000. It does so by writing today's stamp under that threshold's key in the software section.
 * known_ caches which thresholds already carry today's stamp. The cache is cleared when the day
 * changes or the settings file changed outside this class.
 */
#include "daily_word_marks.h"

#include "settings/setting_keys.h"
#include "settings/settings.h"

const std::array<DailyMarkThreshold, DailyWordMarks::kMarks> &DailyWordMarks::thresholds()
{
    static const std::array<DailyMarkThreshold, kMarks> table{{
        {SettingKey::words1000, 1000},
        {SettingKey::words8000, 8000},
        {SettingKey::words20000, 20000},
        {SettingKey::words100000, 100000},
    }};
    return table;
}

DailyWordMarks::DailyWordMarks(const Settings &settings)
    : settings_(settings)
{
}

DailyMarksResult DailyWordMarks::record(const QByteArray &todayStamp, int spacelessHalf, bool documentOpened)
{
    DailyMarksResult result;
    // The count is checked before anything is read: a text below every threshold costs nothing.
    if (documentOpened || spacelessHalf <= thresholds().front().threshold)
        return result;
    const QString path = settings_.fileFor(SettingSection::software).path();
    const FileSignature signature = FileSignature::of(path);
    if (todayStamp != knownDay_ || signature != fileSignature_) {
        knownDay_ = todayStamp;
        known_.fill(false);
        fileSignature_ = signature;
    }
    // E.g. a count of 9000 passes 1000 and 8000. Each of those is read, and written only if it
    // lacks today's stamp.
    for (size_t i = 0; i < thresholds().size(); ++i) {
        const DailyMarkThreshold &row = thresholds()[i];
        if (spacelessHalf <= row.threshold || known_[i])
            continue;
        ++result.reads;
        if (settings_.read(SettingSection::software, row.key) == todayStamp) {
            known_[i] = true;
            continue;
        }
        // A failed write leaves known_ unset, so the next call reads that key and tries again.
        if (settings_.write(SettingSection::software, row.key, todayStamp)) {
            ++result.written;
            known_[i] = true;
        } else {
            ++result.writeFailures;
        }
    }
    // The program's own writes change the file too.
    if (result.written > 0)
        fileSignature_ = FileSignature::of(path);
    return result;
}
