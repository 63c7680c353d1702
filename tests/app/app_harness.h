#pragma once

#include "aids/agreement_opener.h"
#include "aids/agreement_window.h"
#include "app/application.h"
#include "app/main_window.h"
#include "audio/record_button.h"
#include "audio/wav_panel.h"
#include "documents/document_messages.h"
#include "platform/global_hotkeys.h"
#include "points/points_total.h"
#include "settings/settings_controller.h"
#include "statistics/word_count_window.h"
#include "support/main_window_controls.h"
#include "support/test_context.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QInputMethodEvent>
#include <QWidget>

#include <memory>

// Types text the way an input method commits Chinese: one commit per call.
inline void typeText(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// Clicks a check box on its indicator, where a writer clicks it.
inline void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Hands out identifiers 1, 2, ... and lets a test press a registered key.
class FakeHotkeys : public GlobalHotkeys {
public:
    int registerKey(int qtKey) override
    {
        keys.append(qtKey);
        return keys.size();
    }
    void press(int id) { Q_EMIT activated(id); }
    QList<int> keys;
};

// One program run on the test's folders: the real windows, started up like the program does.
class AppHarness {
public:
    explicit AppHarness(TestContext &ctx, std::optional<QString> commandLine = std::nullopt)
        : app(std::make_unique<Application>(ctx.context(), hotkeys, std::move(commandLine)))
        , openedUrls(ctx.urls().opened)
    {
        QObject::connect(app.get(), &Application::finished, [this](int code) { exitCode = code; });
        // The agreement is the real window, opened by the real opener, answered here instead of
        // in a modal loop.
        app->agreementOpener().setModalRun([this](AgreementWindow &) {
            agreementEditorText = ui(app->window()).editor->toPlainText();
            ++agreementsShown;
            return refuseAgreement ? AgreementWindow::kRefusedResult : int(QDialog::Accepted);
        });
    }

    void start()
    {
        app->startUp();
        app->window().show();
        QApplication::setActiveWindow(&app->window());
    }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *widget = app->window().findChild<T *>(name);
        if (!widget)
            widget = app->wordCountWindow().findChild<T *>(name);
        return widget;
    }

    MainWindow &window() { return app->window(); }

    FakeHotkeys hotkeys;
    std::unique_ptr<Application> app;
    std::optional<int> exitCode;
    int agreementsShown = 0;
    bool refuseAgreement = false;
    QString agreementEditorText;  // what the editor held when the agreement opened
    const QList<QUrl> &openedUrls;
};
