#pragma once

#include "documents/document_file.h"
#include "documents/document_format.h"
#include "documents/writing_mode.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct AppContext;
struct DecodedDocument;
class Settings;
class ThemeView;
class WritingMode;
class WritingSession;
class WritingView;
class SealingKey;
enum class UnsealError;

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
    // A sealed document that did not open: the password does not fit, or a byte was changed.
    static inline const QString kWrongPasswordOrDamaged = QStringLiteral("密码错误或文件已损坏");
    static inline const QString kSealedNeedsPassword =
        QStringLiteral("强加密文档必须设置密码，空密码起不到保护作用。请输入密码。");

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
    // Why a sealed document did not open: "无法打开文件“…”：", a line break and
    // kWrongPasswordOrDamaged, or what else its header tells.
    static QString sealedOpenFailure(const QString &path, UnsealError error);

private:
    enum class Source { OpenCommand, Drop };

    // The sealed document's text, the password that opened it (GBK, as the session keeps it)
    // and the key derived from it.
    struct Unsealed {
        QByteArray plain;
        QByteArray password;
        std::shared_ptr<const SealingKey> key;
    };

    std::optional<QString> chooseSavePath();
    DocumentFormat formatForWriting(const QString &path) const;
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
    // Asks the password for saving a sealed document until one is given (an empty one is
    // refused) and derives its key, or reuses the session's when the opened file is overwritten
    // under the same password. Nothing when the window was closed or no key could be made (said).
    std::shared_ptr<const SealingKey> sealingKeyForSaving(bool overwriting);
    std::optional<QString> askPassword(bool sealed);
    // Asks the password until the file opens; nothing when the window was closed or the file
    // cannot open whatever the password (said).
    std::optional<Unsealed> unsealWithAskedPassword(const QString &path, const QByteArray &fileBytes);
    // Whether path is to be opened as a sealed document: its name says so, or its first bytes.
    static bool opensSealed(const QString &path);
    void openSealedDocument(const QString &path, Source source);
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
    // The shut-down's check: the opened file still holds the editor's text.
    bool openedFileHoldsText() const;

    AppContext &context_;
    WritingSession &session_;
    WritingView &view_;
    WritingMode &writing_;
    Settings &settings_;
    ThemeView &theme_;
};
