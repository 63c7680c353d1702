#pragma once

#include "documents/recovery_check.h"
#include "documents/session_record.h"

#include <QObject>

#include <QByteArray>
#include <QDateTime>

#include <map>
#include <optional>

struct AppContext;
class DocumentOpener;
class RecoveryView;
class WritingMode;
class WritingSession;
class WritingView;

// Offers the newest backup of a title when writing begins under it and the backup holds text the
// writer would otherwise not see (see RecoveryCheck): at start for the text that was in progress
// when the last run died, at opening a document, and at starting a title that run left
// unfinished. The offer is a question; nothing is restored without the writer's "恢复", which puts
// the backup's text into the editor as one undoable edit and leaves the file as it is until the
// writer saves. "不恢复" leaves the backup where it is; the first backup written under the title
// keeps it as a generation (see BackupCopy).
//
// Keeps the session record (正在书写.json) following the session, so that the next start knows
// which title was in progress.
class RecoveryController : public QObject {
    Q_OBJECT
public:
    RecoveryController(AppContext &context, WritingSession &session, WritingView &view, RecoveryView &recoveryView,
                       WritingMode &writing, DocumentOpener &opener);

    // At start, before writing can begin: takes the record the last run left, if any. The record
    // is then gone, so a text the writer declined is not offered at every start.
    void takeOverRecord();
    // At the end of start-up: offers the text the last run left unfinished, unless the document
    // opened from the command line was that text (its opening has asked already). While another
    // text is being written it waits until its title is started.
    void offerUnfinishedText();
    // A document's file has been read and writing is about to begin under the title: the backups
    // of the title are taken as they are, before the opened text reaches them.
    void noteOpening(const QString &title);
    // A document has been opened and its text is in the editor.
    void checkOpenedDocument();
    // Writing has begun under a title with a new text (not an opened document's).
    void checkNewText();

    // Records the session as it now is: written while writing, removed when writing has ended.
    void recordSession();
    // The program ends as the writer chose: nothing is left in progress.
    void forgetSession();

    // What the last run left unfinished and has not been offered yet.
    const std::optional<RecordedSession> &unfinished() const { return unfinished_; }

Q_SIGNALS:
    // A backup's text has replaced the editor's: it was written before, not now.
    void textRestored();

private:
    void restoreBackupText(const QString &text);
    // A backup file as it lay on disk.
    struct StoredBackup {
        QByteArray bytes;
        QDateTime time;
        qint64 size = 0;
    };
    std::optional<StoredBackup> readBackup(const QString &title, BackupKind kind) const;
    // The newest backup of the title, deciphered with the session's key when it is a ciphered
    // one; the facts without a backup when there is none or it does not open.
    RecoveryFacts backupFacts(const QString &title, BackupKind kind) const;
    RecoveryFacts factsOf(const std::optional<StoredBackup> &backup, BackupKind kind) const;
    // Where the backup of the title is (the newest one; older generations lie beside it).
    QString backupPath(const QString &title, BackupKind kind) const;
    static void addFileFacts(RecoveryFacts &facts, const QString &path);
    // Asks; true for "恢复".
    bool ask(const QString &title, const QString &filePath, const RecoveryFacts &facts);
    void offerStartingFromFile(const RecordedSession &unfinished);
    void offerStartingWithoutFile(const RecordedSession &unfinished);
    // The unfinished text, if it is the session's: it is being checked now, not again.
    void settleUnfinished(const QString &title, const QString &filePath);
    BackupKind sessionBackupKind() const;

    AppContext &context_;
    WritingSession &session_;
    WritingView &view_;
    RecoveryView &recoveryView_;
    WritingMode &writing_;
    DocumentOpener &opener_;
    SessionRecord record_;
    std::optional<RecordedSession> recorded_;  // what the record file holds now
    std::optional<RecordedSession> unfinished_;
    // The backups of the title being opened, taken before its text reached them.
    QString openingTitle_;
    std::map<BackupKind, std::optional<StoredBackup>> openingBackups_;
    bool restoring_ = false;  // the offer's own opening or start is under way
};
