#include "aids/agreement_opener.h"

#include "aids/agreement_window.h"
#include "platform/bring_forward.h"
#include "settings/setting_keys.h"

AgreementOpener::AgreementOpener(Settings settings, QWidget *owner)
    : QObject(owner)
    , settings_(std::move(settings))
    , owner_(owner)
    , modalRun_([](AgreementWindow &window) { return window.exec(); })
{
}

void AgreementOpener::setModalRun(ModalRun run)
{
    modalRun_ = std::move(run);
}

AgreementWindow *AgreementOpener::createWindow()
{
    // Written before anything is shown: a writer who refuses, or whose program is killed while
    // the window is up, has still seen the terms and is not asked again.
    settings_.writeFlag(SettingSection::software, SettingKey::agreementShown, true);
    auto *window = new AgreementWindow(owner_);
    connect(window, &AgreementWindow::refused, this, &AgreementOpener::refused);
    return window;
}

bool AgreementOpener::showModal()
{
    // Deleted here rather than on close, since exec() still reads the result after closing. The
    // guards matter when the refusal ends the program by tearing down the owner, and with it
    // both this object and the window, while exec() is still running.
    const QPointer<AgreementOpener> self(this);
    const QPointer<AgreementWindow> window(createWindow());
    const QPointer<AgreementWindow> previous = window_;
    window_ = window;
    const int result = modalRun_(*window);
    const bool wasRefused = window && result == AgreementWindow::kRefusedResult;
    delete window.data();
    if (self)
        window_ = previous;
    return wasRefused;
}

AgreementWindow *AgreementOpener::showNonModal()
{
    if (!window_) {
        window_ = createWindow();
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(*window_);
    return window_;
}

AgreementWindow *AgreementOpener::openWindow() const
{
    return window_;
}
