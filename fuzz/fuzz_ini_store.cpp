// Any setting.ini, then one value written under a section and key the program could use: when the
// write succeeds the value reads back, and a second key, read before and after, is unchanged.
#include "settings/profile_store.h"
#include "fuzz_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The input is split at its first four 0x01 bytes: file, section, key, value, other key (the
// other key is looked up in the same section and in a section named "其他").
QList<QByteArray> fields(const QByteArray &input)
{
    QList<QByteArray> parts = input.split('\x01');
    while (parts.size() < 5)
        parts.append(QByteArray());
    return parts;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A name as the program writes them: not empty, one line, no blanks at its ends, and no character
// that ends a name in the file.
bool usableName(const QByteArray &name, char terminator)
{
    if (name.isEmpty() || isBlank(name.front()) || isBlank(name.back()))
        return false;
    for (const char c : name) {
        if (c == '\0' || c == '\r' || c == '\n' || c == terminator || c == '[' || c == ']' || c == '=' || c == ';')
            return false;
    }
    return true;
}

// A value reads back as written when reading has nothing to trim, unquote or cut.
bool readsBackVerbatim(const QByteArray &value)
{
    if (value.size() > ProfileStore::kMaxValueBytes)
        return false;
    if (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())))
        return false;
    return !(value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setting.ini"));
    const QList<QByteArray> parts = fields(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray &file = parts[0];
    const QByteArray &section = parts[1];
    const QByteArray &key = parts[2];
    const QByteArray &value = parts[3];
    const QByteArray &otherKey = parts[4];
    if (!usableName(section, ']') || !usableName(key, '=') || !usableName(otherKey, '='))
        return 0;

    QFile::remove(path);
    {
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly));
        FUZZ_CHECK(out.write(file) == file.size());
    }
    const ProfileStore store(path);
    const QByteArray otherSection = QByteArrayLiteral("\xC6\xE4\xCB\xFB");  // 其他 in GBK
    const bool sameKey = otherKey.compare(key, Qt::CaseInsensitive) == 0;
    const QByteArray otherBefore = store.read(section, otherKey);
    const QByteArray otherSectionBefore = store.read(otherSection, key);

    if (!store.write(section, key, value))
        return 0;
    if (readsBackVerbatim(value))
        FUZZ_CHECK(store.read(section, key) == value);
    if (!sameKey)
        FUZZ_CHECK(store.read(section, otherKey) == otherBefore);
    if (section.compare(otherSection, Qt::CaseInsensitive) != 0)
        FUZZ_CHECK(store.read(otherSection, key) == otherSectionBefore);
    return 0;
}
