#pragma once

#include <QObject>
#include <QString>

class WritingSession;

// The one-second timer's last job: while the writer is writing and a text waits in the exchange
// file, the transfer window is wanted, so that the text can be taken.
class WaitingTextWatch : public QObject {
    Q_OBJECT
public:
    WaitingTextWatch(const WritingSession &session, QString exchangePath, QObject *parent = nullptr);

    void tick();

Q_SIGNALS:
    void transferWindowWanted();

private:
    const WritingSession &session_;
    QString exchangePath_;
};
