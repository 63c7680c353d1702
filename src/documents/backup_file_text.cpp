/*
 * Reads backup files back for the backup window: a symbolic link is refused before the ordinary
 * document read, and an encrypted backup is deciphered with a password, with any output no editor
 * text could hold refused as a wrong password.
 */
#include "documents/backup_file_text.h"

#include "documents/document_codec.h"
#include "documents/document_key.h"
#include "documents/wipe_bytes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// True for a C0 control character other than tab, LF and CR, and for DEL: U+0001 counts, U+0009
// does not.
bool holdsStrayControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
    });
}

}  // namespace

DocumentBytesResult readBackupBytes(const QString &path)
{
    if (QFileInfo(path).isSymLink())
        return {{}, DocumentReadFailure{FileReadError::NotRegularFile, QStringLiteral("是一个符号链接，不是备份"), -1}};
    return readDocumentBytes(path);
}

std::optional<QString> decipherBackupText(const QByteArray &bytes, const QByteArray &password)
{
    QByteArray key = documentKey(password);
    DecodedDocument document = DocumentCodec::decodeEncrypted(bytes, key);
    wipeBytes(key);
    if (!document.holdsExactText() || holdsStrayControlCharacters(document.text))
        return std::nullopt;
    return std::move(document.text);
}
