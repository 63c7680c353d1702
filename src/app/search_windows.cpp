/*
 * Creates the find and replace windows on demand and wires each window's request signals to a
 * controller. Both controllers are built over the same session, editor view, prompter and search
 * memory. Each new window is placed over the lower part of the main window as a transient of it.
 * The find window and its controller live in unique_ptrs for this object's lifetime. The replace
 * window is watched through a QPointer, so once it is destroyed, showReplaceWindow builds a fresh
 * one with its own controller.
 */
#include "app/search_windows.h"

#include "find/find_controller.h"
#include "find/find_window.h"
#include "find/replace_controller.h"
#include "find/replace_window.h"

#include <QScreen>
#include <QWindow>

SearchWindows::SearchWindows(const WritingSession &session, SearchEditorView &editor, QWidget &mainWindow,
                             Prompter &prompter)
    : session_(session)
    , mainWindow_(mainWindow)
    , prompter_(prompter)
    , editor_(editor)
{
}

// After this body the unique_ptr members are destroyed in reverse order of declaration, so the
// find controller goes before the find window it refers to.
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
    // winId() creates the native window now, so windowHandle() exists to take the transient
    // parent.
    window.winId();
    if (window.windowHandle() && mainWindow_.windowHandle())
        window.windowHandle()->setTransientParent(mainWindow_.windowHandle());
    // Over the lower part of the editor, so the text at the top stays in sight.
    const QRect main = mainWindow_.frameGeometry();
    QPoint place(main.center().x() - window.width() / 2, main.top() + main.height() * 3 / 5);
    if (const QScreen *screen = mainWindow_.screen()) {
        const QRect area = screen->availableGeometry();
        // qMax keeps each upper bound from falling below the lower one, so a window wider than the
        // area is pinned to its left edge; with an area from 0 to 1365, a 400-wide window keeps x
        // within 0..965.
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() - window.width())));
        place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() - window.height() - 40)));
    }
    window.move(place);
}

void SearchWindows::showFindWindow()
{
    if (!findWindow_) {
        findWindow_ = std::make_unique<FindWindow>();
        findController_ = std::make_unique<FindController>(session_, editor_, *findWindow_, memory_, prompter_);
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
        auto *controller = new ReplaceController(session_, editor_, *replaceWindow_, memory_, prompter_, replaceWindow_);
        connect(replaceWindow_, &ReplaceWindow::findNextRequested, controller, &ReplaceController::findNext);
        connect(replaceWindow_, &ReplaceWindow::replaceRequested, controller, &ReplaceController::replaceSelection);
        connect(replaceWindow_, &ReplaceWindow::replaceAllRequested, controller, &ReplaceController::replaceAll);
        connect(controller, &ReplaceController::replacedAll, this, &SearchWindows::statusNoteWanted);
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
