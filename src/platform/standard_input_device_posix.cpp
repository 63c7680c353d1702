/*
 * Reads descriptor 0 directly, retrying after signals. On a non-blocking descriptor it polls
 * without a timeout until data or the end arrives, so only a read result of 0 ends the input.
 */
#include "platform/standard_input_device.h"

#include <QString>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

qint64 StandardInputDevice::readData(char *data, qint64 maxSize)
{
    // Clamped so that the count fits read's signed result.
    const size_t wanted = size_t(std::min<qint64>(maxSize, std::numeric_limits<ssize_t>::max()));
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, data, wanted);
        if (got >= 0)
            return got;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A non-blocking descriptor with nothing in it yet: wait for the writer.
            pollfd input{STDIN_FILENO, POLLIN, 0};
            if (::poll(&input, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
}
