/*
 * Drives the backup window. The backup folder's catalogue is read into titles_, and the chosen
 * title's backups are listed. A plain backup is previewed as soon as it is chosen; an encrypted or
 * sealed one is previewed after its password is given. The chosen text can then be restored into
 * the editor. Selection runs title_, then backupIndex_, then chosenBackup(). opened_ holds the
 * read text and its password until another backup is chosen, the catalogue empties, or the
 * controller is destroyed, and the password is wiped each time. A restore first opens the backup,
 * then frees the editor, and only then starts the new writing session.
 */
#include "documents/backup_window_controller.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/backup_controller.h"
#include "documents/backup_file_text.h"
#include "documents/backup_window_view.h"
#include "documents/document_codec.h"
#include "documents/document_passwords.h"
#include "documents/document_saver.h"
#include "documents/generated_titles.h"
#include "documents/unsaved_text_view.h"
#include "documents/wipe_bytes.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"

#include <QDir>

namespace {

const QString kUntitled = QStringLiteral("（无标题）");
const QString kNoBackups = QStringLiteral(
    "备份文件夹里还没有备份。在设置里开启丢稿找回后，书写时的文本会逐字备份到这里。");
const QString kLocked = QStringLiteral("这是加密的备份：点“输入密码预览”，输入它的密码后才能预览和恢复。");
const QString kCurrentBackup = QStringLiteral("最后一次备份");
const QString kGeneration = QStringLiteral("较早的版本");
const QString kSaveFirst = QStringLiteral("先保存现在的文本");
const QString kReplaceUnsaved = QStringLiteral("不保存，恢复备份");
const QString kKeepWriting = QStringLiteral("返回书写");

QString kindName(BackupKind kind)
{
    switch (kind) {
    case BackupKind::Encrypted: return QStringLiteral("加密文档");
    case BackupKind::Sealed: return QStringLiteral("强加密文档");
    case BackupKind::PlainText: break;
    }
    return QStringLiteral("文本");
}

// Binary units with one decimal place: 1023 gives "1023 字节", 1536 gives "1.5 KB", and 1048576
// gives "1.0 MB".
QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 字节").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(double(bytes) / 1024, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

QString shownTitle(const QString &title)
{
    return title.isEmpty() ? kUntitled : title;
}

QString unreadableNote(const QString &fileName, const QString &reason)
{
    return QStringLiteral("读不出备份“%1”：%2").arg(fileName, reason);
}

QString wrongPasswordMessage(const QString &fileName)
{
    return QStringLiteral("这个密码解不开备份“%1”。\r\n预览和编辑框都没有改动，可以换一个密码再试。").arg(fileName);
}

QString folderNotShownNote(const QString &folder)
{
    return QStringLiteral("没能打开备份文件夹：这里没有能显示文件夹的程序。备份在“%1”。")
        .arg(QDir::toNativeSeparators(folder));
}

// backupKeepsText picks the closing sentence: whether the unsaved text survives in the backup
// folder or is lost. An untitled backup is named as kUntitled.
QString unsavedQuestion(const QString &title, const QString &backupTitle, bool backupKeepsText)
{
    const QString kept = backupKeepsText ? QStringLiteral("不保存的话，现在的文本留在备份文件夹里。")
                                         : QStringLiteral("自动备份没有开启，不保存的话，现在的文本就没有了。");
    return QStringLiteral("编辑框里“%1”的文本还没有保存。\r\n恢复备份会结束这次书写，换成备份“%2”的文本。\r\n")
               .arg(title, shownTitle(backupTitle))
        + kept;
}

}  // namespace

BackupWindowController::BackupWindowController(AppContext &context, WritingSession &session, Editor editor,
                                               DocumentPasswords &passwords, BackupController &backup,
                                               BackupWindowView &view, QObject *parent)
    : QObject(parent)
    , context_(context)
    , session_(session)
    , editor_(editor)
    , passwords_(passwords)
    , backup_(backup)
    , view_(view)
{
}

BackupWindowController::~BackupWindowController()
{
    forgetOpened();
}

void BackupWindowController::openWindow()
{
    // The text typed a moment ago is in the list.
    backup_.flush();
    refresh();
    view_.showWindow();
}

