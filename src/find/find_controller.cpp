#include "find/find_controller.h"

#include "documents/writing_session.h"
#include "find/editor_search.h"
#include "find/find_window_view.h"
#include "find/search_memory.h"

FindController::FindController(const WritingSession &session, SearchEditorView &editor, FindWindowView &window,
                               SearchMemory &memory, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , session_(session)
    , editor_(editor)
    , window_(window)
    , memory_(memory)
    , prompter_(prompter)
{
}

void FindController::windowShown()
{
    window_.setSearchBoxText(memory_.searchText);
}

void FindController::findNext()
{
    const QString searchText = window_.searchBoxText();
    // Enter can still ask while the button is disabled; the editor is locked outside writing.
    if (searchText.isEmpty() || !session_.isWriting())
        return;
    memory_.searchText = searchText;
    EditorSearch::findNext(editor_, prompter_, kMissCaption, searchText, window_.direction(), window_.matchCaseTicked());
}

void FindController::cancel()
{
    window_.setSearchBoxText(memory_.searchText);
    window_.hideWindow();
}
