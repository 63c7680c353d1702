#pragma once

#include "documents/backup_text_source.h"

#include <QString>

// What the backup sees of the window: the editor's text it copies, and the status bar where a
// failed backup is noted. The main window implements it; tests hand in plain fields.
class BackupView : public BackupTextSource {
public:
    // The automatic backup failed: a short note in the status bar, while writing goes on.
    virtual void showBackupProblem(const QString &text) = 0;
};
