#pragma once

#include "platform/shared_folder_file.h"

#include <QString>

// The exchange file's words for what the shared file reports.
using ExchangeProblem = SharedFileProblem;
using ExchangeFileIdentity = SharedFileIdentity;
using ExchangeReadResult = SharedFileReadResult;
using ExchangeWriteResult = SharedFileWriteResult;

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
};
