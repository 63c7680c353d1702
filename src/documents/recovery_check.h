#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What is known, at the start of writing under a title, of the text being opened and of the
// newest backup of that title.
struct RecoveryFacts {
    // The backup's text, when there is a backup that could be read (and, for a ciphered one,
    // deciphered); nothing otherwise.
    std::optional<QString> backupText;
    QDateTime backupTime;
    qint64 backupSize = 0;

    // The text writing begins with: the opened file's, or a new text's title line.
    QString openedText;
    // The text comes from a file; fileTime and fileSize describe it when fileExists.
    bool fromFile = false;
    bool fileExists = false;
    QDateTime fileTime;
    qint64 fileSize = 0;
};

enum class RecoveryDecision {
    Offer,        // the backup holds text the writer would otherwise not see
    NoBackup,     // nothing to offer: no backup, an unreadable one, or an empty one
    SameText,     // the backup holds what is being opened
    BackupOlder,  // the file was written after the backup: the backup is a text the writer left
};

// Whether a backup is worth offering when writing begins under its title. Only a backup that
// differs from the text being opened is offered, and one of a file only when it was written after
// the file (the writer went on after the last save, and the program ended before the next); a
// file that is gone is no reason to keep its backup from the writer. A text without a file has no
// time to compare: its backup is offered when it holds more than the text writing begins with.
class RecoveryCheck {
public:
    static RecoveryDecision decide(const RecoveryFacts &facts);
};
