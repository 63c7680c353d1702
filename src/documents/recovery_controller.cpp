#include "documents/recovery_controller.h"

#include "core/app_context.h"
#include "core/atomic_file.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/backup_copy.h"
#include "documents/backup_file_text.h"
#include "documents/document_codec.h"
#include "documents/document_opener.h"
#include "documents/recovery_messages.h"
#include "documents/recovery_view.h"
#include "documents/sealed_format.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"

#include <QFileInfo>

#include <utility>
#include <variant>

namespace {

// Two names of one file: a document named on the command line is the recorded one however it was
// written there.
bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString canonicalFirst = first.canonicalFilePath();
    if (!canonicalFirst.isEmpty() && canonicalFirst == second.canonicalFilePath())
        return true;
    return first.absoluteFilePath() == second.absoluteFilePath();
}

}  // namespace

RecoveryController::RecoveryController(AppContext &context, WritingSession &session, WritingView &view,
                                       RecoveryView &recoveryView, WritingMode &writing, DocumentOpener &opener)
    : context_(context)
    , session_(session)
    , view_(view)
    , recoveryView_(recoveryView)
    , writing_(writing)
    , opener_(opener)
    , record_(context.paths.programDir)
{
}

void RecoveryController::takeOverRecord()
{
    unfinished_ = record_.read();
    record_.remove();
    recorded_.reset();
}

void RecoveryController::offerUnfinishedText()
{
    if (!unfinished_)
        return;
    // Another text is being written (the command line named another document): the unfinished
    // one is offered when its title is started.
    if (session_.isWriting())
        return;
    const RecordedSession unfinished = *std::exchange(unfinished_, std::nullopt);
    const bool fileExists = !unfinished.filePath.isEmpty() && QFileInfo(unfinished.filePath).isFile();
    // A ciphered backup opens only with the document's password, which is asked when the document
    // is opened: the offer comes then, not from a password window nobody expects at start.
    if (unfinished.backupKind != BackupKind::PlainText) {
        if (QFileInfo::exists(backupPath(unfinished.title, unfinished.backupKind)))
            context_.prompter.inform(kProgramCaption, RecoveryMessages::cipheredBackupWaits(
                                                          unfinished.title, unfinished.filePath, fileExists));
        return;
    }
    if (fileExists)
        offerStartingFromFile(unfinished);
    else
        offerStartingWithoutFile(unfinished);
}

void RecoveryController::offerStartingFromFile(const RecordedSession &unfinished)
{
    RecoveryFacts facts = backupFacts(unfinished.title, unfinished.backupKind);
    addFileFacts(facts, unfinished.filePath);
    if (const std::optional<QByteArray> bytes = readWholeFile(unfinished.filePath))
        facts.openedText = DocumentCodec::decodePlain(*bytes).text;
    if (RecoveryCheck::decide(facts) != RecoveryDecision::Offer
        || !ask(unfinished.title, unfinished.filePath, facts))
        return;
    // The document is opened as the open command opens it, and the backup's text goes in after.
    restoring_ = true;
    opener_.open(unfinished.filePath, OpenSource::Dialog);
    restoring_ = false;
    if (session_.isWriting() && sameFile(session_.openedFilePath(), unfinished.filePath))
        restoreBackupText(*facts.backupText);
}

void RecoveryController::offerStartingWithoutFile(const RecordedSession &unfinished)
{
    RecoveryFacts facts = backupFacts(unfinished.title, unfinished.backupKind);
    facts.openedText = WritingMode::titleLine(unfinished.title);
    if (!unfinished.filePath.isEmpty())
        addFileFacts(facts, unfinished.filePath);
    if (RecoveryCheck::decide(facts) != RecoveryDecision::Offer
        || !ask(unfinished.title, unfinished.filePath, facts))
        return;
    // Writing begins under the title as a new text, and the backup's text replaces the title line.
    restoring_ = true;
    writing_.showTitle(unfinished.title);
    writing_.beginWriting();
    restoring_ = false;
    restoreBackupText(*facts.backupText);
}

void RecoveryController::noteOpening(const QString &title)
{
    openingTitle_ = title;
    openingBackups_.clear();
    for (const BackupKind kind : {BackupKind::PlainText, BackupKind::Encrypted, BackupKind::Sealed})
        openingBackups_[kind] = readBackup(title, kind);
}

void RecoveryController::checkOpenedDocument()
{
    const QString openingTitle = std::exchange(openingTitle_, QString());
    const auto openingBackups = std::exchange(openingBackups_, {});
    if (restoring_ || !session_.isWriting())
        return;
    const QString title = session_.title();
    const QString path = session_.openedFilePath();
    settleUnfinished(title, path);
    const BackupKind kind = sessionBackupKind();
    // The backup as the opening found it: a warning or a password window may have let the opened
    // text reach it since.
    RecoveryFacts facts = title == openingTitle ? factsOf(openingBackups.at(kind), kind) : backupFacts(title, kind);
    facts.openedText = view_.editorText();
    addFileFacts(facts, path);
    if (RecoveryCheck::decide(facts) == RecoveryDecision::Offer && ask(title, path, facts))
        restoreBackupText(*facts.backupText);
}

