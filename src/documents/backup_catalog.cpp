#include "documents/backup_catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>

namespace {

constexpr std::array kKinds{BackupKind::PlainText, BackupKind::Encrypted, BackupKind::Sealed};

// The kind a name ends in, and the name without that end.
std::optional<std::pair<BackupKind, QString>> splitKind(const QString &fileName)
{
    for (const BackupKind kind : kKinds) {
        const QString extension = BackupCopy::extensionFor(kind);
        if (fileName.endsWith(extension))
            return std::pair{kind, fileName.chopped(extension.size())};
    }
    return std::nullopt;
}

const QRegularExpression &generationStem()
{
    static const QRegularExpression pattern(QStringLiteral("^(.*)") + BackupCopy::generationSuffixPattern()
                                            + QStringLiteral("$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

bool newerFirst(const BackupEntry &a, const BackupEntry &b)
{
    // Within one minute the last write holds the newest text, then the generations, the later first.
    return std::tuple(a.time, !a.generation, a.ordinal, a.fileName) > std::tuple(b.time, !b.generation, b.ordinal, b.fileName);
}

}  // namespace

BackupCatalog::BackupCatalog(QString folderPath)
    : folderPath_(std::move(folderPath))
{
}

std::optional<BackupEntry> BackupCatalog::parseFileName(const QString &fileName)
{
    const auto split = splitKind(fileName);
    if (!split)
        return std::nullopt;
    BackupEntry entry;
    entry.fileName = fileName;
    entry.kind = split->first;
    entry.title = split->second;
    const QRegularExpressionMatch match = generationStem().match(split->second);
    if (match.hasMatch()) {
        const QDateTime minute = QDateTime::fromString(match.captured(2), BackupCopy::kGenerationMinuteFormat);
        // "2026-13-40 25.61" is no minute: then the whole stem is the title.
        if (minute.isValid()) {
            entry.title = match.captured(1);
            entry.generation = true;
            entry.time = minute;
            entry.ordinal = match.hasCaptured(3) ? match.captured(3).toInt() : 1;
        }
    }
    return entry;
}

std::vector<BackupTitle> BackupCatalog::titles() const
{
    std::map<QString, BackupTitle> byTitle;
    // Hidden files too: an older version wrote a text without a title to ".txt". No links, and
    // only regular files (QDir::System would add devices, FIFOs and sockets).
    const QFileInfoList files =
        QDir(folderPath_).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        if (file.isSymLink() || !file.isFile())
            continue;
        std::optional<BackupEntry> entry = parseFileName(file.fileName());
        if (!entry)
            continue;
        entry->size = file.size();
        if (!entry->generation)
            entry->time = file.lastModified();
        BackupTitle &title = byTitle[entry->title];
        title.title = entry->title;
        title.backups.push_back(std::move(*entry));
    }
    std::vector<BackupTitle> titles;
    titles.reserve(byTitle.size());
    for (auto &[name, title] : byTitle) {
        std::sort(title.backups.begin(), title.backups.end(), newerFirst);
        titles.push_back(std::move(title));
    }
    std::stable_sort(titles.begin(), titles.end(), [](const BackupTitle &a, const BackupTitle &b) {
        return a.backups.front().time > b.backups.front().time;
    });
    return titles;
}
