#pragma once

#include "documents/backup_copy.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// One file of the backup folder: a title's backup as the last write left it, or a generation
// (an older text kept beside it under the minute it was replaced).
struct BackupEntry {
    QString fileName;  // in the backup folder
    QString title;     // the title the file name carries (as made safe for a file name)
    BackupKind kind = BackupKind::PlainText;
    bool generation = false;
    // A generation's minute, from its name; the backup's last write, from the file.
    QDateTime time;
    int ordinal = 1;  // the second generation of the same minute is 2, and so on
    qint64 size = 0;  // bytes on disk
};

// A title and its backups, newest first.
struct BackupTitle {
    QString title;
    std::vector<BackupEntry> backups;
};

// What the backup folder holds, read as the backup names its files: "第三章.txt", its generations
// "第三章 2026-12-12 13.05.txt" and "第三章 2026-12-12 13.05 (2).txt", and the same for ".qmf"
// and ".pmseal". Everything else there is not a backup and is left out: other names, folders,
// what a killed write left, symbolic links (never followed, so a link planted in the folder shows
// nothing of where it points) and anything that is not a regular file.
//
// A title that itself ends in a minute ("会议 2026-12-12 13.05") reads as a generation of the
// title before it; its text is listed all the same.
class BackupCatalog {
public:
    explicit BackupCatalog(QString folderPath);

    const QString &folderPath() const { return folderPath_; }

    // What a file name says, without looking at the file; nothing for a name no backup has.
    static std::optional<BackupEntry> parseFileName(const QString &fileName);

    // Every title with a backup, the one written to last first (then by title); each title's
    // backups newest first, a title's last write before the generations of the same minute.
    // Empty when the folder is missing or holds no backup.
    std::vector<BackupTitle> titles() const;

private:
    QString folderPath_;
};
