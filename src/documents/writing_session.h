#pragma once

#include "documents/document_format.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class SealingKey;

// What the writer is doing: nothing (the editor is locked), writing, or writing a diary.
enum class SessionMode { Idle, Writing, Diary };

// The one owner of the writing session's state: the mode, the title the text is written under,
// and the document the editor holds (its file, how it lies there, the password it was opened or
// saved with). Controllers change it; whoever shows the mode listens to modeChanged.
class WritingSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    SessionMode mode() const { return mode_; }
    bool isWriting() const { return mode_ != SessionMode::Idle; }
    bool isDiary() const { return mode_ == SessionMode::Diary; }
    void setMode(SessionMode mode);

    const QString &title() const { return title_; }
    void setTitle(const QString &title);

    // The file the editor's text came from and is saved back to; empty for a new document.
    const QString &openedFilePath() const { return openedFilePath_; }
    void setOpenedFilePath(const QString &path) { openedFilePath_ = path; }
    // How the opened file's text lies in it; a new document's format without one.
    const DocumentFormat &openedFormat() const { return openedFormat_; }
    // The editor does not hold the opened file's exact text (bytes after a zero byte, or bytes
    // that are no character): overwriting the file loses what it never showed.
    bool openedTextInexact() const { return openedTextInexact_; }
    void setOpenedContent(const DocumentFormat &format, bool holdsExactText);

    // The editor's text was read from disk (an open command counts from the moment it starts).
    bool documentOpened() const { return documentOpened_; }
    void setDocumentOpened(bool opened) { documentOpened_ = opened; }

    // GBK bytes of the password last confirmed, and the key it makes. A replaced or forgotten
    // password is wiped from the session's memory.
    const QByteArray &password() const { return password_; }
    void setPassword(const QByteArray &password);
    QByteArray documentKey() const;

    // A sealed document's key, derived from the password when it was opened (for its file's
    // salt): the backup seals with it, and overwriting the file with the same password reuses it.
    const std::shared_ptr<const SealingKey> &sealingKey() const { return sealingKey_; }
    void setSealingKey(std::shared_ptr<const SealingKey> key) { sealingKey_ = std::move(key); }

    // True while the end of writing puts its farewell line into the editor: that text is not
    // the writer's, so the backup keeps the last one.
    bool showingFarewell() const { return showingFarewell_; }
    void setShowingFarewell(bool showing);

    // The document is closed: no file, no format of its own, no password or key, nothing read
    // from disk.
    void forgetDocument();

Q_SIGNALS:
    void modeChanged(SessionMode mode);
    // Emitted whenever the title is set, before the editor shows the text written under it.
    void titleChanged();
    // The end of writing is about to put its farewell line into the editor.
    void farewellStarting();

private:
    SessionMode mode_ = SessionMode::Idle;
    QString title_;
    QString openedFilePath_;
    DocumentFormat openedFormat_;
    bool openedTextInexact_ = false;
    bool documentOpened_ = false;
    QByteArray password_;
    std::shared_ptr<const SealingKey> sealingKey_;
    bool showingFarewell_ = false;
};
