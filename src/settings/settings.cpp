/*
 * Gives typed access to setting.ini in the program directory: each call encodes section and key as
 * GBK, goes to a fresh ProfileStore, and converts the raw value bytes to or from text, a flag, or
 * a number. Flags compare against the GBK bytes of 真 and 假, numbers parse like C's atoi with
 * saturation, and every write returns the store's success.
 */
#include "settings.h"

#include "core/gbk_codec.h"
#include "settings/setting_keys.h"

#include <algorithm>
#include <limits>

Settings::Settings(AppPaths paths)
    : paths_(std::move(paths))
{
}

ProfileStore Settings::programFile() const
{
    return ProfileStore(paths_.programFile(kFileName));
}

ProfileStore Settings::fileFor(const QString &) const
{
    // Every section, the points total's included, lives in the one file.
    return programFile();
}

QByteArray Settings::read(const QString &section, const QString &key) const
{
    return fileFor(section).read(GbkCodec::encode(section), GbkCodec::encode(key));
}

QString Settings::readText(const QString &section, const QString &key) const
{
    return GbkCodec::decode(read(section, key));
}

bool Settings::readFlag(const QString &section, const QString &key, bool whenUnset) const
{
    const QByteArray value = read(section, key);
    if (value == GbkCodec::encode(SettingValue::yes))
        return true;
    if (value == GbkCodec::encode(SettingValue::no))
        return false;
    return whenUnset;
}

int Settings::readNumber(const QString &section, const QString &key) const
{
    return atoiValue(read(section, key));
}

bool Settings::write(const QString &section, const QString &key, const QByteArray &value) const
{
    return fileFor(section).write(GbkCodec::encode(section), GbkCodec::encode(key), value);
}

bool Settings::writeText(const QString &section, const QString &key, const QString &value) const
{
    return write(section, key, GbkCodec::encode(value));
}

bool Settings::writeFlag(const QString &section, const QString &key, bool value) const
{
    return writeText(section, key, value ? SettingValue::yes : SettingValue::no);
}

bool Settings::writeNumber(const QString &section, const QString &key, qint64 value) const
{
    return write(section, key, QByteArray::number(value));
}

int atoiValue(QByteArrayView text)
{
    qsizetype i = 0;
    // White space is the space and the bytes tab through carriage return (9 to 13), the same set
    // as isspace in the C locale.
    while (i < text.size() && (text.at(i) == ' ' || (text.at(i) >= '\t' && text.at(i) <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
        negative = text.at(i++) == '-';
    qint64 magnitude = 0;
    // The magnitude is held at INT_MAX + 1 while digits accumulate, so a long run of digits cannot
    // overflow qint64, and "-2147483648" still reaches INT_MIN exactly.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i) {
        magnitude = magnitude * 10 + (text.at(i) - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    // For example, "99999999999" holds its magnitude at 2147483648 and then saturates to
    // 2147483647; with a minus sign it gives -2147483648.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
