#pragma once

#include "documents/recovery_check.h"

#include <QString>

// What the offer of a backup at the start of writing says, in one place.
class RecoveryMessages {
public:
    static inline const QString kRestore = QStringLiteral("恢复");
    static inline const QString kKeepBackup = QStringLiteral("不恢复");
    // Above the preview, apart from the question.
    static inline const QString kPreviewHeading = QStringLiteral("备份里最后写的是：\n");
    // How much of the backup's end the offer shows.
    static constexpr qsizetype kPreviewCharacters = 160;

    // The question: whose backup, its time and size beside the file's, and what each answer does.
    // filePath: the document's file, empty for a text without one.
    static QString offerText(const QString &title, const QString &filePath, const RecoveryFacts &facts);
    // The end of the backup's text, where the writing the file lacks most likely is.
    static QString preview(const QString &backupText);
    // At start: the text in progress had a ciphered backup, which only the document's password
    // opens; the offer comes when the document is opened with it (when its file is still there).
    static QString cipheredBackupWaits(const QString &title, const QString &filePath, bool fileExists);
};
