#pragma once

#include "documents/backup_copy.h"

#include <QString>

#include <optional>

// What was being written: the title, its file if it has one, and the kind of its backup.
struct RecordedSession {
    QString title;
    QString filePath;  // empty for a text without a file (a temporary text, a diary, a new title)
    BackupKind backupKind = BackupKind::PlainText;

    bool operator==(const RecordedSession &) const = default;
};

// A small file in the program folder, 正在书写.json, that names the text being written while
// writing goes on and is gone when writing ends as the writer chose. Found at the next start, it
// tells which title was in progress when the program died (a crash, a kill, a power cut), also for
// a text that has no file to compare its backup with. Readable by its owner only: a title can say
// as much as the text. Replaced atomically, so a kill mid-write leaves the last record whole.
class SessionRecord {
public:
    static inline const QString kFileName = QStringLiteral("正在书写.json");

    explicit SessionRecord(QString programDir);

    QString path() const;
    // Records the session; true when it is on disk.
    bool write(const RecordedSession &session) const;
    // The recorded session; nothing when there is no record or it cannot be read as one.
    std::optional<RecordedSession> read() const;
    // Writing ended as the writer chose: nothing is in progress.
    void remove() const;

private:
    QString programDir_;
};
