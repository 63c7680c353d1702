#include "app/search_windows.h"

#include "app/searchable_editor.h"
#include "find/find_controller.h"
#include "find/find_window.h"
#include "find/replace_controller.h"
#include "find/replace_window.h"

#include <QWindow>

SearchWindows::SearchWindows(const WritingSession &session, QPlainTextEdit &editor, QWidget &mainWindow,
                             Prompter &prompter)
    : session_(session)
    , mainWindow_(mainWindow)
    , prompter_(prompter)
    , editor_(std::make_unique<SearchableEditor>(editor))
{
}

SearchWindows::~SearchWindows()
{
    // Its controller sees the editor view, which goes with this object.
    delete replaceWindow_;
}

ReplaceWindow *SearchWindows::replaceWindow() const
{
    return replaceWindow_.data();
}

void SearchWindows::placeAboveMainWindow(QWidget &window)
{
    window.winId();
    if (window.windowHandle() && mainWindow_.windowHandle())
        window.windowHandle()->setTransientParent(mainWindow_.windowHandle());
}

void SearchWindows::showFindWindow()
{
    if (!findWindow_) {
        findWindow_ = std::make_unique<FindWindow>();
        findController_ = std::make_unique<FindController>(session_, *editor_, *findWindow_, memory_, prompter_);
        connect(findWindow_.get(), &FindWindow::findNextRequested, findController_.get(), &FindController::findNext);
        connect(findWindow_.get(), &FindWindow::cancelRequested, findController_.get(), &FindController::cancel);
        placeAboveMainWindow(*findWindow_);
    }
    if (findWindow_->isHidden())
        findController_->windowShown();
    findWindow_->show();
    findWindow_->raise();
    findWindow_->activateWindow();
}

void SearchWindows::showReplaceWindow()
{
    if (!replaceWindow_) {
        replaceWindow_ = new ReplaceWindow();
        // The controller goes with its window.
        auto *controller = new ReplaceController(session_, *editor_, *replaceWindow_, memory_, prompter_, replaceWindow_);
        connect(replaceWindow_, &ReplaceWindow::findNextRequested, controller, &ReplaceController::findNext);
        connect(replaceWindow_, &ReplaceWindow::replaceRequested, controller, &ReplaceController::replaceSelection);
        connect(replaceWindow_, &ReplaceWindow::replaceAllRequested, controller, &ReplaceController::replaceAll);
        controller->windowCreated();
        placeAboveMainWindow(*replaceWindow_);
    }
    replaceWindow_->show();
    replaceWindow_->raise();
    replaceWindow_->activateWindow();
}

void SearchWindows::dismissWindows()
{
    if (findWindow_ && findWindow_->isVisible())
        findController_->cancel();
    if (replaceWindow_)
        replaceWindow_->close();
}
