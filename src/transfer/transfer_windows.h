#pragma once

#include "settings/settings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Clock;
class TransferWindow;
class WritingSession;
class WritingView;

// Opens the window "P穿越", one at a time and owned by no other window, each with its own
// controller; closes it at the end of the program, which withdraws a waiting text.
class TransferWindows : public QObject {
    Q_OBJECT
public:
    TransferWindows(Settings settings, const Clock &clock, WritingSession &session, WritingView &editor,
                    QString exchangePath, QObject *parent = nullptr);
    ~TransferWindows() override;

    // The menu item and the settings-page button: a new window, or the open one brought forward
    // (restored when minimised).
    TransferWindow *openTransferWindow();
    // The one-second timer while a text waits: a new window when none is open, shown without the
    // keyboard, which stays in the editor the writer is typing in. An open one stays as the writer
    // left it.
    TransferWindow *openUnlessOpen();
    void closeWindow();

    // The window open now, or nullptr.
    TransferWindow *window() const;

Q_SIGNALS:
    // A text was received while the editor was locked.
    void receivedOutsideWriting();

private:
    TransferWindow *createWindow();

    Settings settings_;
    const Clock &clock_;
    WritingSession &session_;
    WritingView &editor_;
    QString exchangePath_;
    QPointer<TransferWindow> window_;
};
