#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

enum class BackupOutcome { Written, FolderNotCreated, WriteFailed };

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::Written;
    QString path;   // the file written or attempted
    QString error;  // the system's reason when not written

    bool ok() const { return outcome == BackupOutcome::Written; }
};

// A plain document's backup is its text as a plain save writes it ("第三章.txt"); an encrypted
// document's is ciphered under the document's key as the document is ("第三章.qmf"), and only its
// owner may read it; a sealed document's is sealed under the document's key ("第三章.pmseal"),
// owner-only too.
enum class BackupKind { PlainText, Encrypted, Sealed };

class SealingKey;

// One change of the editor's text, to be backed up.
struct BackupRequest {
    QString title;
    QString editorText;  // as the editor holds it: "\n" for each CR LF
    QDateTime changedAt;  // names the older text's generation, should this write keep one
    // The document's key when the document is encrypted; absent for a plain one.
    std::optional<QByteArray> documentKey;
    // The key of a sealed document; set, it takes the place of documentKey.
    std::shared_ptr<const SealingKey> sealingKey{};

    BackupKind kind() const
    {
        return sealingKey ? BackupKind::Sealed : documentKey ? BackupKind::Encrypted : BackupKind::PlainText;
    }
};

// The automatic backup: the whole text under the program directory's folder 备份 (made readable
// by its owner only), one file per title and kind, replaced atomically so a crash mid-write leaves
// the previous copy whole. Failures come back as values and are never shown per keystroke: the
// first failed scheduled write of a session is kept for takeProblem() and announced by
// problemFound().
//
// Generations: the first write of a title in a writing session keeps the text the file held, when
// it differs, as a dated file beside it ("第三章 2026-12-12 13.05.txt"), so a new session under a
// title already used (after a crash, or opening a document of that name) never wipes the last
// session's text. Later writes of the same session just replace the file. The newest
// kKeptGenerations generations of each title are kept. The same first write removes what a killed
// process left of its temporary files.
//
// schedule() hands the text to a background writer: a durable replace costs several
// milliseconds of disk flushing and encoding a long manuscript tens more, which must not stall
// typing. While a write runs, newer
// texts for the same file of the same session replace the one waiting, so the file always ends up
// holding the latest text.
class BackupCopy : public QObject {
    Q_OBJECT
public:
    static inline const QString kFolderName = QStringLiteral("备份");
    static constexpr int kKeptGenerations = 10;

    explicit BackupCopy(QString programDir);
    ~BackupCopy() override;  // finishes every scheduled write
    BackupCopy(const BackupCopy &) = delete;
    BackupCopy &operator=(const BackupCopy &) = delete;

    QString backupFolderPath() const;
    // Creates the folder when missing; an existing one is left as it is. False when it cannot be.
    bool ensureBackupFolder() const;

    // The title made safe as a file name: "/", "\", NUL and the characters some file systems
    // refuse (< > : " | ? * and control characters) become "_". An empty title gives ".txt"
    // (".qmf" for an encrypted document, ".pmseal" for a sealed one).
    static QString fileNameFor(const QString &title, BackupKind kind = BackupKind::PlainText);
    QString backupFilePath(const QString &title, BackupKind kind = BackupKind::PlainText) const;
    // The same for the backup folder of the program folder given, for readers that write nothing.
    static QString backupFilePathIn(const QString &programDir, const QString &title, BackupKind kind);
    // The end of a backup file's name for its kind: ".txt", ".qmf" or ".pmseal".
    static QString extensionFor(BackupKind kind);
    // How a generation's name gives its minute.
    static inline const QString kGenerationMinuteFormat = QStringLiteral("yyyy-MM-dd HH.mm");
    // What a generation's name adds to its backup file's stem, as a regular expression: the
    // minute ("yyyy-MM-dd HH.mm", captured first) and, after the first of that minute, the ordinal
    // (captured second).
    static const QString &generationSuffixPattern();
    // The name of a generation of a backup file: "第三章 2026-12-12 13.05.txt", and from the
    // second one of the same minute on "第三章 2026-12-12 13.05 (2).txt".
    static QString generationFileName(const QString &backupFileName, const QDateTime &time, int ordinal = 1);
    // The generations of a backup file present in the folder, newest first.
    QStringList generationsOf(const QString &backupFileName) const;

    // GBK bytes of the editor's text (each "\n" the editor holds is a CR LF, a euro sign is 0x80), as
    // a new document's save writes them.
    static QByteArray systemBytes(const QString &editorText);
    // What the backup file of the request holds: systemBytes, ciphered when the document is; a
    // sealed document's text sealed as its save does. Empty only when sealing cannot start.
    static QByteArray fileBytes(const BackupRequest &request);

    // A new writing session: the next scheduled write of each title keeps the file's older text,
    // and the next failure is reported again.
    void beginSession();
    // Writes the request's text on the background writer; a text without a title is not written.
    void schedule(BackupRequest request);
    // Waits until every scheduled text is on disk; the result of the last write made, if any.
    BackupResult flush();
    // The first failed scheduled write of the session, once; nothing when there is none to tell.
    std::optional<BackupResult> takeProblem();

Q_SIGNALS:
    // A scheduled write failed for the first time in this session. Emitted on the background
    // writer's thread: receivers connect it queued and then call takeProblem().
    void problemFound();

private:
    struct Job {
        BackupRequest request;
        QString fileName;
        quint64 session = 0;
    };
    void run();
    BackupResult store(const Job &job);
    BackupResult folderProblem(const QString &path) const;
    BackupResult keepGeneration(const QString &fileName, const QByteArray &next, const QDateTime &time) const;
    void pruneGenerations(const QString &fileName) const;
    // After a ciphered backup is written: removes the plain backup of the same title written in
    // the same session.
    void removePlainCopyOfSession(const Job &job);
    // Temporary files of this backup file left by a process killed mid-replace.
    void removeLeftovers(const QString &fileName) const;

    QString programDir_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> pending_;
    quint64 session_ = 1;
    bool busy_ = false;
    bool stopping_ = false;
    BackupResult lastResult_;
    std::optional<BackupResult> problem_;
    bool problemReported_ = false;  // this session's first failure is known
    // The writer thread's own: the session whose first write of each file has been made.
    std::map<QString, quint64> sessionOfFile_;
    std::thread worker_;
};
