#include "documents/recovery_check.h"

RecoveryDecision RecoveryCheck::decide(const RecoveryFacts &facts)
{
    if (!facts.backupText || facts.backupText->isEmpty())
        return RecoveryDecision::NoBackup;
    if (*facts.backupText == facts.openedText)
        return RecoveryDecision::SameText;
    // A save writes the file and then the backup: a backup no newer than its file is older text.
    if (facts.fromFile && facts.fileExists && facts.backupTime <= facts.fileTime)
        return RecoveryDecision::BackupOlder;
    return RecoveryDecision::Offer;
}
