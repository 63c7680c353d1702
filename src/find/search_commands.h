#pragma once

#include <QObject>

class Prompter;
class WritingSession;

// Opening the find and replace windows (Ctrl+F, Ctrl+H, "查找文本", "替换文本"): only while writing,
// since they work on the writer's text. When writing ends they are put away, so that nothing
// searches or changes the locked editor.
class SearchCommands : public QObject {
    Q_OBJECT
public:
    static inline const QString kOutsideWritingMessage = QStringLiteral("开始书写后再使用吧。");

    SearchCommands(const WritingSession &session, Prompter &prompter, QObject *parent = nullptr);

    void openFindWindow();
    void openReplaceWindow();

Q_SIGNALS:
    void findWindowWanted();
    void replaceWindowWanted();
    // Writing has ended: hide the find window, close the replace window.
    void windowsDismissed();

private:
    bool mayOpen();

    const WritingSession &session_;
    Prompter &prompter_;
};
