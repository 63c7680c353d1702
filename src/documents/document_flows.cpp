/*
 * Carries documents between the file dialogs, the password window, the session and the editor
 * view. Opening reads the file first and refuses an unreadable, oversized or over-long one before
 * the session changes; only then does it record the path and format, show the title, start writing
 * mode and put the text in the editor, in an order that depends on whether the file came from the
 * open command or a drop. Saving takes the format from the path (the opened file's own format when
 * overwriting it), gets a password or a sealing key, and writes through the document_file
 * functions. A failed write is reported and leaves writing mode on. At shut-down the opened file
 * is compared with the editor's text, and the save flow repeats until it saves or is cancelled.
 */
#include "documents/document_flows.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/day_stamp.h"
#include "core/gbk_codec.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/document_path.h"
#include "documents/sealed_format.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/theme_view.h"

#include <QDir>

namespace {

// The extensions are compared with fileExtensionOf's result using QString ==, so the match is
// case-sensitive on whatever that function returns.
const QString &kCaption = kProgramCaption;
const QString kTextExtension = QStringLiteral("txt");
const QString kEncryptedExtension = QStringLiteral("qmf");
const QString kSoundExtension = QStringLiteral("wav");

// The dialog starts on every kind it opens, so no document hides behind the first choice.
const QStringList kOpenFilters = {
    QStringLiteral("——下拉选择文件种类—— (*.txt *.qmf *.pmseal *.wav)"),
    QStringLiteral("文本文档（*.txt） (*.txt)"),
    QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
    QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)"),
    QStringLiteral("音乐文件（*.wav） (*.wav)"),
};
// Saving offers only the three formats this class can write; a .wav cannot be chosen, and a name
// without a suffix gets kTextExtension through the request.
const QStringList kSaveFilters = {
    QStringLiteral("文本文档（*.txt） (*.txt)"),
    QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
    QStringLiteral("Penmoor强加密文档（*.pmseal） (*.pmseal)"),
};

// Used in every message, so a path is shown in the platform's separators rather than Qt's forward
// slashes.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

// Only references are kept, so every object passed in must outlive this one.
DocumentFlows::DocumentFlows(AppContext &context, WritingSession &session, WritingView &view, WritingMode &writing,
                             Settings &settings, ThemeView &theme)
    : context_(context)
    , session_(session)
    , view_(view)
    , writing_(writing)
    , settings_(settings)
    , theme_(theme)
{
}

// Meant only for a document that is not exact, as showDocument calls it: when the text was not cut
// at a zero byte, the third wording about undecodable bytes is taken. For example, a file cut at a
// zero byte with no stray bytes before it takes the second branch, and an encrypted one also gets
// the wrong-password hint.
QString DocumentFlows::inexactFileWarning(const QString &path, const DecodedDocument &document)
{
    const QString zeroByte = QStringLiteral("文件“%1”在结尾之前有一个零字节，零字节之后的内容编辑器无法显示，只打开了它前面的部分。");
    const QString undecodable = QStringLiteral("文件“%1”中有些字节不是能识别的文字，编辑器无法原样显示它们（多显示为“\uFFFD”）。");
    QString text;
    if (document.truncatedAtZeroByte && document.undecodableBytes) {
        text = zeroByte.arg(shownPath(path))
               + QStringLiteral("前面的部分里还有些字节不是能识别的文字，编辑器无法原样显示它们。\r\n"
                                "用“是”覆盖原文件保存会丢失零字节之后的内容和这些字节；要保留它们，请保存到其他位置。");
    } else if (document.truncatedAtZeroByte) {
        text = zeroByte.arg(shownPath(path))
               + QStringLiteral("\r\n用“是”覆盖原文件保存会丢失零字节之后的内容；要保留它们，请保存到其他位置。");
    } else {
        text = undecodable.arg(shownPath(path))
               + QStringLiteral("\r\n用“是”覆盖原文件保存会丢失这些字节；要保留它们，请保存到其他位置。");
    }
    if (document.format.encrypted)
        text += QStringLiteral("\r\n加密文档出现这种情况，多半是密码不对。");
    return text;
}

