#pragma once

#include "core/app_paths.h"
#include "settings/profile_store.h"

#include <QByteArray>
#include <QString>

// Typed access to setting.ini in the program directory, whichever folder the program was started
// from. Nothing is cached.
class Settings {
public:
    static inline const QString kFileName = QStringLiteral("setting.ini");

    explicit Settings(AppPaths paths);

    ProfileStore programFile() const;
    ProfileStore fileFor(const QString &section) const;

    QByteArray read(const QString &section, const QString &key) const;
    QString readText(const QString &section, const QString &key) const;
    // True for "真", false for "假"; an absent key or any other value reads as whenUnset, the
    // value the first run stores, so a damaged file neither turns on nor turns off what the
    // writer never chose.
    bool readFlag(const QString &section, const QString &key, bool whenUnset = false) const;
    // The value converted like C's atoi; 0 when absent or not a number.
    int readNumber(const QString &section, const QString &key) const;

    bool write(const QString &section, const QString &key, const QByteArray &value) const;
    bool writeText(const QString &section, const QString &key, const QString &value) const;
    bool writeFlag(const QString &section, const QString &key, bool value) const;
    bool writeNumber(const QString &section, const QString &key, qint64 value) const;

private:
    AppPaths paths_;
};

// C's atoi: leading white space, an optional sign, the leading decimal digits; 0 without digits.
// Out-of-range values saturate at the 32-bit limits.
int atoiValue(QByteArrayView text);
