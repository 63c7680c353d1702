#include "transfer/transfer_windows.h"

#include "platform/bring_forward.h"
#include "transfer/transfer_controller.h"
#include "transfer/transfer_window.h"


TransferWindows::TransferWindows(Settings settings, const Clock &clock, WritingSession &session,
                                 WritingView &editor, QString exchangePath, QObject *parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , clock_(clock)
    , session_(session)
    , editor_(editor)
    , exchangePath_(std::move(exchangePath))
{
}

TransferWindows::~TransferWindows()
{
    closeWindow();
}

TransferWindow *TransferWindows::createWindow()
{
    auto *window = new TransferWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *controller = new TransferController(settings_, clock_, session_, editor_, *window, exchangePath_,
                                              &pauseThisThread, window);
    connect(window, &TransferWindow::sendRequested, controller, &TransferController::sendToExchangeFile);
    connect(window, &TransferWindow::clipboardRequested, controller, &TransferController::sendToClipboard);
    connect(window, &TransferWindow::receiveRequested, controller, &TransferController::receiveFromExchangeFile);
    connect(window, &TransferWindow::pollDue, controller, &TransferController::pollExchangeFile);
    connect(window, &TransferWindow::closing, controller, &TransferController::discardExchangeFile);
    connect(controller, &TransferController::receivedOutsideWriting, this, &TransferWindows::receivedOutsideWriting);
    window_ = window;
    return window;
}

TransferWindow *TransferWindows::openTransferWindow()
{
    if (!window_)
        createWindow();
    // Asked for by the writer: it takes the keyboard, however it was first shown.
    window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    bringForward(*window_);
    return window_;
}

TransferWindow *TransferWindows::openUnlessOpen()
{
    if (!window_) {
        // Nobody asked for it: the writer is typing, and the keys must go on reaching the editor.
        TransferWindow *window = createWindow();
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
    }
    return window_;
}

void TransferWindows::closeWindow()
{
    if (!window_)
        return;
    TransferWindow *window = window_;
    window_ = nullptr;
    // Closing withdraws a waiting text; the window then goes at once rather than later.
    window->close();
    delete window;
}

TransferWindow *TransferWindows::window() const
{
    return window_;
}