void BackupWindowController::refresh()
{
    const QString folder = backup_.copy().backupFolderPath();
    titles_ = BackupCatalog(folder).titles();
    view_.showFolder(QDir::toNativeSeparators(folder));
    QStringList names;
    for (const BackupTitle &title : titles_)
        names << shownTitle(title.title);
    // Cleared before the list is rebuilt, so chosenBackup() never pairs an old row with the new
    // titles_.
    title_ = -1;
    view_.showTitles(names, titles_.empty() ? -1 : 0);
    if (titles_.empty()) {
        // The empty case also drops any opened text and wipes its password, and it disables both
        // buttons.
        forgetOpened();
        backupIndex_ = -1;
        view_.showBackups({}, -1);
        view_.showPreview(QString());
        view_.showNote(kNoBackups);
        view_.setUnlockEnabled(false);
        view_.setRestoreEnabled(false);
        return;
    }
    chooseTitle(0);
}

void BackupWindowController::chooseTitle(int index)
{
    // An out-of-range index, including -1, leaves the current choice as it is.
    if (index < 0 || index >= int(titles_.size()))
        return;
    title_ = index;
    QList<BackupWindowView::Row> rows;
    for (const BackupEntry &entry : titles_[size_t(index)].backups) {
        // Each entry gives a row: the minute it was written, its size, its kind, and whether it is
        // an older generation or the last backup.
        rows.append({entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm")), sizeText(entry.size),
                     kindName(entry.kind), entry.generation ? kGeneration : kCurrentBackup});
    }
    view_.showBackups(rows, 0);
    chooseBackup(0);
}

// Null unless both indexes are in range. The pointer points into titles_, so it is only good until
// refresh() replaces that list.
const BackupEntry *BackupWindowController::chosenBackup() const
{
    if (title_ < 0 || title_ >= int(titles_.size()))
        return nullptr;
    const std::vector<BackupEntry> &backups = titles_[size_t(title_)].backups;
    if (backupIndex_ < 0 || backupIndex_ >= int(backups.size()))
        return nullptr;
    return &backups[size_t(backupIndex_)];
}

QString BackupWindowController::chosenPath() const
{
    const BackupEntry *entry = chosenBackup();
    return entry ? QDir(backup_.copy().backupFolderPath()).filePath(entry->fileName) : QString();
}

void BackupWindowController::forgetOpened()
{
    // The password bytes are overwritten before the optional is reset, so they do not outlive the
    // choice. The text is not wiped.
    if (opened_)
        wipeBytes(opened_->password);
    opened_.reset();
}

void BackupWindowController::chooseBackup(int index)
{
    // Forgetting first means a password given for one backup never opens another.
    forgetOpened();
    backupIndex_ = index;
    const BackupEntry *entry = chosenBackup();
    view_.showPreview(QString());
    // Restore stays enabled for a locked backup because restoreToEditor unlocks it first.
    view_.setRestoreEnabled(entry != nullptr);
    view_.setUnlockEnabled(entry && entry->kind != BackupKind::PlainText);
    if (!entry) {
        view_.showNote(QString());
        return;
    }
    if (entry->kind == BackupKind::PlainText) {
        readPlain(*entry);
        return;
    }
    view_.showNote(kLocked);
}

bool BackupWindowController::readPlain(const BackupEntry &entry)
{
    const DocumentBytesResult read = readBackupBytes(chosenPath());
    if (read.failure) {
        view_.showNote(unreadableNote(entry.fileName, read.failure->reason));
        view_.setRestoreEnabled(false);
        return false;
    }
    // A plain backup holds systemBytes, so it is decoded as system text and given a new document's
    // format, with no password or key.
    opened_ = OpenedBackup{DocumentCodec::decodeSystemText(read.bytes), DocumentFormat::newDocument(), {}, nullptr};
    showOpened();
    return true;
}

void BackupWindowController::showOpened()
{
    view_.showPreview(opened_->text);
    view_.showNote(QString());
    view_.setUnlockEnabled(false);
    view_.setRestoreEnabled(true);
}

