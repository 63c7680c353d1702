#pragma once

#include <QObject>
#include <QUrl>

struct AppContext;

// What a link control of the settings page does when pressed. A web page, the chat or the mail
// goes to the desktop's program for its address; without one, a message says where the address
// is, so a writer can open it elsewhere. "使用帮助" opens the help page installed with the program
// in the browser, and without a browser (or without the installed page) asks for the program's
// own help window.
class LinkController : public QObject {
    Q_OBJECT
public:
    explicit LinkController(AppContext &context, QObject *parent = nullptr);

    // control: the pressed control's objectName.
    void openLink(const QString &control);

    // The message shown when the desktop has no program for address.
    static QString noProgramMessage(const QUrl &address);

Q_SIGNALS:
    void helpWindowWanted();

private:
    void openHelp();

    AppContext &context_;
};
