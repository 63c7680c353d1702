#pragma once

// The whole program on a program folder, started with the agreement already accepted, answering
// every dialog at once with one button: for benchmarks and for test programs that drive it alone.
#include "app/application.h"
#include "app/main_window.h"
#include "core/app_context.h"
#include "core/prompter.h"
#include "core/system_clock.h"
#include "core/system_random.h"
#include "core/url_opener.h"
#include "platform/no_global_hotkeys.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class OneButtonPrompter : public Prompter {
public:
    explicit OneButtonPrompter(PromptAnswer answer) : answer_(answer) {}
    using Prompter::ask;
    PromptAnswer ask(const QString &, const QString &, PromptButtons, std::optional<PromptAnswer>) override
    {
        return answer_;
    }
    // A named choice takes the answer Esc gives: the one that keeps everything as it is.
    int choose(const ChoiceRequest &request) override { return request.escapeChoice; }
    std::optional<QString> chooseOpenFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> chooseSaveFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> askPassword(const PasswordRequest &) override { return std::nullopt; }
    std::optional<quint32> chooseColour(quint32) override { return std::nullopt; }

private:
    PromptAnswer answer_;
};

class IgnoredUrls : public UrlOpener {
public:
    bool open(const QUrl &) override { return true; }
};

struct UnattendedProgram {
    explicit UnattendedProgram(const QString &programDir, PromptAnswer answer = PromptAnswer::Cancel)
        : prompter(answer)
        , context{AppPaths{programDir, programDir, QDir(programDir).filePath(QStringLiteral("exchange.txt"))}, clock,
                  prompter, random, urls}
        , app(context, hotkeys)
    {
        // The agreement has been accepted before: its modal window would wait for a click forever.
        app.showAgreementModal = [] { return false; };
        app.startUp();
        app.window().show();
    }
    MainWindow &window() { return app.window(); }
    // The controls a program driven alone types into, by objectName.
    QLineEdit *titleField() { return window().findChild<QLineEdit *>(QStringLiteral("章节名称")); }
    QPushButton *startButton() { return window().findChild<QPushButton *>(QStringLiteral("开始书写按钮")); }
    QPlainTextEdit *editor() { return window().findChild<QPlainTextEdit *>(QStringLiteral("编辑框1")); }

    SystemClock clock;
    SystemRandom random;
    OneButtonPrompter prompter;
    IgnoredUrls urls;
    AppContext context;
    NoGlobalHotkeys hotkeys;
    Application app;
};
