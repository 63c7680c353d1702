#pragma once

#include <QString>
#include <QStringList>

class Settings;

// The documents opened or saved last, newest first, kept in setting.ini (section 最近文档, keys
// 文档1 to 文档10), and the folder the open and save dialogs start in. Nothing is cached: a list
// edited by hand, or by a second running copy, is what the next read sees.
class RecentDocuments {
public:
    static constexpr int kMostKept = 10;

    explicit RecentDocuments(const Settings &settings);

    // Newest first, as absolute paths; empty and repeated entries are skipped.
    QStringList paths() const;
    // The document goes to the top of the list; the oldest beyond ten drops off. A path that
    // setting.ini cannot carry back unchanged (see isStorable) is not kept.
    void note(const QString &path);
    void forget(const QString &path);
    // The folder of the newest document whose folder still exists; fallback when there is none.
    QString dialogFolder(const QString &fallback) const;

    // The path as the list keeps it: absolute, with "." and ".." resolved (links are not).
    static QString listed(const QString &path);
    // Whether the path reads back from setting.ini as it was written: no line break, no blank
    // at either end, no quote around it, every character in the file's encoding, short enough.
    static bool isStorable(const QString &path);

private:
    void store(const QStringList &paths) const;

    const Settings &settings_;
};
