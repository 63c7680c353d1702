#pragma once

#include "documents/backup_copy.h"

#include <QObject>
#include <QTimer>

#include <optional>

class BackupTextSource;

// What a change of the editor's text is to be backed up as.
struct BackupSubject {
    QString title;
    QDateTime changedAt;
    std::optional<QByteArray> documentKey;  // an encrypted document's key
    std::shared_ptr<const SealingKey> sealingKey{};  // a sealed document's key
};

// Paces the automatic backup: a change only marks the backup as due; the text is read from the
// editor and handed to the background writer once typing pauses (kQuietMs), and at least every
// kLongestMs during continuous typing, so a keystroke never copies or encodes the manuscript.
// writeNow() writes at once whatever is due; the owner calls it before anything replaces the text
// or its title (the end of writing, an opened document), at a save, and at shut-down, so that a
// typed character is only in memory for at most kLongestMs, or kQuietMs after the last key.
class PacedBackup : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 1000;
    static constexpr int kLongestMs = 3000;

    // The editor's whole text is read from source when a write is made.
    PacedBackup(QString programDir, const BackupTextSource &source);

    BackupCopy &copy() { return copy_; }

    // The editor's text changed and is to be backed up as subject.
    void noteChange(BackupSubject subject);
    bool isDue() const { return due_.has_value(); }
    // Hands the due text, if any, to the background writer now.
    void writeNow();
    // writeNow, then waits until it is on disk; the result of the last write made.
    BackupResult flush();
    // A new writing session (see BackupCopy::beginSession); what is due is written first.
    void beginSession();

private:
    BackupCopy copy_;
    const BackupTextSource &source_;
    std::optional<BackupSubject> due_;
    QTimer quiet_;
    QTimer longest_;
};
