#pragma once

#include <QByteArray>
#include <QString>

// Why the exchange file was not read, written or removed.
enum class ExchangeProblem {
    None,
    Missing,         // nothing waits
    Link,            // a symbolic link stands at the path: never followed
    ForeignOwner,    // another user's file: never read, written or removed
    NotRegularFile,  // a folder, a FIFO, a device
    TooLarge,        // more than the reader takes
    Failed,          // the system refused; reason says why
};

// Which file was read, so that only that file is removed afterwards.
struct ExchangeFileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};

struct ExchangeReadResult {
    QByteArray bytes;  // every byte of the file when ok()
    ExchangeFileIdentity identity;
    ExchangeProblem problem = ExchangeProblem::None;
    QString reason;  // the system's words when Failed

    bool ok() const { return problem == ExchangeProblem::None; }
};

struct ExchangeWriteResult {
    ExchangeProblem problem = ExchangeProblem::None;
    QString reason;  // the system's words when Failed

    bool ok() const { return problem == ExchangeProblem::None; }
};

// The one file through which programs hand texts to each other: it exists while a text waits.
// It lies in a folder every user writes to, so it is handled as a stranger could have put
// anything there: a symbolic link is never followed, another user's file is never read, replaced
// or removed, and a text is written to a temporary file beside it and renamed into place, so a
// reader sees either the whole text or none.
class ExchangeFile {
public:
    static inline const QString kFileName = QStringLiteral("p穿越.txt");

    explicit ExchangeFile(QString path);

    // The place every program on the machine agrees on: the system's public documents folder on
    // Windows, /tmp elsewhere.
    static QString defaultPath();

    const QString &path() const { return path_; }

    // Anything stands at the path, a link or a stranger's file included: the last text sent has
    // not been taken.
    bool occupied() const;
    // A text this user may take is waiting: a regular file of this user's, not a link.
    bool textWaiting() const;

    // Puts the bytes there whole, readable by everybody and writable by this user only. Refused
    // when a link, another user's file or something other than a file stands at the path.
    ExchangeWriteResult write(const QByteArray &bytes) const;
    // The waiting bytes, at most limit of them; refused as write refuses, and when larger.
    ExchangeReadResult read(qint64 limit) const;
    // Removes the file that read gave, when it is still the one at the path; a text sent after
    // the read stays for its receiver.
    bool remove(const ExchangeFileIdentity &identity) const;
    // Removes this user's waiting text, whatever it is; links and others' files stay.
    bool discard() const;

private:
    QString path_;
};
