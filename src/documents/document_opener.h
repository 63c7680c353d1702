#pragma once

#include "documents/document_file.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct AppContext;
struct DecodedDocument;
class DocumentPasswords;
class RecentDocuments;
class Settings;
class WritingMode;
class WritingSession;
class WritingView;

// Where a file to open came from: each way has always brought its text into the editor a little
// differently (see DocumentOpener::enterWriting).
enum class OpenSource { CommandLine, Dialog, Drop };

// Opening files: the open command's dialog, files dropped on the window and the file named on
// the command line all go through open(). A document (a text, an encrypted or a sealed one) is
// read once; its first bytes tell a sealed one whatever its name. A sound file goes to the
// playback panel.
class DocumentOpener : public QObject {
    Q_OBJECT
public:
    // The editor takes a text in at about a second per 16 MB of prose and per 250,000 lines,
    // whichever is more; beyond these the window would freeze for seconds, so such a file is
    // refused instead. Encrypted documents are checked by size only: their lines are known only
    // once the password has been given.
    static constexpr qint64 kLargestOpenableFile = kLargestDocumentFile;
    static constexpr qsizetype kMostOpenableLines = kMostDocumentLines;

    DocumentOpener(AppContext &context, WritingSession &session, WritingView &view, WritingMode &writing,
                   Settings &settings, DocumentPasswords &passwords, RecentDocuments &recent);

    // Opens the file: a document begins writing with its text, a .wav plays. From the dialog or a
    // drop, a document is refused while writing; a drop says when it cannot take a file, and the
    // command line reads any name but .wav as a text.
    void open(const QString &path, OpenSource source);
    // The open command: the open dialog, then open() with the file chosen.
    void chooseAndOpen();
    // A document of the recent list: opened as one chosen in the open dialog; one that is no
    // longer there is said so and leaves the list.
    void openRecent(const QString &path);
    // Each dropped file in turn, on its own.
    void openDropped(const QStringList &paths);
    // An opening is under way (its password window, its warnings): writing that begins now is
    // the opened document's.
    bool isOpening() const { return opening_; }

Q_SIGNALS:
    // A document's file has been read and writing is about to begin under the title: nothing
    // of the text has reached the backup yet.
    void documentOpening(const QString &title);
    // A document's text is in the editor and writing has begun with it.
    void documentOpened();
    // A .wav file was chosen, dropped or named on the command line: the playback panel takes it.
    void wavOpened(const QString &path);

private:
    // The ways a document's text is entered, once its file is read.
    void openText(const QString &path, QByteArray bytes, OpenSource source);
    void openEncrypted(const QString &path, const QByteArray &bytes, OpenSource source);
    void openSealed(const QString &path, const QByteArray &bytes, OpenSource source);
    // What is not opened as a document: a sealed file by its first bytes, a sound, or nothing.
    void openOther(const QString &path, OpenSource source);
    // The title goes up and writing begins with the document's path; giveText puts the text in,
    // before writing begins (a drop) or after it (the dialog and the command line).
    void enterWriting(const QString &path, OpenSource source, const std::function<void()> &giveText);
    bool refuseWhileWriting();
    // A file that was not read is reported, and nothing else happens: no writing mode, no title,
    // no text, so the backup of that title stays as it was.
    bool refuseUnreadable(const QString &path, const std::optional<DocumentReadFailure> &failure);
    bool refuseTooManyLines(const QString &path, const DecodedDocument &document);
    void showDocument(const DecodedDocument &document, const QString &path);
    void beginWritingKeepingText();
    void markEncryptedDocumentUsed();

    AppContext &context_;
    WritingSession &session_;
    WritingView &view_;
    WritingMode &writing_;
    Settings &settings_;
    DocumentPasswords &passwords_;
    RecentDocuments &recent_;
    bool opening_ = false;
};
