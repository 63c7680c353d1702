/*
 * Keeps a user name only if it fits the name buffer.
 */
#include "platform/user_name.h"

namespace {
constexpr qsizetype kNameBufferBytes = 50;
}

QByteArray fitUserName(QByteArrayView name)
{
    // A 49-byte name is kept; a name of 50 or more bytes gives empty.
    return name.size() < kNameBufferBytes ? name.toByteArray() : QByteArray();
}
