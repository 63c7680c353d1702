#pragma once

#include <QByteArray>
#include <QString>

// One INI file read and written byte for byte (sections, keys and values are GBK bytes), with
// the rules of the classic Windows profile functions: section and key names match ignoring ASCII
// case, blanks around names and values are trimmed, one pair of surrounding quotes is removed from
// a value on reading, a value reads at most 10,239 bytes, the first of duplicate sections or keys
// wins, a new key goes to the end of its section and a new section to the end of the file, and
// every other line is kept as it was. A file saved as UTF-8 by another editor (see
// GbkCodec::isUtf8Text) is read as UTF-8 and written back in GBK. Nothing is cached: each call
// goes to the file, and each write replaces the file atomically.
//
// A settings file is small: one larger than kFileLimit is not read (every value reads empty) and
// not replaced, so a damaged or planted file costs neither time nor memory and loses nothing. A
// file that belongs to another user is neither read nor written.
class ProfileStore {
public:
    static constexpr qsizetype kMaxValueBytes = 10239;
    // Every read parses the whole file, so the bound is kept near what a settings file holds (a
    // few kilobytes): 64 KiB.
    static constexpr qint64 kFileLimit = qint64(64) << 10;

    explicit ProfileStore(QString path);

    const QString &path() const { return path_; }
    bool exists() const;

    // The value, or the empty text when the file, the section or the key is absent.
    QByteArray read(const QByteArray &section, const QByteArray &key) const;

    // False when the file is marked read-only, cannot be read (too large, another user's, no
    // permission) or written, is a symbolic link the program
    // may not write through (see mayWriteThroughLink), or the value holds a byte that an INI line
    // cannot carry (zero, CR, LF); the file is then left untouched. A link the user owns to a file
    // the user owns is written through: the file it names is replaced, the link stays.
    bool write(const QByteArray &section, const QByteArray &key, const QByteArray &value) const;

private:
    QString path_;
};
