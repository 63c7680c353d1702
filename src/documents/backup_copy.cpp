#include "backup_copy.h"

#include "core/atomic_file.h"
#include "documents/document_codec.h"
#include "documents/document_path.h"
#include "documents/sealed_format.h"
#include "platform/file_attributes.h"
#include "platform/output_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

const QString kPlainExtension = u'.' + QLatin1String(kTextDocumentExtension);
const QString kEncryptedBackupExtension = u'.' + QLatin1String(kEncryptedDocumentExtension);
const QString kSealedBackupExtension = u'.' + QLatin1String(kSealedExtension);

// The folder holds every manuscript, encrypted ones too.
constexpr QFileDevice::Permissions kFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Every backup is a manuscript, its owner's alone, whatever the document's format.
FileWriteResult writeBackupFile(const QString &path, const QByteArray &bytes)
{
    return writeOutputFile(path, bytes, kPrivateFilePermissions);
}

BackupResult resultOf(const QString &path, const FileWriteResult &written)
{
    if (!written.ok)
        return {BackupOutcome::WriteFailed, path, written.error};
    return {BackupOutcome::Written, path, {}};
}

// "第三章.txt" → "第三章" and ".txt".
std::pair<QString, QString> splitExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return {fileName, QString()};
    return {fileName.left(dot), fileName.mid(dot)};
}

const QString &kGenerationSuffix = BackupCopy::generationSuffixPattern();

// Matches the generations of one backup file; captures the minute and the ordinal.
QRegularExpression generationPattern(const QString &backupFileName)
{
    const auto [stem, extension] = splitExtension(backupFileName);
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(stem) + kGenerationSuffix
                              + QRegularExpression::escape(extension) + QStringLiteral("$"));
}

// Matches what an atomic replace of the backup file or of one of its generations leaves when the
// process is killed between writing its temporary file and renaming it: the file's name, a dot
// and six letters or digits. No backup or generation name ends so (theirs end in ".txt", ".qmf"
// or ".pmseal"), so none is ever taken for one.
QRegularExpression leftoverPattern(const QString &backupFileName)
{
    const auto [stem, extension] = splitExtension(backupFileName);
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(stem) + QStringLiteral("(?:")
                              + kGenerationSuffix + QStringLiteral(")?") + QRegularExpression::escape(extension)
                              + kAtomicWriteLeftoverSuffix.toString() + QStringLiteral("$"));
}

}  // namespace

BackupCopy::BackupCopy(QString programDir)
    : programDir_(std::move(programDir))
{
}

BackupCopy::~BackupCopy()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

QString BackupCopy::backupFolderPath() const
{
    return QDir(programDir_).filePath(kFolderName);
}

bool BackupCopy::ensureBackupFolder() const
{
    const QString folder = backupFolderPath();
    if (QFileInfo(folder).isDir()) {
        // A folder made before it was kept private, or opened up since, is closed again when it is
        // the user's.
        constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        if ((QFileInfo(folder).permissions() & kOthers) && !belongsToAnotherUser(folder))
            QFile::setPermissions(folder, kFolderPermissions);
        return true;
    }
    // Another thread may have made it meanwhile.
    return (QDir().mkpath(programDir_) && QDir(programDir_).mkdir(kFolderName, kFolderPermissions))
        || QFileInfo(folder).isDir();
}

QString BackupCopy::fileNameFor(const QString &title, BackupKind kind)
{
    QString name = title;
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\' || u == '<' || u == '>' || u == ':' || u == '"'
            || u == '|' || u == '?' || u == '*')
            c = u'_';
    }
    // File systems take names of at most 255 bytes. A longer title keeps as much of its start as
    // fits and a short digest of the whole title, so two long titles alike at the start still get
    // backups of their own. What is left leaves room for a generation's date.
    constexpr qsizetype kMostNameBytes = 200;
    if (QFile::encodeName(name).size() > kMostNameBytes) {
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
        while (!name.isEmpty() && QFile::encodeName(name).size() > kMostNameBytes)
            name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
        name += QLatin1Char('~') + digest;
    }
    return name + extensionFor(kind);
}

