/*
 * Keeps recently used documents in the settings' recent section under keys 文档1 onward, one
 * absolute cleaned path per key; note moves a path to the front, forget removes it, and both
 * rewrite only the keys whose value changed.
 */
#include "documents/recent_documents.h"

#include "core/gbk_codec.h"
#include "settings/profile_store.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString keyOf(int index)
{
    return QStringLiteral("文档%1").arg(index + 1);
}

}  // namespace

RecentDocuments::RecentDocuments(const Settings &settings)
    : settings_(settings)
{
}

QString RecentDocuments::listed(const QString &path)
{
    // Absolute and cleaned, so a file reached by a relative path or through ".." is listed once.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool RecentDocuments::isStorable(const QString &path)
{
    if (path.isEmpty() || path != path.trimmed() || path.startsWith(QLatin1Char('"')))
        return false;
    for (const QChar c : path) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isNull())
            return false;
    }
    const QByteArray bytes = GbkCodec::encode(path);
    // Kept only when its GBK bytes fit one stored value and decode back to the same text, so a
    // character GBK cannot hold rejects the path.
    return bytes.size() <= ProfileStore::kMaxValueBytes && GbkCodec::decode(bytes) == path;
}

QStringList RecentDocuments::paths() const
{
    QStringList paths;
    for (int i = 0; i < kMostKept; ++i) {
        const QString path = settings_.readText(SettingSection::recent, keyOf(i));
        // Empty keys and duplicates are skipped, so the list may be shorter than kMostKept.
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void RecentDocuments::note(const QString &path)
{
    const QString entry = listed(path);
    if (!isStorable(entry))
        return;
    const QStringList before = paths();
    QStringList after = before;
    after.removeAll(entry);
    after.prepend(entry);
    store(after.mid(0, kMostKept));
}

void RecentDocuments::forget(const QString &path)
{
    const QStringList before = paths();
    QStringList after = before;
    after.removeAll(path);
    // Removed both as given and in listed form, so a relative path still finds its absolute entry.
    after.removeAll(listed(path));
    if (after != before)
        store(after);
}

QString RecentDocuments::dialogFolder(const QString &fallback) const
{
    for (const QString &path : paths()) {
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (folder.isDir())
            return folder.absoluteFilePath();
    }
    return fallback;
}

void RecentDocuments::store(const QStringList &paths) const
{
    // Each write replaces the file, so only the keys whose entry changed are written; a key the
    // list no longer reaches is emptied.
    for (int i = 0; i < kMostKept; ++i) {
        const QString now = paths.value(i);
        if (settings_.readText(SettingSection::recent, keyOf(i)) != now)
            settings_.writeText(SettingSection::recent, keyOf(i), now);
    }
}
