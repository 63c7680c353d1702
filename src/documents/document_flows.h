#pragma once

#include "documents/document_file.h"
#include "documents/document_format.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct AppContext;
struct DecodedDocument;
class Settings;
class ThemeView;
class WritingMode;
class WritingSession;
class WritingView;

// Saving and opening documents: the save flow of the start button and the
// shut-down, the open command, dropped files and the file named on the command line. It keeps
// how the opened document lies in its file, so that overwriting it writes it back the same way.
class DocumentFlows : public QObject {
    Q_OBJECT
public:
    static inline const QString kOverwriteQuestion = QStringLiteral(
        "覆盖原文件保存么？\r\n是：覆盖原文件 否：选择其他位置 取消：放弃保存\r\n如果想清空正在编辑的文件可以点击F12");
    static inline const QString kBusyWriting = QStringLiteral("正在编辑文本呢，一心不能二用哦，赶紧保存再试吧");
    static inline const QString kUnsupportedDrop = QStringLiteral("目前仅支持txt/qmf文本和wav音频文件拖拽。");

    // The editor takes a text in at about a second per 16 MB of prose and per 250,000 lines,
    // whichever is more; beyond these the window would freeze for seconds, so such a file is
    // refused instead. Encrypted documents are checked by size only: their lines are known only
    // once the password has been given.
    static constexpr qint64 kLargestOpenableFile = kLargestDocumentFile;
    static constexpr qsizetype kMostOpenableLines = 250'000;

    DocumentFlows(AppContext &context, WritingSession &session, WritingView &view, WritingMode &writing,
                  Settings &settings, ThemeView &theme);

    enum class SaveOutcome { Saved, Cancelled, Failed };

    // The save flow: a new document goes to the save dialog, an opened one asks whether to
    // overwrite it. Saved: the text was written and writing mode ended. Failed: the write was
    // refused and reported; writing mode goes on with the text.
    SaveOutcome saveDocument();
    // Ctrl+S: writes the text to its file (the save dialog for a new document) and writing goes
    // on; the file written becomes the document's, so the next save writes it again. Cancelled
    // when nothing is being written.
    SaveOutcome saveAndKeepWriting();
    // Writes the editor's text to path (asking the password first when it is written encrypted);
    // a failure is reported and returns false.
    bool writeDocumentFile(const QString &path);
    // Shows the password window; a confirmed password becomes the session's.
    void askDocumentPassword();
    void openDocumentFile();
    void openDroppedFile(const QString &path);
    void openDroppedFiles(const QStringList &paths);
    // The file named on the command line, opened in writing mode.
    void openCommandLineFile(const QString &path);
    // Closing the program: the save flow for a new document, and for an opened one whose file no
    // longer holds the text. True when the program may end (nothing to save, or saved); false when
    // the writer cancelled the save dialog or the question, and writing goes on with the text.
    bool saveBeforeExit();

Q_SIGNALS:
    // A .wav file was chosen, dropped or named on the command line: the playback panel takes it.
    void wavOpened(const QString &path);
    // The editor's text was written to a document file.
    void documentWritten();
    // The editor's text was saved and writing goes on: the file holds what the editor shows.
    void documentSaved();

public:

    // Messages worded here rather than given by the design.
    // Shown on opening a document whose file the editor does not hold exactly.
    static QString inexactFileWarning(const QString &path, const DecodedDocument &document);
    static QString inexactOverwriteQuestion(const QString &path);
    // size: what the file told, when it told more than the limit; nothing when it only turned out
    // larger while being read.
    static QString tooLargeMessage(const QString &path, std::optional<qint64> size);
    static QString unreadableFileMessage(const QString &path, const QString &reason);
    static QString tooManyLinesMessage(const QString &path, qsizetype lines);
    static QString unsavedTextHint();

private:
    enum class Source { OpenCommand, Drop };

    std::optional<QString> chooseSavePath();
    DocumentFormat formatForWriting(const QString &path) const;
    SaveOutcome writeAndEnd(const QString &path);
    bool refuseWhileWriting();
    // A file that was not read is reported, and nothing else happens: no writing mode, no title,
    // no text, so the backup of that title stays as it was.
    bool refuseUnreadable(const QString &path, const std::optional<DocumentReadFailure> &failure);
    bool refuseTooManyLines(const QString &path, const DecodedDocument &document);
    void openTextDocument(const QString &path, Source source);
    void openEncryptedDocument(const QString &path, Source source);
    void beginWritingKeepingText();
    void showDocument(const DecodedDocument &document, const QString &path);
    void markEncryptedDocumentUsed();

    AppContext &context_;
    WritingSession &session_;
    WritingView &view_;
    WritingMode &writing_;
    Settings &settings_;
    ThemeView &theme_;
};