QString BackupCopy::extensionFor(BackupKind kind)
{
    switch (kind) {
    case BackupKind::Encrypted: return kEncryptedBackupExtension;
    case BackupKind::Sealed: return kSealedBackupExtension;
    case BackupKind::PlainText: break;
    }
    return kPlainExtension;
}

const QString &BackupCopy::generationSuffixPattern()
{
    static const QString pattern = QStringLiteral(" (\\d{4}-\\d{2}-\\d{2} \\d{2}\\.\\d{2})(?: \\((\\d+)\\))?");
    return pattern;
}

QString BackupCopy::backupFilePath(const QString &title, BackupKind kind) const
{
    return backupFilePathIn(programDir_, title, kind);
}

QString BackupCopy::backupFilePathIn(const QString &programDir, const QString &title, BackupKind kind)
{
    return QDir(QDir(programDir).filePath(kFolderName)).filePath(fileNameFor(title, kind));
}

QString BackupCopy::generationFileName(const QString &backupFileName, const QDateTime &time, int ordinal)
{
    const auto [stem, extension] = splitExtension(backupFileName);
    QString name = stem + QLatin1Char(' ') + time.toString(kGenerationMinuteFormat);
    if (ordinal > 1)
        name += QStringLiteral(" (%1)").arg(ordinal);
    return name + extension;
}

QStringList BackupCopy::generationsOf(const QString &backupFileName) const
{
    const QRegularExpression pattern = generationPattern(backupFileName);
    struct Generation {
        QString name;
        QString minute;
        int ordinal;
    };
    std::vector<Generation> found;
    for (const QString &name : QDir(backupFolderPath()).entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            found.push_back({name, match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1});
    }
    std::sort(found.begin(), found.end(), [](const Generation &a, const Generation &b) {
        return std::tie(a.minute, a.ordinal) > std::tie(b.minute, b.ordinal);
    });
    QStringList names;
    for (const Generation &generation : found)
        names << generation.name;
    return names;
}

QByteArray BackupCopy::systemBytes(const QString &editorText)
{
    // Written as a new document's save writes it, so a restored backup reads back as the same text.
    return DocumentCodec::encodeText(editorText, DocumentFormat::newDocument());
}

QByteArray BackupCopy::fileBytes(const BackupRequest &request)
{
    if (request.sealingKey)
        return sealBytes(DocumentCodec::encodeText(request.editorText, DocumentFormat::sealedDocument()),
                         *request.sealingKey);
    if (request.documentKey)
        return DocumentCodec::encode(request.editorText, DocumentFormat::encryptedDocument(), *request.documentKey);
    return systemBytes(request.editorText);
}

void BackupCopy::beginSession()
{
    std::lock_guard lock(mutex_);
    ++session_;
    problemReported_ = false;
}

void BackupCopy::schedule(BackupRequest request)
{
    // A text without a title belongs to no manuscript (the idle editor's); a file named ".txt"
    // would be hidden and taken over by the next such text.
    if (request.title.isEmpty())
        return;
    const QString fileName = fileNameFor(request.title, request.kind());
    {
        std::lock_guard lock(mutex_);
        // A text waiting for the same file is out of date, unless it belongs to an earlier
        // session: that one must reach the file, or the generation would not keep it.
        const auto waiting = std::find_if(pending_.begin(), pending_.end(), [&](const Job &job) {
            return job.fileName == fileName && job.session == session_;
        });
        if (waiting != pending_.end())
            waiting->request = std::move(request);
        else
            pending_.push_back(Job{std::move(request), fileName, session_});
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

BackupResult BackupCopy::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
    return lastResult_;
}

std::optional<BackupResult> BackupCopy::takeProblem()
{
    std::lock_guard lock(mutex_);
    return std::exchange(problem_, std::nullopt);
}

void BackupCopy::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty())
            return;  // stopping, and everything scheduled is written
        Job job = std::move(pending_.front());
        pending_.pop_front();
        busy_ = true;
        lock.unlock();
        // The QString is shared with the editor's copy until here; encoding happens off the
        // keystroke path.
        const BackupResult result = store(job);
        lock.lock();
        lastResult_ = result;
        if (!result.ok() && !problemReported_) {
            problemReported_ = true;
            problem_ = result;
            // Announced before the writer counts as idle, so whoever waited in flush() finds
            // the announcement already posted.
            lock.unlock();
            Q_EMIT problemFound();
            lock.lock();
        }
        busy_ = false;
        if (pending_.empty())
            idle_.notify_all();
    }
}

