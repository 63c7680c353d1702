#pragma once

#include <QByteArray>

// The fixed key text: the key of the stored points total, and the start of every document key.
inline constexpr char kFixedKeyText[] = "kfr571630829";

// The key a document is encrypted with: the fixed key text followed by the password's GBK bytes.
inline QByteArray documentKey(const QByteArray &password)
{
    return QByteArray(kFixedKeyText) + password;
}
