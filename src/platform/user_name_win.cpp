/*
 * Gives the Windows user name, GBK-encoded and size-checked.
 */
#include "platform/user_name.h"

#include "core/gbk_codec.h"

#include <QString>

#include <iterator>

#include <windows.h>

QByteArray currentUserName()
{
    wchar_t buffer[256];
    DWORD size = DWORD(std::size(buffer));
    // A failed call gives empty; this includes a name longer than the 256-character buffer.
    if (!GetUserNameW(buffer, &size) || size == 0)
        return {};
    // size counts the terminator.
    const QString name = QString::fromWCharArray(buffer, int(size) - 1);
    return fitUserName(GbkCodec::encode(name));
}
