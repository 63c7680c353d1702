#pragma once

#include "transfer/exchange_file.h"

#include <QObject>
#include <QString>

#include <optional>

class WritingSession;

// The one-second timer's last job: while the writer is writing and a text waits in the exchange
// file, the transfer window is wanted, so that the text can be taken. A text is waiting once its
// file looked the same at two ticks in a row, a second apart, so longer than kExchangeStillTime:
// one that another program is still writing, a piece at a time, is left until it is whole.
class WaitingTextWatch : public QObject {
    Q_OBJECT
public:
    WaitingTextWatch(const WritingSession &session, QString exchangePath, QObject *parent = nullptr);

    void tick();

Q_SIGNALS:
    void transferWindowWanted();

private:
    const WritingSession &session_;
    ExchangeFile exchangeFile_;
    std::optional<ExchangeFileStamp> seen_;  // the file at the last tick, while writing
};
