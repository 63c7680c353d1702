#include "platform/file_start.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray regularFileStart(const QString &path, qsizetype count)
{
    // Opened without blocking and checked to be a regular file before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray start;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        start.resize(count);
        const ssize_t got = ::read(fd, start.data(), size_t(count));
        start.resize(got > 0 ? qsizetype(got) : 0);
    }
    ::close(fd);
    return start;
}
