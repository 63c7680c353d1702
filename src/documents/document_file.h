#pragma once

#include "core/editor_limits.h"
#include "core/regular_file.h"
#include "documents/document_codec.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class SealingKey;

// Reading and writing document files for the open and save flows and the shut-down comparison.
// documentKey is the key prefix followed by the password's GBK bytes (SessionState::documentKey());
// plain documents ignore it.

// The largest file the editor opens and the most lines it takes (counted once the text is
// decoded): kLargestDocumentFile and kMostDocumentLines.

// Why a document file was not read, in the writer's words.
struct DocumentReadFailure {
    FileReadError error = FileReadError::Failed;
    // See readFailureReason.
    QString reason;
    qint64 size = -1;  // TooLarge: the size the file told, or -1 when only "beyond the limit" is known
};

// A document file's bytes, or why they were not read. Only regular files (or links to them) of at
// most kLargestDocumentFile bytes are read; a FIFO or a device is refused without opening it.
struct DocumentBytesResult {
    QByteArray bytes;
    std::optional<DocumentReadFailure> failure;
};

struct DocumentReadResult {
    DecodedDocument document;  // empty when the file was not read
    std::optional<DocumentReadFailure> failure;

    bool readable() const { return !failure; }
};

struct DocumentWriteResult {
    bool ok = false;
    QString path;
    QString reason;  // the system's reason when !ok

    // What the save flow shows when the write failed: the file and the reason.
    QString message() const;
};

DocumentBytesResult readDocumentBytes(const QString &path);
DocumentReadResult readPlainDocumentFile(const QString &path);
DocumentReadResult readEncryptedDocumentFile(const QString &path, const QByteArray &documentKey);

// Writes the text in the format (enciphered when format.encrypted; a sealed format is refused
// here, see writeSealedDocumentFile) so that the file is replaced
// whole or not at all: a failed write leaves the old file as it was. An empty text gives an empty
// file. For a newly chosen path take the format from DocumentFormat::forSavingTo(path).
// An encrypted file, and a text that came out of a password (outOfPassword), are the owner's alone
// (0600); another file gets what the folder gives. The file is never written through a link the
// user does not own alone.
DocumentWriteResult writeDocumentFile(const QString &path, QStringView text, const DocumentFormat &format,
                                      const QByteArray &documentKey, bool outOfPassword = false);

// Whether the file still holds the editor's text, read as it was opened (deciphered when the
// format is encrypted, up to the first zero byte): either its bytes are the text's bytes in the
// format, or reading it again gives the same text. The second covers files whose bytes do not
// survive decoding (garbled by a wrong password, stray bytes that are not characters): unchanged
// in the editor, they need no saving. A file that cannot be read (see readDocumentBytes) never
// matches.
bool documentFileMatches(const QString &path, QStringView text, const DocumentFormat &format,
                         const QByteArray &documentKey);

// Sealed documents (sealed_format.h). The key is the one derived from the password when the
// document was opened or is being saved.

// Seals the text (UTF-8, in the format's line breaks) under the key, with a fresh nonce, and
// replaces the file whole or not at all; the file is its owner's alone.
DocumentWriteResult writeSealedDocumentFile(const QString &path, QStringView text, const DocumentFormat &format,
                                            const SealingKey &key);

// Whether the sealed file still holds the text. Only a file written under the key's salt and
// limits is unsealed (the shut-down derives no key); one sealed under another salt, damaged or
// unreadable never matches.
bool sealedDocumentFileMatches(const QString &path, QStringView text, const SealingKey &key);