void RecoveryController::checkNewText()
{
    // An opening begins writing too; it is checked once its text is in.
    if (restoring_ || opener_.isOpening() || !session_.isWriting())
        return;
    // A new text under a title is offered the backup only when that title was left unfinished:
    // otherwise its backup is the text of a document saved or cleared as the writer chose.
    const QString title = session_.title();
    if (!unfinished_ || unfinished_->title != title)
        return;
    const RecordedSession unfinished = *std::exchange(unfinished_, std::nullopt);
    RecoveryFacts facts = backupFacts(title, unfinished.backupKind);
    facts.openedText = view_.editorText();
    if (RecoveryCheck::decide(facts) == RecoveryDecision::Offer && ask(title, QString(), facts))
        restoreBackupText(*facts.backupText);
}

void RecoveryController::settleUnfinished(const QString &title, const QString &filePath)
{
    if (unfinished_ && (unfinished_->title == title || sameFile(unfinished_->filePath, filePath)))
        unfinished_.reset();
}

BackupKind RecoveryController::sessionBackupKind() const
{
    if (session_.openedFormat().sealed)
        return BackupKind::Sealed;
    return session_.openedFormat().encrypted ? BackupKind::Encrypted : BackupKind::PlainText;
}

QString RecoveryController::backupPath(const QString &title, BackupKind kind) const
{
    return BackupCopy::backupFilePathIn(context_.paths.programDir, title, kind);
}

std::optional<RecoveryController::StoredBackup> RecoveryController::readBackup(const QString &title,
                                                                              BackupKind kind) const
{
    const QString path = backupPath(title, kind);
    DocumentBytesResult read = readBackupBytes(path);
    if (read.failure)
        return std::nullopt;
    const QFileInfo file(path);
    return StoredBackup{std::move(read.bytes), file.lastModified(), file.size()};
}

RecoveryFacts RecoveryController::backupFacts(const QString &title, BackupKind kind) const
{
    return factsOf(readBackup(title, kind), kind);
}

RecoveryFacts RecoveryController::factsOf(const std::optional<StoredBackup> &backup, BackupKind kind) const
{
    RecoveryFacts facts;
    if (!backup)
        return facts;
    facts.backupTime = backup->time;
    facts.backupSize = backup->size;
    switch (kind) {
    case BackupKind::PlainText:
        facts.backupText = DocumentCodec::decodeSystemText(backup->bytes);
        break;
    case BackupKind::Encrypted: {
        // Nothing tells a wrong key but the garbled text it gives: such a text is not offered.
        if (!session_.password().isEmpty())
            facts.backupText = decipherBackupText(backup->bytes, session_.password());
        break;
    }
    case BackupKind::Sealed: {
        // A backup sealed under another password (changed since) does not open: not offered.
        const std::shared_ptr<const SealingKey> &key = session_.sealingKey();
        if (!key)
            break;
        std::variant<QByteArray, UnsealError> plain = unsealBytes(backup->bytes, *key);
        if (QByteArray *opened = std::get_if<QByteArray>(&plain))
            facts.backupText = DocumentCodec::decodeSealedText(std::move(*opened)).text;
        break;
    }
    }
    return facts;
}

void RecoveryController::addFileFacts(RecoveryFacts &facts, const QString &path)
{
    facts.fromFile = !path.isEmpty();
    if (!facts.fromFile)
        return;
    const QFileInfo file(path);
    facts.fileExists = file.isFile();
    if (facts.fileExists) {
        facts.fileTime = file.lastModified();
        facts.fileSize = file.size();
    }
}

bool RecoveryController::ask(const QString &title, const QString &filePath, const RecoveryFacts &facts)
{
    ChoiceRequest request;
    request.caption = kProgramCaption;
    request.text = RecoveryMessages::offerText(title, filePath, facts);
    request.preview = RecoveryMessages::kPreviewHeading + RecoveryMessages::preview(*facts.backupText);
    request.choices = {RecoveryMessages::kRestore, RecoveryMessages::kKeepBackup};
    request.defaultChoice = 0;
    request.escapeChoice = 1;
    recoveryView_.showBehindQuestion();
    return context_.prompter.choose(request) == 0;
}

void RecoveryController::recordSession()
{
    std::optional<RecordedSession> now;
    if (session_.isWriting() && !session_.title().isEmpty())
        now = RecordedSession{session_.title(), session_.openedFilePath(), sessionBackupKind()};
    // The end of writing empties the title before the mode goes idle: nothing to record then.
    if (session_.isWriting() && session_.title().isEmpty())
        return;
    if (now == recorded_)
        return;
    if (now) {
        if (record_.write(*now))
            recorded_ = now;
    } else {
        record_.remove();
        recorded_.reset();
    }
}

void RecoveryController::forgetSession()
{
    record_.remove();
    recorded_.reset();
}

void RecoveryController::restoreBackupText(const QString &text)
{
    recoveryView_.replaceEditorTextUndoably(text);
    Q_EMIT textRestored();
}
