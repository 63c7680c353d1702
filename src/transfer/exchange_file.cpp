/*
 * Locates the exchange file in the public folder and reads it only after its stamp has stayed the
 * same across a pause.
 */
#include "transfer/exchange_file.h"

#include <QDir>
#include <QThread>

#include <optional>

void pauseThisThread(std::chrono::milliseconds time)
{
    QThread::msleep(static_cast<unsigned long>(time.count()));
}

ExchangeFile::ExchangeFile(QString path)
    : SharedFolderFile(std::move(path))
{
}

QString ExchangeFile::defaultPath()
{
    return QDir(publicFolder()).filePath(kFileName);
}

ExchangeReadResult ExchangeFile::readWhenStill(qint64 limit, const Pause &pause, int looks) const
{
    std::optional<ExchangeFileStamp> last = stamp();
    // The loop ends early when a stamp cannot be taken; with looks set to 2 it pauses at most
    // once.
    for (int look = 1; last && look < looks; ++look) {
        pause(kExchangeStillTime);
        std::optional<ExchangeFileStamp> now = stamp();
        if (now && now == last) {
            ExchangeReadResult read = this->read(limit);
            // The bytes read are those that stood still, unless the file moved after the look.
            if (!read.ok() || (read.identity == now->identity && read.bytes.size() == now->size))
                return read;
            // After a read that does not match the stamp, the file is stamped again, so the next
            // look compares against the file as it now stands.
            now = stamp();
        }
        last = now;
    }
    // With no stamp, read reports the problem itself, for example Missing.
    if (!last)
        return read(limit);
    ExchangeReadResult changing;
    changing.problem = ExchangeProblem::Changing;
    return changing;
}
