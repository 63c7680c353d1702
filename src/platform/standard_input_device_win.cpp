#include "platform/standard_input_device.h"

#include <QString>

#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

qint64 StandardInputDevice::readData(char *data, qint64 maxSize)
{
    // The C library's descriptor 0 blocks until the writer gives something or closes its end.
    const int got = ::_read(0, data, unsigned(std::min<qint64>(maxSize, INT_MAX)));
    if (got < 0)
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
    return got;
}
