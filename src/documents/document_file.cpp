/*
 * Reads and writes document files, joining the file helpers to DocumentCodec and the sealed
 * format. Every read goes through readDocumentBytes, which caps the size at kLargestDocumentFile
 * and turns a failure into a readable reason. Writes give owner-only permissions to anything
 * encrypted, sealed or taken out of a password. Sealed documents have their own write and match
 * functions, since writeDocumentFile and documentFileMatches refuse a sealed format. The match
 * functions tell whether the file already holds the editor's text.
 */
#include "documents/document_file.h"

#include "core/atomic_file.h"
#include "core/read_failure_reason.h"
#include "documents/sealed_format.h"
#include "platform/output_file.h"

#include <QDir>

QString DocumentWriteResult::message() const
{
    // Native separators make the path read as the desktop shows it; on Windows "C:/a/b.txt"
    // becomes "C:\a\b.txt".
    return QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

DocumentBytesResult readDocumentBytes(const QString &path)
{
    FileReadResult read = readRegularFile(path, kLargestDocumentFile);
    if (read.ok())
        return {std::move(read.bytes), std::nullopt};
    const QString reason = readFailureReason(read.error, read.systemReason, read.limit);
    return {{}, DocumentReadFailure{read.error, reason, read.size}};
}

DocumentReadResult readPlainDocumentFile(const QString &path)
{
    DocumentBytesResult read = readDocumentBytes(path);
    if (read.failure)
        return {{}, read.failure};
    return {DocumentCodec::decodePlain(std::move(read.bytes)), std::nullopt};
}

DocumentReadResult readEncryptedDocumentFile(const QString &path, const QByteArray &documentKey)
{
    const DocumentBytesResult read = readDocumentBytes(path);
    // Even on failure the result names the encrypted format rather than a default one.
    if (read.failure)
        return {{QString(), DocumentFormat::encryptedDocument(), false}, read.failure};
    return {DocumentCodec::decodeEncrypted(read.bytes, documentKey), std::nullopt};
}

DocumentWriteResult writeDocumentFile(const QString &path, QStringView text, const DocumentFormat &format,
                                      const QByteArray &documentKey, bool outOfPassword)
{
    if (format.sealed)
        return {false, path, QStringLiteral("强加密文档需要它的密钥才能保存")};
    // outOfPassword gives private permissions to a plain save of text that came from a password.
    const bool ownerOnly = outOfPassword || format.encrypted;
    const FileWriteResult written =
        writeOutputFile(path, DocumentCodec::encode(text, format, documentKey),
                        ownerOnly ? std::optional(kPrivateFilePermissions) : std::nullopt);
    return {written.ok, path, written.error};
}

bool documentFileMatches(const QString &path, QStringView text, const DocumentFormat &format,
                         const QByteArray &documentKey)
{
    if (format.sealed)
        return false;
    DocumentBytesResult read = readDocumentBytes(path);
    if (read.failure)
        return false;
    // A cheap exact byte comparison comes first. Failing that, the file is decoded and compared as
    // text, which still matches files whose bytes differ only in ways decoding smooths over. With
    // mixed CR LF and lone LF breaks, for example, decoding drops each CR before LF and keeps the
    // lone LFs. Encoding would turn every "\n" into CR LF, so the bytes differ but the texts
    // agree.
    if (DocumentCodec::textBytesOf(read.bytes, format, documentKey) == DocumentCodec::encodeText(text, format))
        return true;
    return DocumentCodec::decode(std::move(read.bytes), format, documentKey).text == text;
}

DocumentWriteResult writeSealedDocumentFile(const QString &path, QStringView text, const DocumentFormat &format,
                                            const SealingKey &key)
{
    // encodeText turns a sealed format's text into UTF-8 whatever format.encoding says, and the
    // file is always written owner-only.
    const QByteArray sealed = sealBytes(DocumentCodec::encodeText(text, format), key);
    if (sealed.isEmpty())
        return {false, path, QStringLiteral("加密程序库无法启动")};
    const FileWriteResult written = writeOutputFile(path, sealed, kPrivateFilePermissions);
    return {written.ok, path, written.error};
}

bool sealedDocumentFileMatches(const QString &path, QStringView text, const SealingKey &key)
{
    const DocumentBytesResult read = readDocumentBytes(path);
    // madeFor is checked first, so a file sealed under another key counts as a mismatch without
    // any attempt to unseal it.
    if (read.failure || !key.madeFor(read.bytes))
        return false;
    auto unsealed = unsealBytes(read.bytes, key);
    auto *plain = std::get_if<QByteArray>(&unsealed);
    if (!plain)
        return false;
    return DocumentCodec::decodeSealedText(std::move(*plain)).text == text;
}
