#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString directory;      // initial folder
    QString fileName;       // initial file name (save dialog)
    QStringList filters;    // "name (*.ext)" entries in order; the first is selected
    QString defaultSuffix;  // added to a typed name without extension ("txt"); empty for none
    QString note;           // one line the dialog shows besides the files (its title too); empty for none
};

// A question whose answers are named by what they do. Enter picks `defaultChoice`; Esc and closing
// the box pick `escapeChoice`.
struct ChoiceRequest {
    QString caption;
    QString text;
    QString preview;       // a short read-only extract shown under the text; empty for none
    QStringList choices;   // the buttons' words, in order
    int defaultChoice = 0;
    int escapeChoice = 0;
};

struct PasswordRequest {
    QString password;          // what the edit box holds when the window opens
    quint32 backgroundColour;  // 0x00BBGGRR, the main window's background
    quint32 labelColour;       // 0x00BBGGRR, the title label's text colour
    bool sealed = false;       // for a sealed document: the window tells what that format does
};

// Every message box, question, file dialog, colour dialog and the password window goes through
// here, so tests answer them from a script instead of blocking on a modal window.
class Prompter {
public:
    virtual ~Prompter() = default;

    // `defaultAnswer` is what Enter gives; a question before destroying text names the keeping one.
    virtual PromptAnswer ask(const QString &caption, const QString &text, PromptButtons buttons,
                             std::optional<PromptAnswer> defaultAnswer) = 0;
    PromptAnswer ask(const QString &caption, const QString &text, PromptButtons buttons)
    {
        return ask(caption, text, buttons, std::nullopt);
    }
    // The index of the chosen answer.
    virtual int choose(const ChoiceRequest &request) = 0;
    virtual std::optional<QString> chooseOpenFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> chooseSaveFile(const FileDialogRequest &request) = 0;
    // The confirmed password, or nothing when the window was closed another way.
    virtual std::optional<QString> askPassword(const PasswordRequest &request) = 0;
    virtual std::optional<quint32> chooseColour(quint32 initial) = 0;
    // Runs work that may take longer than a frame (deriving a key from a password) and returns
    // when it is done. The window's prompter runs it on another thread, keeps the window painted
    // meanwhile without taking its input, and shows a busy cursor once it has taken longer than a
    // frame; work must therefore touch nothing but what it was handed. This one runs it here.
    virtual void runWhileBusy(const std::function<void()> &work) { work(); }

    void inform(const QString &caption, const QString &text) { ask(caption, text, PromptButtons::Ok); }
    // A message with the information icon and OK only: a search that found nothing.
    virtual void notice(const QString &caption, const QString &text) { inform(caption, text); }
};
