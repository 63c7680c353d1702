#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>
#include <utility>

// Why a file in a shared folder was not read, written or removed.
enum class SharedFileProblem {
    None,
    Missing,         // nothing is there
    Link,            // a symbolic link stands at the path: never followed
    ForeignOwner,    // another user's file: never read, written or removed
    NotRegularFile,  // a folder, a FIFO, a device
    ManyLinks,       // the file has another name too (a hard link to a private file): never read
    TooLarge,        // more than the reader takes
    Changing,        // it changed while it was looked at: someone is still writing it
    Failed,          // the system refused; reason says why
};

// Which file was read, so that only that file is removed afterwards.
struct SharedFileIdentity {
    quint64 device = 0;
    quint64 inode = 0;

    friend bool operator==(const SharedFileIdentity &, const SharedFileIdentity &) = default;
};

// What a file looks like from outside: while another program writes into it, its size or its
// modification time moves.
struct SharedFileStamp {
    SharedFileIdentity identity;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;

    friend bool operator==(const SharedFileStamp &, const SharedFileStamp &) = default;
};

struct SharedFileReadResult {
    QByteArray bytes;  // every byte of the file when ok()
    SharedFileIdentity identity;
    SharedFileProblem problem = SharedFileProblem::None;
    QString reason;  // the system's words when Failed

    bool ok() const { return problem == SharedFileProblem::None; }
};

struct SharedFileWriteResult {
    SharedFileWriteResult(SharedFileProblem problem = SharedFileProblem::None, QString reason = {},
                          SharedFileIdentity identity = {})
        : problem(problem)
        , reason(std::move(reason))
        , identity(identity)
    {
    }

    SharedFileProblem problem = SharedFileProblem::None;
    QString reason;  // the system's words when Failed
    SharedFileIdentity identity;  // the file written, when ok(); a read of it gives the same

    bool ok() const { return problem == SharedFileProblem::None; }
};

// A file in a folder every user of the machine writes to, handled as though a stranger could have
// put anything at its path: a symbolic link is never followed, another user's file is never read,
// replaced or removed, and bytes are written to a temporary file beside it and renamed into place,
// so a reader sees either all of them or none. Each system has its own file:
// shared_folder_file_posix.cpp, shared_folder_file_win.cpp (which has no owners to compare).
class SharedFolderFile {
public:
    explicit SharedFolderFile(QString path);

    // The folder every program of the machine reaches: /tmp, or the public documents folder on
    // Windows.
    static QString publicFolder();

    const QString &path() const { return path_; }

    // Anything stands at the path, a link or a stranger's file included.
    bool occupied() const;
    // A regular file of this user's with no other name stands at the path, not a link: one that
    // read would take.
    bool ownFileWaiting() const;
    // The stamp of the file that read would take; nothing when read would refuse it.
    std::optional<SharedFileStamp> stamp() const;

    // Puts the bytes there whole, readable by everybody and writable by this user only. Refused
    // when a link, another user's file or something other than a file stands at the path.
    SharedFileWriteResult write(const QByteArray &bytes) const;
    // The file's bytes, at most limit of them; refused as write refuses, when larger, and when the
    // file has more than one name (another name may be a private file's).
    SharedFileReadResult read(qint64 limit) const;
    // Removes the file that read gave, when it is still the one at the path; a file put there
    // after the read stays.
    bool remove(const SharedFileIdentity &identity) const;
    // Removes this user's file, whatever it holds; links and others' files stay.
    bool discard() const;

private:
    // Everybody reads the file (any program of the machine may be its reader); only its writer may
    // change it.
    static constexpr QFileDevice::Permissions kSharedReadable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

    QString path_;
};
