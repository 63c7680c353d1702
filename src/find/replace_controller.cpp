#include "find/replace_controller.h"

#include "core/gbk_codec.h"
#include "core/program_caption.h"
#include "documents/writing_session.h"
#include "find/editor_search.h"
#include "find/replace_window_view.h"
#include "find/search_memory.h"

ReplaceController::ReplaceController(const WritingSession &session, SearchEditorView &editor,
                                     ReplaceWindowView &window, SearchMemory &memory, Prompter &prompter,
                                     QObject *parent)
    : QObject(parent)
    , session_(session)
    , editor_(editor)
    , window_(window)
    , memory_(memory)
    , prompter_(prompter)
{
}

void ReplaceController::windowCreated()
{
    window_.setSearchBoxText(memory_.searchText);
}

void ReplaceController::findNext()
{
    const QString searchText = window_.searchBoxText();
    if (searchText.isEmpty() || !session_.isWriting())
        return;
    memory_.replaceMatchCase = window_.matchCaseTicked();
    memory_.searchText = searchText;
    EditorSearch::findNext(editor_, prompter_, kProgramCaption, searchText, SearchDirection::Down,
                           memory_.replaceMatchCase);
}

void ReplaceController::replaceSelection()
{
    if (!session_.isWriting())
        return;
    const EditorSelection selection = editor_.editorSelection();
    if (selection.start == selection.end) {
        findNext();
        return;
    }
    editor_.replaceEditorSelection(window_.replacementText());
}

qsizetype ReplaceController::replaceAll()
{
    // Outside writing the editor holds no document of the writer's: nothing to change, and no
    // backup to overwrite with it.
    if (!session_.isWriting())
        return 0;
    const QString search = window_.searchBoxText();
    const QString text = editor_.editorText();
    const ReplaceAllResult result = TextSearch::replaceAll(GbkCodec::encode(text), GbkCodec::encode(search),
                                                           GbkCodec::encode(window_.replacementText()),
                                                           memory_.replaceMatchCase);
    editor_.replaceEditorText(result.count == 0 ? text : GbkCodec::decode(result.text));
    return result.count;
}