BackupResult BackupCopy::store(const Job &job)
{
    const QString path = QDir(backupFolderPath()).filePath(job.fileName);
    if (!ensureBackupFolder())
        return folderProblem(path);
    const BackupKind kind = job.request.kind();
    const QByteArray bytes = fileBytes(job.request);
    if (kind == BackupKind::Sealed && bytes.isEmpty())
        return {BackupOutcome::WriteFailed, path, QStringLiteral("加密程序库无法启动")};
    auto written = sessionOfFile_.find(job.fileName);
    if (written == sessionOfFile_.end() || written->second != job.session) {
        removeLeftovers(job.fileName);
        const BackupResult kept = keepGeneration(job.fileName, bytes, job.request.changedAt);
        // Without its generation the older text would be lost: the file stays as it is.
        if (!kept.ok())
            return kept;
        sessionOfFile_[job.fileName] = job.session;
        pruneGenerations(job.fileName);
    }
    const BackupResult result = resultOf(path, writeBackupFile(path, bytes));
    if (result.ok() && kind != BackupKind::PlainText)
        removePlainCopyOfSession(job);
    return result;
}

void BackupCopy::removePlainCopyOfSession(const Job &job)
{
    // The writer has just saved this session's text under a password: the plain backup this
    // session wrote of it would leave the text readable beside its ciphered copy, which now
    // holds it. An earlier session's plain file, and every generation, is another text and stays.
    const QString plainName = fileNameFor(job.request.title, BackupKind::PlainText);
    const auto plain = sessionOfFile_.find(plainName);
    if (plain == sessionOfFile_.end() || plain->second != job.session)
        return;
    if (QFile::remove(QDir(backupFolderPath()).filePath(plainName)))
        sessionOfFile_.erase(plain);
}

BackupResult BackupCopy::folderProblem(const QString &path) const
{
    const QFileInfo folder(backupFolderPath());
    if (folder.exists() && !folder.isDir())
        return {BackupOutcome::FolderNotCreated, path, QStringLiteral("“%1”是一个文件，不是文件夹").arg(kFolderName)};
    return {BackupOutcome::FolderNotCreated, path,
            QStringLiteral("无法在“%1”中建立文件夹“%2”").arg(QDir::toNativeSeparators(programDir_), kFolderName)};
}

BackupResult BackupCopy::keepGeneration(const QString &fileName, const QByteArray &next, const QDateTime &time) const
{
    const QDir folder(backupFolderPath());
    const QString path = folder.filePath(fileName);
    if (!QFileInfo::exists(path))
        return {BackupOutcome::Written, path, {}};
    const std::optional<QByteArray> previous = readWholeFile(path);
    if (!previous)
        return {BackupOutcome::WriteFailed, path, QStringLiteral("读不出原有的备份，没有覆盖它")};
    if (previous->isEmpty() || *previous == next)
        return {BackupOutcome::Written, path, {}};
    const QDateTime named = time.isValid() ? time : QDateTime::currentDateTime();
    QString generation;
    for (int ordinal = 1; generation.isEmpty() || QFileInfo::exists(generation); ++ordinal)
        generation = folder.filePath(generationFileName(fileName, named, ordinal));
    // Written, not renamed: the older text stays in the backup file until its copy is whole.
    return resultOf(generation, writeBackupFile(generation, *previous));
}

void BackupCopy::pruneGenerations(const QString &fileName) const
{
    const QStringList generations = generationsOf(fileName);
    const QDir folder(backupFolderPath());
    for (qsizetype i = kKeptGenerations; i < generations.size(); ++i)
        QFile::remove(folder.filePath(generations[i]));
}

void BackupCopy::removeLeftovers(const QString &fileName) const
{
    const QRegularExpression pattern = leftoverPattern(fileName);
    const QDir folder(backupFolderPath());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (pattern.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}
