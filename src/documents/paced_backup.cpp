/*
 * Keeps the latest noted change as due and races two single-shot timers; the first to fire, or
 * writeNow, flush or beginSession, stops both and hands the subject with the editor's current text
 * to the background copy.
 */
#include "documents/paced_backup.h"

#include "documents/backup_text_source.h"

PacedBackup::PacedBackup(QString programDir, const BackupTextSource &source)
    : copy_(std::move(programDir))
    , source_(source)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    longest_.setSingleShot(true);
    longest_.setInterval(kLongestMs);
    connect(&quiet_, &QTimer::timeout, this, &PacedBackup::writeNow);
    connect(&longest_, &QTimer::timeout, this, &PacedBackup::writeNow);
}

void PacedBackup::noteChange(BackupSubject subject)
{
    due_ = std::move(subject);
    quiet_.start();
    // Only the first change after a write starts it, so typing without a pause still writes within
    // kLongestMs.
    if (!longest_.isActive())
        longest_.start();
}

void PacedBackup::writeNow()
{
    quiet_.stop();
    longest_.stop();
    if (!due_)
        return;
    BackupSubject subject = std::move(*due_);
    due_.reset();
    copy_.schedule(BackupRequest{subject.title, source_.editorText(), subject.changedAt, subject.documentKey,
                                 subject.sealingKey});
}

BackupResult PacedBackup::flush()
{
    writeNow();
    return copy_.flush();
}

void PacedBackup::beginSession()
{
    writeNow();
    copy_.beginSession();
}
