#pragma once

#include "core/prompter.h"

#include <functional>

class QWidget;

// The real dialogs: message boxes, file dialogs, the colour dialog. The password window is built
// by the documents' own window and handed in as a factory.
class QtPrompter : public Prompter {
public:
    using PasswordDialog = std::function<std::optional<QString>(const PasswordRequest &)>;

    explicit QtPrompter(QWidget *parent = nullptr);
    void setParent(QWidget *parent) { parent_ = parent; }
    void setPasswordDialog(PasswordDialog dialog) { passwordDialog_ = std::move(dialog); }

    using Prompter::ask;
    PromptAnswer ask(const QString &caption, const QString &text, PromptButtons buttons,
                     std::optional<PromptAnswer> defaultAnswer) override;
    void notice(const QString &caption, const QString &text) override;
    int choose(const ChoiceRequest &request) override;
    std::optional<QString> chooseOpenFile(const FileDialogRequest &request) override;
    std::optional<QString> chooseSaveFile(const FileDialogRequest &request) override;
    std::optional<QString> askPassword(const PasswordRequest &request) override;
    std::optional<quint32> chooseColour(quint32 initial) override;
    // Runs work on a thread of its own while this one goes on painting (user input waits), with
    // the busy cursor once the work has taken longer than a frame.
    void runWhileBusy(const std::function<void()> &work) override;

    // How long work may take before the busy cursor shows: one frame.
    static constexpr int kBusyCursorDelayMs = 16;

private:
    QWidget *parent_;
    PasswordDialog passwordDialog_;
};
