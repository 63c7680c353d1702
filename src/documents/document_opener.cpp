#include "documents/document_opener.h"

#include "core/app_context.h"
#include "core/clock.h"
#include "core/day_stamp.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/document_codec.h"
#include "documents/document_messages.h"
#include "documents/document_passwords.h"
#include "documents/document_path.h"
#include "documents/recent_documents.h"
#include "documents/sealed_format.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "platform/file_start.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

#include <QFileInfo>
#include <QScopedValueRollback>

DocumentOpener::DocumentOpener(AppContext &context, WritingSession &session, WritingView &view, WritingMode &writing,
                               Settings &settings, DocumentPasswords &passwords, RecentDocuments &recent)
    : context_(context)
    , session_(session)
    , view_(view)
    , writing_(writing)
    , settings_(settings)
    , passwords_(passwords)
    , recent_(recent)
{
}

void DocumentOpener::chooseAndOpen()
{
    // Set before the dialog, so a cancelled dialog leaves it set too.
    session_.setDocumentOpened(true);
    FileDialogRequest request;
    request.directory = recent_.dialogFolder(context_.paths.programDir);
    request.filters = DocumentMessages::kOpenFilters;
    if (const std::optional<QString> path = context_.prompter.chooseOpenFile(request))
        open(*path, OpenSource::Dialog);
}

void DocumentOpener::openRecent(const QString &path)
{
    // A link whose file is gone is gone too.
    if (!QFileInfo::exists(path)) {
        context_.prompter.inform(kProgramCaption, DocumentMessages::recentMissingMessage(path));
        recent_.forget(path);
        return;
    }
    open(path, OpenSource::Dialog);
}

void DocumentOpener::openDropped(const QStringList &paths)
{
    for (const QString &path : paths)
        open(path, OpenSource::Drop);
}

void DocumentOpener::open(const QString &path, OpenSource source)
{
    const QScopedValueRollback opening(opening_, true);
    // The dialog and a drop count as opening a document whatever follows; the command line only
    // once its file has been read.
    if (source != OpenSource::CommandLine)
        session_.setDocumentOpened(true);
    const QString extension = fileExtensionOf(path);
    const bool namedDocument = isSealedDocumentPath(path) || extension == QLatin1String(kTextDocumentExtension)
        || extension == QLatin1String(kEncryptedDocumentExtension)
        || (source == OpenSource::CommandLine && extension != QLatin1String(kSoundFileExtension));
    // Any other name is a sealed document only when its header says so.
    if (!namedDocument && !holdsSealedHeader(regularFileStart(path, kSealedHeaderSize + kSealedTagSize))) {
        openOther(path, source);
        return;
    }
    if (refuseWhileWriting())
        return;
    // Read before anything changes; the bytes read tell a sealed document, whatever its name. A
    // text that merely begins with the magic, with no header after it, is a text.
    DocumentBytesResult file = readDocumentBytes(path);
    if (refuseUnreadable(path, file.failure))
        return;
    if (!namedDocument || isSealedDocumentPath(path) || holdsSealedHeader(file.bytes))
        openSealed(path, file.bytes, source);
    else if (extension == QLatin1String(kEncryptedDocumentExtension))
        openEncrypted(path, file.bytes, source);
    else
        openText(path, std::move(file.bytes), source);
}

void DocumentOpener::openOther(const QString &path, OpenSource source)
{
    if (fileExtensionOf(path) == QLatin1String(kSoundFileExtension))
        Q_EMIT wavOpened(path);
    else if (source == OpenSource::Drop)
        context_.prompter.inform(kProgramCaption, DocumentMessages::kUnsupportedDrop);
}

void DocumentOpener::openText(const QString &path, QByteArray bytes, OpenSource source)
{
    const DecodedDocument document = DocumentCodec::decodePlain(std::move(bytes));
    if (refuseTooManyLines(path, document))
        return;
    enterWriting(path, source, [&] { showDocument(document, path); });
}

void DocumentOpener::openEncrypted(const QString &path, const QByteArray &bytes, OpenSource source)
{
    // Deciphered once the password is given; taking the cipher text as the text would store it
    // encrypted twice on the next save.
    enterWriting(path, source, [&] {
        passwords_.askDocumentPassword();
        showDocument(DocumentCodec::decodeEncrypted(bytes, session_.documentKey()), path);
    });
    markEncryptedDocumentUsed();
}

