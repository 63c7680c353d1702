#pragma once

#include "documents/backup_catalog.h"
#include "documents/document_format.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct AppContext;
class BackupController;
class BackupWindowView;
class DocumentPasswords;
class DocumentSaver;
class SealingKey;
class UnsavedTextView;
class WritingMode;
class WritingSession;
class WritingView;

// The window "丢稿找回": lists the backup folder's titles and their backups, shows the chosen
// backup's text (a ciphered one once its password is given), puts it into the editor to be
// written on under its title, and opens the folder in the desktop's file manager.
//
// Nothing is written by looking: the preview reads the backup, and a wrong password changes
// nothing. Restoring begins a new writing session with the backup's text, marked unsaved; a text
// in the editor that its file does not hold is never replaced without asking. A restored
// ciphered backup stays ciphered: its password becomes the session's, so the next backup of the
// text is ciphered too and no plain copy is written.
class BackupWindowController : public QObject {
    Q_OBJECT
public:
    struct Editor {
        WritingView &text;
        UnsavedTextView &unsaved;
        WritingMode &writing;
        DocumentSaver &saver;
    };

    BackupWindowController(AppContext &context, WritingSession &session, Editor editor, DocumentPasswords &passwords,
                           BackupController &backup, BackupWindowView &view,
                           QObject *parent = nullptr);
    ~BackupWindowController() override;

    // "丢稿找回": the backup due is written, then the window shows the folder as it is now.
    void openWindow();
    // Reads the folder again; the newest title and its newest backup are chosen.
    void refresh();
    void chooseTitle(int index);
    void chooseBackup(int index);
    // "输入密码预览": asks the chosen backup's password and shows its text. False when it stays
    // locked (window closed, wrong password) or could not be read.
    bool unlockBackup();
    // "恢复到编辑器".
    void restoreToEditor();
    // "打开备份文件夹"; the window says so when the desktop cannot show it.
    void openBackupFolder();

    const std::vector<BackupTitle> &titles() const { return titles_; }

Q_SIGNALS:
    // A backup went into the editor: writing goes on there, so what stood in front of the editor
    // (the settings page the window was opened from) may step aside.
    void backupRestored();

private:
    // The chosen backup's text, once read (and deciphered).
    struct OpenedBackup {
        QString text;
        DocumentFormat format;
        QByteArray password;  // GBK; empty for a plain backup
        std::shared_ptr<const SealingKey> sealingKey;
    };

    const BackupEntry *chosenBackup() const;
    QString chosenPath() const;
    void forgetOpened();
    void showOpened();
    bool readPlain(const BackupEntry &entry);
    // Ends the writing going on, after asking when its text is unsaved. False when the writer
    // keeps it.
    bool endWritingForRestore();

    AppContext &context_;
    WritingSession &session_;
    Editor editor_;
    DocumentPasswords &passwords_;
    BackupController &backup_;
    BackupWindowView &view_;
    std::vector<BackupTitle> titles_;
    int title_ = -1;
    int backupIndex_ = -1;
    std::optional<OpenedBackup> opened_;
};
