#include "documents/document_file.h"

#include "core/atomic_file.h"
#include "documents/sealed_format.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString DocumentWriteResult::message() const
{
    return QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(path), reason);
}

namespace {

QString readFailureReason(const FileReadResult &read)
{
    switch (read.error) {
    case FileReadError::Missing:
        return QStringLiteral("文件不存在");
    case FileReadError::NoPermission:
        return QStringLiteral("没有读取权限");
    case FileReadError::IsDirectory:
        return QStringLiteral("这是一个文件夹");
    case FileReadError::NotRegularFile:
        return QStringLiteral("这不是一个普通文件");
    case FileReadError::TooLarge:
        return QStringLiteral("文件超过了 %1 MB").arg(read.limit / (1024 * 1024));
    case FileReadError::None:
    case FileReadError::Failed:
        break;
    }
    return read.systemReason;
}

}  // namespace

DocumentBytesResult readDocumentBytes(const QString &path)
{
    FileReadResult read = readRegularFile(path, kLargestDocumentFile);
    if (read.ok())
        return {std::move(read.bytes), std::nullopt};
    return {{}, DocumentReadFailure{read.error, readFailureReason(read), read.size}};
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
    if (read.failure)
        return {{QString(), DocumentFormat::encryptedDocument(), false}, read.failure};
    return {DocumentCodec::decodeEncrypted(read.bytes, documentKey), std::nullopt};
}

DocumentWriteResult writeDocumentFile(const QString &path, QStringView text, const DocumentFormat &format,
                                      const QByteArray &documentKey)
{
    if (format.sealed)
        return {false, path, QStringLiteral("强加密文档需要它的密钥才能保存")};
    const FileWriteResult written = writeFileAtomically(path, DocumentCodec::encode(text, format, documentKey));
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
    if (DocumentCodec::textBytesOf(read.bytes, format, documentKey) == DocumentCodec::encodeText(text, format))
        return true;
    return DocumentCodec::decode(std::move(read.bytes), format, documentKey).text == text;
}

DocumentWriteResult writeSealedDocumentFile(const QString &path, QStringView text, const DocumentFormat &format,
                                            const SealingKey &key)
{
    const QByteArray sealed = sealBytes(DocumentCodec::encodeText(text, format), key);
    if (sealed.isEmpty())
        return {false, path, QStringLiteral("加密程序库无法启动")};
    const FileWriteResult written = writeFileAtomically(path, sealed);
    return {written.ok, path, written.error};
}

bool sealedDocumentFileMatches(const QString &path, QStringView text, const SealingKey &key)
{
    const DocumentBytesResult read = readDocumentBytes(path);
    if (read.failure || !key.madeFor(read.bytes))
        return false;
    auto unsealed = unsealBytes(read.bytes, key);
    auto *plain = std::get_if<QByteArray>(&unsealed);
    if (!plain)
        return false;
    return DocumentCodec::decodeSealedText(std::move(*plain)).text == text;
}

bool fileStartsSealed(const QString &path)
{
    // Opened without blocking and checked to be a regular file before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status {};
    char start[kSealedMagicSize] = {};
    ssize_t got = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        got = ::read(fd, start, sizeof start);
    ::close(fd);
    return got == kSealedMagicSize && startsSealed(QByteArrayView(start, got));
}