// Asked by mayOverwrite with OK and Cancel, only when the opened file's text was inexact.
QString DocumentFlows::inexactOverwriteQuestion(const QString &path)
{
    return QStringLiteral("原文件“%1”中有编辑器没能原样打开的内容，覆盖后将永久丢失。\r\n确定要覆盖原文件么？")
        .arg(shownPath(path));
}

// The limit is shown in whole MB, using integer division; a known size is shown with one decimal.
// For example, 52,428,800 bytes shows as 50.0.
QString DocumentFlows::tooLargeMessage(const QString &path, std::optional<qint64> size)
{
    const qint64 limitMb = kLargestOpenableFile / (1024 * 1024);
    if (!size) {
        return QStringLiteral("文件“%1”超过了能打开的 %2 MB，没有打开。\r\n请把它分成几个较小的文件再打开。")
            .arg(shownPath(path))
            .arg(limitMb);
    }
    return QStringLiteral("文件“%1”有 %2 MB，超过了能打开的 %3 MB，没有打开。\r\n请把它分成几个较小的文件再打开。")
        .arg(shownPath(path))
        .arg(double(*size) / (1024 * 1024), 0, 'f', 1)
        .arg(limitMb);
}

QString DocumentFlows::unreadableFileMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("无法打开文件“%1”：%2").arg(shownPath(path), reason);
}

// lines is the newline count that refuseTooManyLines measured, so it is one less than the visible
// lines of a text with no final newline.
QString DocumentFlows::tooManyLinesMessage(const QString &path, qsizetype lines)
{
    return QStringLiteral("文件“%1”有 %2 行，超过了能打开的 %3 行，没有打开。\r\n请把它分成几个较小的文件再打开。")
        .arg(shownPath(path))
        .arg(lines)
        .arg(kMostOpenableLines);
}

QString DocumentFlows::unsavedTextHint()
{
    return QStringLiteral("正在编辑的文本没有丢失，请换个位置再保存。");
}

// Only WrongKeyOrDamaged lets unsealWithAskedPassword ask again; NotSealed shares its wording but
// ends the attempt. Truncated and BadLimits share a "damaged" wording.
QString DocumentFlows::sealedOpenFailure(const QString &path, UnsealError error)
{
    QString reason;
    switch (error) {
    case UnsealError::WrongKeyOrDamaged:
    case UnsealError::NotSealed:
        reason = kWrongPasswordOrDamaged;
        break;
    case UnsealError::Truncated:
    case UnsealError::BadLimits:
        reason = QStringLiteral("文件已损坏");
        break;
    case UnsealError::UnknownVersion:
        reason = QStringLiteral("它是更新版本的Penmoor保存的，请升级后再打开");
        break;
    case UnsealError::KeyNotDerived:
        reason = QStringLiteral("内存不足，无法由密码算出密钥");
        break;
    }
    // The reason on a line of its own: a long path must not break it.
    return QStringLiteral("无法打开文件“%1”：\r\n%2").arg(shownPath(path), reason);
}

// The dialog opens in the program's folder with the current title offered as the file name.
std::optional<QString> DocumentFlows::chooseSavePath()
{
    FileDialogRequest request;
    request.directory = context_.paths.programDir;
    request.fileName = view_.title();
    request.filters = kSaveFilters;
    request.defaultSuffix = kTextExtension;
    return context_.prompter.chooseSaveFile(request);
}

