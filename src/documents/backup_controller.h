#pragma once

#include "documents/paced_backup.h"

#include <QObject>

struct AppContext;
class BackupView;
class Clock;
class Prompter;
class SettingsModel;
class UrlOpener;
class WritingSession;

// The automatic backup of the editor's text: marks it due as the text changes (under the
// session's title, and its document's key when the document is ciphered), leaves the pacing to
// PacedBackup, opens the backup folder for the recovery button, and tells the writer, once a
// session, that the backup could not be written.
//
// The backup due is written before the session's title or mode changes and before the end of
// writing puts in its farewell line, while the editor still holds the text it is due for.
class BackupController : public QObject {
    Q_OBJECT
public:
    BackupController(AppContext &context, const WritingSession &session, const SettingsModel &choices,
                     BackupView &view);

    // The editor's text changed. Backed up when the settings page's 自动保存 box is ticked now,
    // unless the change is the end of writing putting in its farewell line.
    void noteTextChanged();
    bool isDue() const { return backup_.isDue(); }
    // Writes the backup due now and waits until it is on disk (a save, shut-down).
    BackupResult flush();
    // Whether the backup holds the editor's text now: the backup is on and the text due was
    // written. What a question may promise before the text could be lost.
    bool keepsTextNow();
    // Hands the backup due to the background writer now, without waiting.
    void writeNow();
    BackupCopy &copy() { return backup_.copy(); }
    // The backup folder, made when missing, shown in the desktop's file manager. False when it
    // could not be made or the desktop has nothing to show it with.
    bool openBackupFolder();
    // Tells the writer, once a session, that the backup could not be written.
    void showProblem();

private:
    const WritingSession &session_;
    const SettingsModel &choices_;
    BackupView &view_;
    UrlOpener &urls_;
    Prompter &prompter_;
    const Clock &clock_;
    PacedBackup backup_;
};
