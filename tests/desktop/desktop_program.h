#pragma once

#include "support/main_window_controls.h"
#include "x_client.h"

#include "app/application.h"
#include "app/main_window.h"
#include "platform/x11_global_hotkeys.h"
#include "support/test_context.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The program as main() builds it, on the test's folders, with the display's real hotkeys.
class DesktopProgram {
public:
    explicit DesktopProgram(TestContext &ctx)
        : hotkeys(std::make_unique<X11GlobalHotkeys>())
        , app(std::make_unique<Application>(ctx.context(), *hotkeys))
    {
        app->showAgreementModal = [] { return false; };
        app->startUp();
        window().show();
    }

    MainWindow &window() { return app->window(); }

    // True once the window manager has placed the window where Qt believes it is.
    bool settled(QWidget &widget, XClient &x)
    {
        return widget.isVisible() && x.frameOnScreen(widget.winId()) == widget.frameGeometry();
    }

    void startWriting(const QString &title)
    {
        ui(window()).titleField->setText(title);
        QTest::mouseClick(ui(window()).startButton, Qt::LeftButton);
    }

    std::unique_ptr<X11GlobalHotkeys> hotkeys;
    std::unique_ptr<Application> app;
};
