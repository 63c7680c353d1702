/*
 * Gives the effective user's account name, GBK-encoded and size-checked.
 */
#include "platform/user_name.h"

#include "core/gbk_codec.h"

#include <QString>

#include <pwd.h>
#include <unistd.h>

QByteArray currentUserName()
{
    const passwd *entry = getpwuid(geteuid());
    // No account entry, or one without a name, gives empty.
    if (entry == nullptr || entry->pw_name == nullptr)
        return {};
    const QString name = QString::fromLocal8Bit(entry->pw_name);
    return fitUserName(GbkCodec::encode(name));
}
