#include "transfer/waiting_text_watch.h"

#include "documents/writing_session.h"
#include "transfer/exchange_file.h"

WaitingTextWatch::WaitingTextWatch(const WritingSession &session, QString exchangePath, QObject *parent)
    : QObject(parent)
    , session_(session)
    , exchangePath_(std::move(exchangePath))
{
}

void WaitingTextWatch::tick()
{
    // Only a text this program may take counts: a link or a stranger's file planted at the path
    // would otherwise bring the window back every second after the writer closed it.
    if (session_.isWriting() && ExchangeFile(exchangePath_).textWaiting())
        Q_EMIT transferWindowWanted();
}
