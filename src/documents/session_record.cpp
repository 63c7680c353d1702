/*
 * Stores the session in progress as a small indented JSON object with three string members: the
 * title, the file path and the backup kind named by a word. write serializes it through
 * writeOutputFile with private permissions, and read parses it back. read returns nothing for an
 * oversized file, text that is not a JSON object, an unknown kind word or an empty title. remove
 * deletes the file. The path is always the fixed file name inside the program folder given at
 * construction.
 */
#include "documents/session_record.h"

#include "platform/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kTitleKey = QStringLiteral("title");
const QString kFileKey = QStringLiteral("file");
// The kind is stored under the key "backup", not under a key named after the kind.
const QString kKindKey = QStringLiteral("backup");

const QString kPlainKind = QStringLiteral("text");
const QString kEncryptedKind = QStringLiteral("encrypted");
const QString kSealedKind = QStringLiteral("sealed");

// A record is a few hundred bytes; anything much larger is no record of ours.
constexpr qint64 kLargestRecord = 64 * 1024;

// Plain text is the fall-through: the break leaves the switch and reaches the plain word, so any
// value the cases do not name is also written as "text".
QString kindName(BackupKind kind)
{
    switch (kind) {
    case BackupKind::Encrypted: return kEncryptedKind;
    case BackupKind::Sealed: return kSealedKind;
    case BackupKind::PlainText: break;
    }
    return kPlainKind;
}

// An exact, case-sensitive match against the three words kindName writes. Anything else, including
// an absent key that reads as an empty string, gives nothing, and read then rejects the whole
// record.
std::optional<BackupKind> kindNamed(const QString &name)
{
    if (name == kPlainKind)
        return BackupKind::PlainText;
    if (name == kEncryptedKind)
        return BackupKind::Encrypted;
    if (name == kSealedKind)
        return BackupKind::Sealed;
    return std::nullopt;
}

}  // namespace

SessionRecord::SessionRecord(QString programDir)
    : programDir_(std::move(programDir))
{
}

QString SessionRecord::path() const
{
    return QDir(programDir_).filePath(kFileName);
}

bool SessionRecord::write(const RecordedSession &session) const
{
    const QJsonObject object{{kTitleKey, session.title},
                             {kFileKey, session.filePath},
                             {kKindKey, kindName(session.backupKind)}};
    return writeOutputFile(path(), QJsonDocument(object).toJson(QJsonDocument::Indented), kPrivateFilePermissions).ok;
}

std::optional<RecordedSession> SessionRecord::read() const
{
    // A missing file has size 0 here, so it passes this check and is left to the read below.
    if (QFileInfo(path()).size() > kLargestRecord)
        return std::nullopt;
    const std::optional<QByteArray> bytes = readWholeFile(path());
    if (!bytes)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<BackupKind> kind = kindNamed(object.value(kKindKey).toString());
    const QString title = object.value(kTitleKey).toString();
    // The file path may be empty (a text without a file), so only the kind and a non-empty title
    // are required.
    if (!kind || title.isEmpty())
        return std::nullopt;
    return RecordedSession{title, object.value(kFileKey).toString(), *kind};
}

void SessionRecord::remove() const
{
    QFile::remove(path());
}