void DocumentOpener::openSealed(const QString &path, const QByteArray &bytes, OpenSource source)
{
    // A header that no password can help is said before the password is asked.
    const auto header = readSealedHeader(bytes);
    if (const auto *error = std::get_if<SealedHeaderError>(&header)) {
        const UnsealError reason = *error == SealedHeaderError::UnknownVersion ? UnsealError::UnknownVersion
            : *error == SealedHeaderError::Malformed                            ? UnsealError::Malformed
                                                                                : UnsealError::Truncated;
        context_.prompter.inform(kProgramCaption, DocumentMessages::sealedOpenFailure(path, reason));
        return;
    }
    // Nothing changes until the text is unsealed: a wrong password shows nothing.
    std::optional<DocumentPasswords::Unsealed> opened = passwords_.unsealWithAskedPassword(path, bytes);
    if (!opened)
        return;
    const DecodedDocument document = DocumentCodec::decodeSealedText(std::move(opened->plain));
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
    // A sealed document named on the command line arrives as one chosen in the dialog.
    const OpenSource arrival = source == OpenSource::Drop ? OpenSource::Drop : OpenSource::Dialog;
    enterWriting(path, arrival, [&] { showDocument(document, path); });
    markEncryptedDocumentUsed();
}

void DocumentOpener::enterWriting(const QString &path, OpenSource source, const std::function<void()> &giveText)
{
    Q_EMIT documentOpening(baseTitleOf(path));
    if (source == OpenSource::CommandLine) {
        // A new text begins under the file's title, and the file's text replaces it.
        writing_.showTitle(baseTitleOf(path));
        writing_.startOrStopWriting();
        session_.setDocumentOpened(true);
        session_.setOpenedFilePath(path);
        giveText();
        recent_.note(path);
        Q_EMIT documentOpened();
        return;
    }
    session_.setOpenedFilePath(path);
    writing_.showTitle(baseTitleOf(path));
    // The open command begins writing before the text arrives; a drop gives the text first.
    if (source == OpenSource::Drop)
        giveText();
    beginWritingKeepingText();
    if (source == OpenSource::Dialog)
        giveText();
    recent_.note(path);
    Q_EMIT documentOpened();
}

bool DocumentOpener::refuseWhileWriting()
{
    if (!session_.isWriting())
        return false;
    context_.prompter.inform(kProgramCaption, DocumentMessages::kBusyWriting);
    return true;
}

bool DocumentOpener::refuseUnreadable(const QString &path, const std::optional<DocumentReadFailure> &failure)
{
    if (!failure)
        return false;
    if (failure->error == FileReadError::TooLarge) {
        const std::optional<qint64> size = failure->size >= 0 ? std::optional<qint64>(failure->size) : std::nullopt;
        context_.prompter.inform(kProgramCaption, DocumentMessages::tooLargeMessage(path, size));
    } else {
        context_.prompter.inform(kProgramCaption, DocumentMessages::unreadableFileMessage(path, failure->reason));
    }
    return true;
}

bool DocumentOpener::refuseTooManyLines(const QString &path, const DecodedDocument &document)
{
    const qsizetype lines = document.text.count(QLatin1Char('\n'));
    if (lines <= kMostOpenableLines)
        return false;
    context_.prompter.inform(kProgramCaption, DocumentMessages::tooManyLinesMessage(path, lines));
    return true;
}

void DocumentOpener::beginWritingKeepingText()
{
    writing_.startOrStopWriting(true);
}

void DocumentOpener::showDocument(const DecodedDocument &document, const QString &path)
{
    session_.setOpenedContent(document.format, document.holdsExactText());
    view_.setEditorText(document.text);
    if (!document.holdsExactText())
        context_.prompter.inform(kProgramCaption, DocumentMessages::inexactFileWarning(path, document));
}

void DocumentOpener::markEncryptedDocumentUsed()
{
    // Marked whatever the password: nothing can tell a wrong one.
    settings_.write(SettingSection::software, SettingKey::qmfUsed, dayStamp(context_.clock.now().date()));
}
