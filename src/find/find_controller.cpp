/*
 * Hands the find window's requests to one SearchStep. The step searches the session's editor,
 * remembers the search text and reports misses under the notepad caption. For each step the
 * controller only reads the window's direction and match-case choice.
 */
#include "find/find_controller.h"

#include "find/find_window_view.h"

FindController::FindController(const WritingSession &session, SearchEditorView &editor, FindWindowView &window,
                               SearchMemory &memory, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , window_(window)
    , step_(session, editor, window, memory, prompter, kMissCaption)
{
}

void FindController::windowShown()
{
    step_.recallSearchText();
}

void FindController::findNext()
{
    step_.findNext(window_.direction(), window_.matchCaseTicked());
}

void FindController::cancel()
{
    // The search text is put back before hiding, so text typed into the box but never searched
    // does not stay there.
    step_.recallSearchText();
    window_.hideWindow();
}