bool BackupWindowController::unlockBackup()
{
    // Already opened, as after a preview: no password is asked a second time.
    if (opened_)
        return true;
    const BackupEntry *entry = chosenBackup();
    if (!entry)
        return false;
    if (entry->kind == BackupKind::PlainText)
        return readPlain(*entry);
    const QString path = chosenPath();
    const DocumentBytesResult read = readBackupBytes(path);
    if (read.failure) {
        view_.showNote(unreadableNote(entry->fileName, read.failure->reason));
        return false;
    }
    if (entry->kind == BackupKind::Sealed) {
        // Asked until it opens, and each wrong password said, as for a sealed document.
        std::optional<DocumentPasswords::Unsealed> unsealed = passwords_.unsealWithAskedPassword(path, read.bytes);
        if (!unsealed)
            return false;
        DecodedDocument document = DocumentCodec::decodeSealedText(std::move(unsealed->plain));
        opened_ = OpenedBackup{std::move(document.text), document.format, std::move(unsealed->password), unsealed->key};
        showOpened();
        return true;
    }
    std::optional<QByteArray> password = passwords_.askPasswordLeavingSession();
    if (!password)
        return false;
    std::optional<QString> text = decipherBackupText(read.bytes, *password);
    // A wrong password is wiped and reported. opened_ stays empty, so the preview and the editor
    // are left unchanged.
    if (!text) {
        wipeBytes(*password);
        context_.prompter.inform(kProgramCaption, wrongPasswordMessage(entry->fileName));
        return false;
    }
    // The password moves into opened_, where forgetOpened() or restoreToEditor wipes it.
    opened_ = OpenedBackup{std::move(*text), DocumentFormat::encryptedDocument(), std::move(*password), nullptr};
    showOpened();
    return true;
}

// True once the editor is free for the restored text. That is the case when no writing is going
// on, when nothing is unsaved, when the save the user chose succeeds, or when the user chose to
// drop the text. It is false when the user keeps writing or the save fails.
bool BackupWindowController::endWritingForRestore()
{
    if (!session_.isWriting())
        return true;
    if (!editor_.unsaved.holdsUnsavedText()) {
        editor_.writing.endWriting();
        return true;
    }
    // The backup is on disk while the question is open; the question says the text is there only
    // when it is.
    const bool backupKeepsText = backup_.keepsTextNow();
    ChoiceRequest question;
    question.caption = kProgramCaption;
    // chosenBackup() is non-null here, because restoreToEditor returned earlier without one.
    question.text = unsavedQuestion(session_.title(), chosenBackup()->title, backupKeepsText);
    question.choices = {kSaveFirst, kReplaceUnsaved, kKeepWriting};
    // Enter saves; Esc, like closing the box, keeps writing.
    question.defaultChoice = 0;
    question.escapeChoice = 2;
    // QList::value gives an empty string for an index out of range, which matches no choice and
    // falls through to keep writing.
    const QString answer = question.choices.value(context_.prompter.choose(question));
    if (answer == kSaveFirst)
        return editor_.saver.saveDocument() == DocumentSaver::SaveOutcome::Saved;
    if (answer == kReplaceUnsaved) {
        editor_.writing.endWriting();
        return true;
    }
    return false;
}

void BackupWindowController::restoreToEditor()
{
    const BackupEntry *entry = chosenBackup();
    // Unlocking comes before ending the writing: a cancelled or wrong password leaves the current
    // session untouched.
    if (!entry || !unlockBackup() || !endWritingForRestore())
        return;
    // The opened text is moved out and opened_ is emptied, so forgetOpened() later has nothing
    // left to wipe.
    OpenedBackup restored = std::move(*opened_);
    opened_.reset();
    // The writing ended above has begun a new backup session: the first backup of the restored
    // text keeps what that title's backup holds now as a generation.
    const QString title = entry->title.isEmpty() ? temporaryTitle(context_.clock.now()) : entry->title;
    editor_.writing.showTitle(title);
    // Read from disk: it earns no word-count marks. A ciphered backup's password is the new
    // session's before its text arrives, so the text is never backed up in the clear.
    session_.setDocumentOpened(true);
    if (restored.format.encrypted || restored.format.sealed) {
        session_.setPassword(restored.password);
        session_.setSealingKey(restored.sealingKey);
        session_.setOpenedContent(restored.format, true);
    }
    // Wiped here for every kind, after the session was handed the password.
    wipeBytes(restored.password);
    editor_.writing.beginWriting(true);
    editor_.text.setEditorText(restored.text);
    // The restored text counts as unsaved, although it was read from disk.
    editor_.unsaved.markTextUnsaved();
    view_.closeWindow();
    editor_.text.focusEditor();
    Q_EMIT backupRestored();
}

void BackupWindowController::openBackupFolder()
{
    // When the folder cannot be shown, the note tells its path with native separators instead.
    if (!backup_.openBackupFolder())
        view_.showNote(folderNotShownNote(backup_.copy().backupFolderPath()));
}
