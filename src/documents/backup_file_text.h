#pragma once

#include "documents/document_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a backup's text back, for the backup window.

// A backup file's bytes, read as a document's are (a regular file of at most
// kLargestDocumentFile bytes). A symbolic link found in a backup's place is refused, never
// followed: the backup folder holds no links of its own.
DocumentBytesResult readBackupBytes(const QString &path);

// An encrypted backup's text deciphered with the password (GBK bytes), or nothing when what comes
// out cannot be a text the backup wrote: a zero byte, bytes that are no characters, or control
// characters no editor text holds are what a wrong password gives. (The cipher itself cannot tell
// a wrong password; a text of a few characters may still come out garbled rather than refused.)
std::optional<QString> decipherBackupText(const QByteArray &bytes, const QByteArray &password);