// A document with no file goes straight to the dialog. For an opened one, Yes overwrites it after
// the inexact check. No goes to the dialog and checks mayOverwrite again, because the writer may
// pick the opened file there. Any other answer, such as Cancel or a closed window, cancels.
DocumentFlows::SaveOutcome DocumentFlows::saveDocument(WritingEnd end)
{
    if (session_.openedFilePath().isEmpty()) {
        const std::optional<QString> path = chooseSavePath();
        return path ? writeAndEnd(*path, end) : SaveOutcome::Cancelled;
    }
    switch (context_.prompter.ask(kCaption, kOverwriteQuestion, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        if (!mayOverwrite(session_.openedFilePath()))
            return SaveOutcome::Cancelled;
        return writeAndEnd(session_.openedFilePath(), end);
    case PromptAnswer::No: {
        const std::optional<QString> path = chooseSavePath();
        return path && mayOverwrite(*path) ? writeAndEnd(*path, end) : SaveOutcome::Cancelled;
    }
    default:
        return SaveOutcome::Cancelled;
    }
}

// An empty opened path never matches, not even an empty argument. The comparison is on the exact
// string, so a different spelling of the same file is treated as elsewhere.
bool DocumentFlows::isOpenedFile(const QString &path) const
{
    return !session_.openedFilePath().isEmpty() && path == session_.openedFilePath();
}

// Short-circuits: the question is asked only when the path is the opened file and its text was not
// opened exactly.
bool DocumentFlows::mayOverwrite(const QString &path)
{
    // However the opened file was chosen again, writing it loses the bytes that showed as stand-ins.
    return !isOpenedFile(path) || !session_.openedTextInexact()
        || context_.prompter.ask(kCaption, inexactOverwriteQuestion(path), PromptButtons::OkCancel) == PromptAnswer::Ok;
}

// Cancelled also comes back from writeFile when a sealing key's password window is closed, and
// writing mode stays on then too.
DocumentFlows::SaveOutcome DocumentFlows::writeAndEnd(const QString &path, WritingEnd end)
{
    // A failed write keeps writing mode: ending it would throw the text away.
    const SaveOutcome outcome = writeFile(path);
    if (outcome != SaveOutcome::Saved)
        return outcome;
    writing_.endWriting(end);
    return SaveOutcome::Saved;
}

// Unlike saveDocument, this asks no overwrite question. Afterwards the written path becomes the
// session's and its content counts as exact, so a later save to it asks nothing.
DocumentFlows::SaveOutcome DocumentFlows::saveAndKeepWriting()
{
    if (!session_.isWriting())
        return SaveOutcome::Cancelled;
    QString path = session_.openedFilePath();
    if (path.isEmpty()) {
        const std::optional<QString> chosen = chooseSavePath();
        if (!chosen)
            return SaveOutcome::Cancelled;
        path = *chosen;
    } else if (!mayOverwrite(path)) {
        return SaveOutcome::Cancelled;
    }
    // Must be taken before setOpenedFilePath: once the path is the session's, formatForWriting
    // would return the old format instead of the one from the new name.
    const DocumentFormat format = formatForWriting(path);
    const SaveOutcome outcome = writeFile(path, WrittenFile::SessionDocument);
    if (outcome != SaveOutcome::Saved)
        return outcome;
    session_.setOpenedFilePath(path);
    session_.setOpenedContent(format, true);
    Q_EMIT documentSaved();
    return SaveOutcome::Saved;
}

DocumentFormat DocumentFlows::formatForWriting(const QString &path) const
{
    // Overwriting the opened file writes it back as it was opened; a new place takes its format
    // from the name, so a path holding ".qmf" is encrypted and one ending in ".pmseal" sealed.
    const bool overwriting = isOpenedFile(path);
    const DocumentFormat &current = session_.openedFormat();
    return overwriting ? current : current.forSavingTo(path);
}

// Both Cancelled and Failed give false; only a written file gives true.
bool DocumentFlows::writeDocumentFile(const QString &path)
{
    return writeFile(path) == SaveOutcome::Saved;
}

// The sealing key is kept by the session only when the written file is its document. A copy saved
// elsewhere leaves the session under its old key.
DocumentFlows::SaveOutcome DocumentFlows::writeFile(const QString &path, WrittenFile written)
{
    const bool overwriting = isOpenedFile(path);
    const bool sessionDocument = overwriting || written == WrittenFile::SessionDocument;
    const DocumentFormat format = formatForWriting(path);
    DocumentWriteResult result;
    if (format.sealed) {
        const std::shared_ptr<const SealingKey> key = sealingKeyForSaving(overwriting);
        if (!key)
            return SaveOutcome::Cancelled;
        result = writeSealedDocumentFile(path, view_.editorText(), format, *key);
        // The session's document is now under this key: the backup, which must never hold the
        // text unsealed, and the shut-down use it.
        if (result.ok && sessionDocument)
            session_.setSealingKey(key);
    } else {
        // If the window is closed here, the session's current password stays and the file is still
        // written with it.
        if (format.encrypted)
            askDocumentPassword();
        result = ::writeDocumentFile(path, view_.editorText(), format, session_.documentKey());
    }
    // Returning Failed rather than ending writing mode lets callers offer the save flow again
    // while the text is kept.
    if (!result.ok) {
        context_.prompter.inform(kCaption, result.message() + QStringLiteral("\r\n") + unsavedTextHint());
        return SaveOutcome::Failed;
    }
    Q_EMIT documentWritten();
    return SaveOutcome::Saved;
}

// The window is prefilled with the session's password, decoded from GBK. The request's copy is
// wiped once the window returns, and the returned password is the caller's to wipe.
std::optional<QString> DocumentFlows::askPassword(bool sealed)
{
    PasswordRequest request{GbkCodec::decode(session_.password()), theme_.editorBackground(),
                            theme_.titleLabelText()};
    request.sealed = sealed;
    std::optional<QString> password = context_.prompter.askPassword(request);
    wipeBytes(request.password.data(), size_t(request.password.size()) * sizeof(QChar));
    return password;
}

// The session keeps GBK bytes; both temporary copies are wiped. Closing the window leaves the
// session's password unchanged.
void DocumentFlows::askDocumentPassword()
{
    if (std::optional<QString> password = askPassword(false)) {
        QByteArray bytes = GbkCodec::encode(*password);
        session_.setPassword(bytes);
        wipeBytes(bytes);
        wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
    }
}

// The loop repeats only for an empty password. Any other outcome returns: a key, or nothing when
// the window is closed or derivation fails.
std::shared_ptr<const SealingKey> DocumentFlows::sealingKeyForSaving(bool overwriting)
{
    for (;;) {
        std::optional<QString> password = askPassword(true);
        if (!password)
            return nullptr;
        if (password->isEmpty()) {
            context_.prompter.inform(kCaption, kSealedNeedsPassword);
            continue;
        }
        // Two encodings of the same password: GBK is compared with and stored as the session's,
        // and UTF-8 feeds the key derivation.
        QByteArray sessionBytes = GbkCodec::encode(*password);
        QByteArray keyBytes = password->toUtf8();
        wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
        std::shared_ptr<const SealingKey> key;
        // The opened file's key serves as long as the password is the same: no derivation, and
        // the file keeps its salt. Anywhere else gets a salt of its own.
        if (overwriting && session_.sealingKey() && sessionBytes == session_.password()) {
            key = session_.sealingKey();
        } else {
            // Derivation runs under the prompter's busy state; a failure leaves key null.
            context_.prompter.runWhileBusy([&key, &keyBytes] { key = SealingKey::deriveForNewFile(keyBytes); });
        }
        wipeBytes(keyBytes);
        if (!key) {
            wipeBytes(sessionBytes);
            context_.prompter.inform(kCaption, QStringLiteral("内存不足，无法由密码算出密钥，没有保存。\r\n")
                                                   + unsavedTextHint());
            return nullptr;
        }
        // The password becomes the session's only once a key exists, so a failed derivation leaves
        // the old one.
        session_.setPassword(sessionBytes);
        wipeBytes(sessionBytes);
        return key;
    }
}

// Each attempt derives the key from the password and the file's own bytes, then unseals with it
// inside one busy call.
std::optional<DocumentFlows::Unsealed> DocumentFlows::unsealWithAskedPassword(const QString &path,
                                                                            const QByteArray &fileBytes)
{
    for (;;) {
        std::optional<QString> password = askPassword(true);
        if (!password)
            return std::nullopt;
        QByteArray keyBytes = password->toUtf8();
        std::shared_ptr<const SealingKey> key;
        // Starts as KeyNotDerived, so a failed derivation is reported as that without touching
        // unsealed again.
        std::variant<QByteArray, UnsealError> unsealed = UnsealError::KeyNotDerived;
        context_.prompter.runWhileBusy([&] {
            key = SealingKey::deriveForFile(keyBytes, fileBytes);
            if (key)
                unsealed = unsealBytes(fileBytes, *key);
        });
        wipeBytes(keyBytes);
        if (auto *plain = std::get_if<QByteArray>(&unsealed)) {
            // The password is handed on as GBK, the form the session stores and later compares in
            // sealingKeyForSaving.
            Unsealed opened{std::move(*plain), GbkCodec::encode(*password), key};
            wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
            return opened;
        }
        wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
        const UnsealError error = std::get<UnsealError>(unsealed);
        context_.prompter.inform(kCaption, sealedOpenFailure(path, error));
        // Another password may open it; nothing else would.
        if (error != UnsealError::WrongKeyOrDamaged)
            return std::nullopt;
    }
}

bool DocumentFlows::refuseWhileWriting()
{
    if (!session_.isWriting())
        return false;
    context_.prompter.inform(kCaption, kBusyWriting);
    return true;
}

// A negative size means the limit was passed only while reading, so the message gives no size; for
// example, -1 gives the wording without the MB figure.
bool DocumentFlows::refuseUnreadable(const QString &path, const std::optional<DocumentReadFailure> &failure)
{
    if (!failure)
        return false;
    if (failure->error == FileReadError::TooLarge) {
        const std::optional<qint64> size = failure->size >= 0 ? std::optional<qint64>(failure->size) : std::nullopt;
        context_.prompter.inform(kCaption, tooLargeMessage(path, size));
    } else {
        context_.prompter.inform(kCaption, unreadableFileMessage(path, failure->reason));
    }
    return true;
}

// Counts newline characters only. For example, a text with 250,001 newlines is refused, while one
// with exactly 250,000 is accepted.
bool DocumentFlows::refuseTooManyLines(const QString &path, const DecodedDocument &document)
{
    const qsizetype lines = document.text.count(QLatin1Char('\n'));
    if (lines <= kMostOpenableLines)
        return false;
    context_.prompter.inform(kCaption, tooManyLinesMessage(path, lines));
    return true;
}

void DocumentFlows::beginWritingKeepingText()
{
    writing_.startOrStopWriting(true);
}

// The session's exactness is recorded before the text arrives, and the warning comes after it is
// shown, so the writer sees the text behind it.
void DocumentFlows::showDocument(const DecodedDocument &document, const QString &path)
{
    session_.setOpenedContent(document.format, document.holdsExactText());
    view_.setEditorText(document.text);
    if (!document.holdsExactText())
        context_.prompter.inform(kCaption, inexactFileWarning(path, document));
}

// Stores today's day stamp under the software section's qmfUsed key.
void DocumentFlows::markEncryptedDocumentUsed()
{
    // Marked whatever the password: nothing can tell a wrong one.
    settings_.write(SettingSection::software, SettingKey::qmfUsed, dayStamp(context_.clock.now().date()));
}

// Both checks run before the session path or title changes, so a refused file leaves the current
// state untouched.
void DocumentFlows::openTextDocument(const QString &path, Source source)
{
    if (refuseWhileWriting())
        return;
    const DocumentReadResult read = readPlainDocumentFile(path);
    if (refuseUnreadable(path, read.failure) || refuseTooManyLines(path, read.document))
        return;
    session_.setOpenedFilePath(path);
    writing_.showTitle(baseTitleOf(path));
    // The open command begins writing before the text arrives; a drop gives the text first.
    if (source == Source::Drop)
        showDocument(read.document, path);
    beginWritingKeepingText();
    if (source == Source::OpenCommand)
        showDocument(read.document, path);
}

// There is no line check: the lines are known only after deciphering. A wrong password still shows
// the garbled text, and the exactness warning then follows. A drop asks for the password before
// writing begins; the open command asks after.
void DocumentFlows::openEncryptedDocument(const QString &path, Source source)
{
    if (refuseWhileWriting())
        return;
    // Read before anything changes; deciphered once the password is given.
    const DocumentBytesResult file = readDocumentBytes(path);
    if (refuseUnreadable(path, file.failure))
        return;
    session_.setOpenedFilePath(path);
    writing_.showTitle(baseTitleOf(path));
    if (source == Source::OpenCommand)
        beginWritingKeepingText();
    askDocumentPassword();
    showDocument(DocumentCodec::decodeEncrypted(file.bytes, session_.documentKey()), path);
    if (source == Source::Drop)
        beginWritingKeepingText();
    markEncryptedDocumentUsed();
}

// Static, because it looks only at the name and the file's first bytes.
bool DocumentFlows::opensSealed(const QString &path)
{
    return isSealedDocumentPath(path) || fileStartsSealed(path);
}

// The sealed check runs before the others in every open path, so a file with another name that
// starts with the seal still opens here.
void DocumentFlows::openSealedDocument(const QString &path, Source source)
{
    if (refuseWhileWriting())
        return;
    const DocumentBytesResult file = readDocumentBytes(path);
    if (refuseUnreadable(path, file.failure))
        return;
    // A header that no password can help is said before the password is asked.
    const auto header = readSealedHeader(file.bytes);
    if (const auto *error = std::get_if<SealedHeaderError>(&header)) {
        // Every header error other than UnknownVersion is reported as Truncated, because no
        // password can help any of them.
        const UnsealError reason =
            *error == SealedHeaderError::UnknownVersion ? UnsealError::UnknownVersion : UnsealError::Truncated;
        context_.prompter.inform(kCaption, sealedOpenFailure(path, reason));
        return;
    }
    // Nothing changes until the text is unsealed: a wrong password shows nothing.
    std::optional<Unsealed> opened = unsealWithAskedPassword(path, file.bytes);
    if (!opened)
        return;
    const DecodedDocument document = DocumentCodec::decodeSealedText(std::move(opened->plain));
    // The refused text's password is wiped and the session is left as it was.
    if (refuseTooManyLines(path, document)) {
        wipeBytes(opened->password);
        return;
    }
    session_.setDocumentOpened(true);
    session_.setOpenedFilePath(path);
    session_.setPassword(opened->password);
    wipeBytes(opened->password);
    // Before the text arrives: the backup of the text seals it with this key.
    session_.setSealingKey(opened->key);
    session_.setOpenedContent(document.format, document.holdsExactText());
    writing_.showTitle(baseTitleOf(path));
    if (source == Source::Drop)
        showDocument(document, path);
    beginWritingKeepingText();
    if (source == Source::OpenCommand)
        showDocument(document, path);
    markEncryptedDocumentUsed();
}

// A file chosen with another extension is silently ignored here, unlike a drop, which is told it
// is unsupported.
void DocumentFlows::openDocumentFile()
{
    // Set before the dialog, so a cancelled dialog leaves it set too.
    session_.setDocumentOpened(true);
    FileDialogRequest request;
    request.directory = context_.paths.programDir;
    request.filters = kOpenFilters;
    const std::optional<QString> path = context_.prompter.chooseOpenFile(request);
    if (!path)
        return;
    // A sealed document is known by its magic, whatever its name.
    if (opensSealed(*path)) {
        openSealedDocument(*path, Source::OpenCommand);
        return;
    }
    const QString extension = fileExtensionOf(*path);
    if (extension == kTextExtension)
        openTextDocument(*path, Source::OpenCommand);
    else if (extension == kEncryptedExtension)
        openEncryptedDocument(*path, Source::OpenCommand);
    else if (extension == kSoundExtension)
        Q_EMIT wavOpened(*path);
}

// Marks the document opened before any check, so a refused or unsupported drop also leaves it set.
void DocumentFlows::openDroppedFile(const QString &path)
{
    session_.setDocumentOpened(true);
    if (opensSealed(path)) {
        openSealedDocument(path, Source::Drop);
        return;
    }
    const QString extension = fileExtensionOf(path);
    if (extension == kTextExtension)
        openTextDocument(path, Source::Drop);
    else if (extension == kEncryptedExtension)
        openEncryptedDocument(path, Source::Drop);
    else if (extension == kSoundExtension)
        Q_EMIT wavOpened(path);
    else
        context_.prompter.inform(kCaption, kUnsupportedDrop);
}

// Each path goes through the full drop flow in turn, including the refusal while writing, with its
// own message.
void DocumentFlows::openDroppedFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        openDroppedFile(path);
}

