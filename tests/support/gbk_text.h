#pragma once

#include "core/gbk_codec.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// A text as the GBK bytes a file of the legacy format holds.
inline QByteArray gbk(QStringView text)
{
    return GbkCodec::encode(text);
}

// The same from UTF-8 source text ("第一章").
inline QByteArray gbk(const char *utf8)
{
    return GbkCodec::encode(QString::fromUtf8(utf8));
}
