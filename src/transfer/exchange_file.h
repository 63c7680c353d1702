#pragma once

#include "platform/shared_folder_file.h"

#include <QString>

#include <chrono>
#include <functional>

// The exchange file's words for what the shared file reports.
using ExchangeProblem = SharedFileProblem;
using ExchangeFileIdentity = SharedFileIdentity;
using ExchangeReadResult = SharedFileReadResult;
using ExchangeWriteResult = SharedFileWriteResult;
using ExchangeFileStamp = SharedFileStamp;

// How long a waiting file must stand still (the same file, size and modification time) before it
// is taken: another program may be writing it in place, a piece at a time.
inline constexpr std::chrono::milliseconds kExchangeStillTime{500};

// Waits the time given; tests hand in one that returns at once or changes the file meanwhile.
using Pause = std::function<void(std::chrono::milliseconds)>;
// Blocks the calling thread for the time.
void pauseThisThread(std::chrono::milliseconds time);

// The one file through which programs hand texts to each other: it exists while a text waits. It
// lies in the folder every user of the machine writes to, so it is read, written and removed as a
// shared folder file: a link is never followed and another user's file never touched, and a
// reader sees either the whole text or none.
class ExchangeFile : public SharedFolderFile {
public:
    static inline const QString kFileName = QStringLiteral("p穿越.txt");

    explicit ExchangeFile(QString path);

    // The place every program on the machine agrees on: the name in the system's public folder.
    static QString defaultPath();

    // A text this user may take is waiting: a regular file of this user's, not a link.
    bool textWaiting() const { return ownFileWaiting(); }

    // The waiting file's bytes once two looks kExchangeStillTime apart found it the same, taking
    // at most looks looks; Changing when it moved at every one. What cannot be taken at all
    // (missing, a link, another user's) is said at once, as read says it.
    ExchangeReadResult readWhenStill(qint64 limit, const Pause &pause, int looks) const;
};