// Unlike the other paths, this asks nothing about writing mode and reads the bytes itself. Writing
// mode starts before the text is shown, and the document is marked opened only after the checks
// pass.
void DocumentFlows::openCommandLineFile(const QString &path)
{
    const QString extension = fileExtensionOf(path);
    if (opensSealed(path)) {
        openSealedDocument(path, Source::OpenCommand);
        return;
    }
    if (extension == kSoundExtension) {
        Q_EMIT wavOpened(path);
        return;
    }
    const bool encrypted = extension == kEncryptedExtension;
    DocumentBytesResult file = readDocumentBytes(path);
    if (refuseUnreadable(path, file.failure))
        return;
    std::optional<DecodedDocument> plain;
    if (!encrypted) {
        // Only plain files get the line check before anything changes; an encrypted one is checked
        // by size only.
        plain = DocumentCodec::decodePlain(std::move(file.bytes));
        if (refuseTooManyLines(path, *plain))
            return;
    }
    writing_.showTitle(baseTitleOf(path));
    writing_.startOrStopWriting();
    session_.setDocumentOpened(true);
    session_.setOpenedFilePath(path);
    // An encrypted document is deciphered as the open command does: taking its cipher text as
    // the text would store it encrypted twice on the next save.
    if (encrypted) {
        askDocumentPassword();
        showDocument(DocumentCodec::decodeEncrypted(file.bytes, session_.documentKey()), path);
        markEncryptedDocumentUsed();
    } else {
        showDocument(*plain, path);
    }
}

// A sealed document without a session key never matches, so the shut-down falls back to the save
// flow.
bool DocumentFlows::openedFileHoldsText() const
{
    const DocumentFormat &format = session_.openedFormat();
    if (format.sealed) {
        return session_.sealingKey()
            && sealedDocumentFileMatches(session_.openedFilePath(), view_.editorText(), *session_.sealingKey());
    }
    return documentFileMatches(session_.openedFilePath(), view_.editorText(), format, session_.documentKey());
}

// Nothing is asked when not writing, or when the opened file still holds the text. The loop ends
// only on Saved or Cancelled, so each failed write leads back to the save question.
bool DocumentFlows::saveBeforeExit()
{
    if (!session_.isWriting())
        return true;
    if (!session_.openedFilePath().isEmpty() && openedFileHoldsText())
        return true;
    // A write that failed was reported, and the text is still here: the writer gets the save
    // flow again, to choose another place or to go back to the text.
    for (;;) {
        switch (saveDocument(WritingEnd::AtExit)) {
        case SaveOutcome::Saved:
            return true;
        case SaveOutcome::Cancelled:
            return false;
        case SaveOutcome::Failed:
            break;
        }
    }
}
