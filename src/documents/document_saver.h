#pragma once

#include "documents/document_format.h"
#include "documents/writing_mode.h"

#include <QObject>
#include <QString>

#include <optional>

struct AppContext;
class DocumentPasswords;
class RecentDocuments;
class Settings;
class WritingSession;
class WritingView;

// Saving documents: the save flow of the start button, Ctrl+S, and the one the shut-down runs.
// The opened document is written back as it lies in its file; a new place takes its format from
// its name.
class DocumentSaver : public QObject {
    Q_OBJECT
public:
    DocumentSaver(AppContext &context, WritingSession &session, WritingView &view, WritingMode &writing,
                  DocumentPasswords &passwords, const Settings &settings, RecentDocuments &recent);

    enum class SaveOutcome { Saved, Cancelled, Failed };

    // The save flow: a new document goes to the save dialog, an opened one asks whether to
    // overwrite it. Saved: the text was written and writing mode ended. Failed: the write was
    // refused and reported; writing mode goes on with the text. end: why writing ends once saved.
    SaveOutcome saveDocument(WritingEnd end = WritingEnd::ByWriter);
    // Ctrl+S: writes the text to its file (the save dialog for a new document) and writing goes
    // on; the file written becomes the document's, so the next save writes it again. Cancelled
    // when nothing is being written.
    SaveOutcome saveAndKeepWriting();
    // Writes the editor's text to path (asking the password first when it is written encrypted
    // or sealed); a failure is reported and returns false, as does closing the password window of
    // a sealed document.
    bool writeDocumentFile(const QString &path);
    // Closing the program with text no file holds: the writer chooses to save over the opened
    // file, to save elsewhere, to quit without saving (writing ends; the backup keeps the text
    // when backupKeepsText, and the question says whether it does) or to go back to writing. True when the program may end; false when
    // the writer goes back to the text. A cancelled save dialog or a failed write asks again.
    bool saveBeforeExit(bool backupKeepsText = true);

Q_SIGNALS:
    // The editor's text was written to a document file.
    void documentWritten();
    // The editor's text was saved and writing goes on: the file holds what the editor shows.
    void documentSaved();

private:
    std::optional<QString> chooseSavePath();
    // The save flow of one answer to the question at closing.
    SaveOutcome saveAtExit(const QString &answer);
    DocumentFormat formatForWriting(const QString &path) const;
    // How the text goes into a plain file at a newly chosen place: a text no file holds yet in
    // the encoding chosen for new documents, an opened one as it was opened.
    DocumentFormat plainFormatForNewPlace() const;
    // Whether path names the file the session's document was opened from or last saved to.
    bool isOpenedFile(const QString &path) const;
    // False when path is the opened file, whose text lost bytes on opening, and the writer
    // declines to overwrite it.
    bool mayOverwrite(const QString &path);
    SaveOutcome writeAndEnd(const QString &path, WritingEnd end);
    // What a written file is to the session afterwards: still another file, or its document
    // from now on (the opened file overwritten, or the place writing goes on with).
    enum class WrittenFile { Elsewhere, SessionDocument };
    SaveOutcome writeFile(const QString &path, WrittenFile written = WrittenFile::Elsewhere);
    // The shut-down's check: the opened file still holds the editor's text.
    bool openedFileHoldsText() const;

    AppContext &context_;
    WritingSession &session_;
    WritingView &view_;
    WritingMode &writing_;
    DocumentPasswords &passwords_;
    const Settings &settings_;
    RecentDocuments &recent_;
};
