#pragma once

#include "find/search_memory.h"

#include <QObject>
#include <QPointer>

#include <memory>

class FindController;
class FindWindow;
class Prompter;
class QWidget;
class ReplaceWindow;
class SearchEditorView;
class WritingSession;

// The find window, made on first use and kept, and the replace window, made on each opening, with
// their controllers over the main window's editor as find and replace see it. They stay above
// the main window without being its children, so the main window's controls keep names of their own.
class SearchWindows : public QObject {
    Q_OBJECT
public:
    SearchWindows(const WritingSession &session, SearchEditorView &editor, QWidget &mainWindow, Prompter &prompter);
    ~SearchWindows() override;

    // Shows the find window, with the last search text when it was hidden.
    void showFindWindow();
    // Makes a replace window, or raises the one already open.
    void showReplaceWindow();
    // Writing has ended: the find window is cancelled, the replace window closed.
    void dismissWindows();

    FindWindow *findWindow() const { return findWindow_.get(); }
    // The open replace window; null when there is none.
    ReplaceWindow *replaceWindow() const;
    const SearchMemory &memory() const { return memory_; }

Q_SIGNALS:
    // A note for the status bar: how many replace-all replaced.
    void statusNoteWanted(const QString &note);

private:
    void placeAboveMainWindow(QWidget &window);

    const WritingSession &session_;
    QWidget &mainWindow_;
    Prompter &prompter_;
    SearchMemory memory_;
    SearchEditorView &editor_;
    std::unique_ptr<FindWindow> findWindow_;
    std::unique_ptr<FindController> findController_;
    QPointer<ReplaceWindow> replaceWindow_;
};
