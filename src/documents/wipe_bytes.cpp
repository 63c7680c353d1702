#include "documents/wipe_bytes.h"

#include <cstring>

namespace {

// Called through a volatile pointer, the zeroing cannot be proven dead and left out, even when
// the bytes are never read again.
void *(*const volatile zeroFill)(void *, int, size_t) = std::memset;

}  // namespace

void wipeBytes(void *data, size_t size)
{
    if (data && size > 0)
        zeroFill(data, 0, size);
}

void wipeBytes(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        wipeBytes(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}
