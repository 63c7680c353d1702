#include "transfer/waiting_text_watch.h"

#include "documents/writing_session.h"

WaitingTextWatch::WaitingTextWatch(const WritingSession &session, QString exchangePath, QObject *parent)
    : QObject(parent)
    , session_(session)
    , exchangeFile_(std::move(exchangePath))
{
}

void WaitingTextWatch::tick()
{
    // Only a text this program may take counts: a link or a stranger's file planted at the path
    // would otherwise bring the window back every second after the writer closed it.
    const std::optional<ExchangeFileStamp> stamp =
        session_.isWriting() ? exchangeFile_.stamp() : std::optional<ExchangeFileStamp>();
    const bool stoodStill = stamp && stamp == seen_;
    seen_ = stamp;
    if (stoodStill)
        Q_EMIT transferWindowWanted();
}
