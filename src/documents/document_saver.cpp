#include "documents/document_saver.h"

#include "core/app_context.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/document_file.h"
#include "documents/document_messages.h"
#include "documents/document_passwords.h"
#include "documents/document_path.h"
#include "documents/recent_documents.h"
#include "documents/sealed_format.h"
#include "documents/writing_mode.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "settings/settings_model.h"

#include <QDir>

DocumentSaver::DocumentSaver(AppContext &context, WritingSession &session, WritingView &view, WritingMode &writing,
                             DocumentPasswords &passwords, const Settings &settings, RecentDocuments &recent)
    : context_(context)
    , session_(session)
    , view_(view)
    , writing_(writing)
    , passwords_(passwords)
    , settings_(settings)
    , recent_(recent)
{
}

std::optional<QString> DocumentSaver::chooseSavePath()
{
    FileDialogRequest request;
    request.directory = recent_.dialogFolder(context_.paths.programDir);
    request.fileName = view_.title();
    request.note = DocumentMessages::saveEncodingNote(plainFormatForNewPlace());
    request.filters = DocumentMessages::kSaveFilters;
    request.defaultSuffix = QLatin1String(kTextDocumentExtension);
    return context_.prompter.chooseSaveFile(request);
}

DocumentSaver::SaveOutcome DocumentSaver::saveDocument(WritingEnd end)
{
    if (session_.openedFilePath().isEmpty()) {
        const std::optional<QString> path = chooseSavePath();
        return path ? writeAndEnd(*path, end) : SaveOutcome::Cancelled;
    }
    switch (context_.prompter.ask(kProgramCaption, DocumentMessages::kOverwriteQuestion, PromptButtons::YesNoCancel)) {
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

bool DocumentSaver::isOpenedFile(const QString &path) const
{
    return !session_.openedFilePath().isEmpty() && path == session_.openedFilePath();
}

bool DocumentSaver::mayOverwrite(const QString &path)
{
    // However the opened file was chosen again, writing it loses the bytes that showed as stand-ins.
    return !isOpenedFile(path) || !session_.openedTextInexact()
        || context_.prompter.ask(kProgramCaption, DocumentMessages::inexactOverwriteQuestion(path),
                                 PromptButtons::OkCancel, PromptAnswer::Cancel)
        == PromptAnswer::Ok;
}

DocumentSaver::SaveOutcome DocumentSaver::writeAndEnd(const QString &path, WritingEnd end)
{
    // A failed write keeps writing mode: ending it would throw the text away.
    const SaveOutcome outcome = writeFile(path);
    if (outcome != SaveOutcome::Saved)
        return outcome;
    writing_.endWriting(end);
    return SaveOutcome::Saved;
}

DocumentSaver::SaveOutcome DocumentSaver::saveAndKeepWriting()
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
    const DocumentFormat format = formatForWriting(path);
    const SaveOutcome outcome = writeFile(path, WrittenFile::SessionDocument);
    if (outcome != SaveOutcome::Saved)
        return outcome;
    session_.setOpenedFilePath(path);
    session_.setOpenedContent(format, true);
    Q_EMIT documentSaved();
    return SaveOutcome::Saved;
}

DocumentFormat DocumentSaver::formatForWriting(const QString &path) const
{
    // Overwriting the opened file writes it back as it was opened; a new place takes its format
    // from the name, so a path holding ".qmf" is encrypted and one ending in ".pmseal" sealed.
    if (isOpenedFile(path))
        return session_.openedFormat();
    const DocumentFormat &current = session_.openedFormat();
    return (current.encrypted || current.sealed ? current : plainFormatForNewPlace()).forSavingTo(path);
}

DocumentFormat DocumentSaver::plainFormatForNewPlace() const
{
    const DocumentFormat &current = session_.openedFormat();
    if (current.encrypted || current.sealed)
        return current.forSavingTo(QString());
    if (!session_.openedFilePath().isEmpty())
        return current;
    // Read when the text is saved: the choice confirmed last, also in another running copy.
    return DocumentFormat::newDocumentIn(SettingsModel::storedNewDocumentsUtf8(settings_)
                                             ? DocumentFormat::Encoding::Utf8
                                             : DocumentFormat::Encoding::Gbk);
}

bool DocumentSaver::writeDocumentFile(const QString &path)
{
    return writeFile(path) == SaveOutcome::Saved;
}

DocumentSaver::SaveOutcome DocumentSaver::writeFile(const QString &path, WrittenFile written)
{
    const bool overwriting = isOpenedFile(path);
    const bool sessionDocument = overwriting || written == WrittenFile::SessionDocument;
    const DocumentFormat format = formatForWriting(path);
    DocumentWriteResult result;
    if (format.sealed) {
        const std::shared_ptr<const SealingKey> key = passwords_.sealingKeyForSaving(overwriting);
        if (!key)
            return SaveOutcome::Cancelled;
        result = writeSealedDocumentFile(path, view_.editorText(), format, *key);
        // The session's document is now under this key: the backup, which must never hold the
        // text unsealed, and the shut-down use it.
        if (result.ok && sessionDocument)
            session_.setSealingKey(key);
    } else {
        if (format.encrypted)
            passwords_.askDocumentPassword();
        // A text opened from an encrypted or sealed document stays its owner's alone, in whatever
        // format it is saved.
        const DocumentFormat &opened = session_.openedFormat();
        result = ::writeDocumentFile(path, view_.editorText(), format, session_.documentKey(),
                                     opened.encrypted || opened.sealed);
    }
    if (!result.ok) {
        context_.prompter.inform(kProgramCaption,
                                 result.message() + QStringLiteral("\r\n") + DocumentMessages::unsavedTextHint());
        return SaveOutcome::Failed;
    }
    recent_.note(path);
    Q_EMIT documentWritten();
    return SaveOutcome::Saved;
}

bool DocumentSaver::openedFileHoldsText() const
{
    const DocumentFormat &format = session_.openedFormat();
    if (format.sealed) {
        return session_.sealingKey()
            && sealedDocumentFileMatches(session_.openedFilePath(), view_.editorText(), *session_.sealingKey());
    }
    return documentFileMatches(session_.openedFilePath(), view_.editorText(), format, session_.documentKey());
}

bool DocumentSaver::saveBeforeExit(bool backupKeepsText)
{
    if (!session_.isWriting())
        return true;
    const QString &file = session_.openedFilePath();
    if (!file.isEmpty() && openedFileHoldsText())
        return true;
    ChoiceRequest question;
    question.caption = kProgramCaption;
    question.text = DocumentMessages::closeQuestion(session_.title(), QDir::toNativeSeparators(file), backupKeepsText);
    question.choices = file.isEmpty()
        ? QStringList{DocumentMessages::kSaveNew, DocumentMessages::kQuitUnsaved, DocumentMessages::kBackToWriting}
        : QStringList{DocumentMessages::kSaveOverFile, DocumentMessages::kSaveElsewhere, DocumentMessages::kQuitUnsaved,
                      DocumentMessages::kBackToWriting};
    // Enter saves; Esc, like closing the box, goes back to the text.
    question.defaultChoice = 0;
    question.escapeChoice = int(question.choices.size()) - 1;
    // A save dialog given up, or a write that failed (and said why), comes back to the question:
    // the text is still here, and the writer chooses again.
    for (;;) {
        const QString answer = question.choices.value(context_.prompter.choose(question));
        if (answer == DocumentMessages::kBackToWriting)
            return false;
        if (answer == DocumentMessages::kQuitUnsaved) {
            // The backup due is written before the end of writing puts in its farewell line.
            writing_.endWriting(WritingEnd::AtExit);
            return true;
        }
        if (saveAtExit(answer) == SaveOutcome::Saved)
            return true;
    }
}

DocumentSaver::SaveOutcome DocumentSaver::saveAtExit(const QString &answer)
{
    if (answer == DocumentMessages::kSaveOverFile) {
        const QString file = session_.openedFilePath();
        return mayOverwrite(file) ? writeAndEnd(file, WritingEnd::AtExit) : SaveOutcome::Cancelled;
    }
    const std::optional<QString> path = chooseSavePath();
    return path && mayOverwrite(*path) ? writeAndEnd(*path, WritingEnd::AtExit) : SaveOutcome::Cancelled;
}
