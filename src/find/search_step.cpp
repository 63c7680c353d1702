#include "find/search_step.h"

#include "core/gbk_codec.h"
#include "core/prompter.h"
#include "documents/writing_session.h"
#include "find/editor_bytes.h"
#include "find/search_box_view.h"
#include "find/search_memory.h"

using namespace Qt::StringLiterals;

SearchStep::SearchStep(const WritingSession &session, SearchEditorView &editor, SearchBoxView &box,
                       SearchMemory &memory, Prompter &prompter, QString missCaption)
    : session_(session)
    , editor_(editor)
    , box_(box)
    , memory_(memory)
    , prompter_(prompter)
    , missCaption_(std::move(missCaption))
{
}

QString SearchStep::missMessage(const QString &searchText)
{
    return u"找不到 “"_s + searchText + u"”"_s;
}

bool SearchStep::editorOpen() const
{
    return session_.isWriting();
}

void SearchStep::recallSearchText()
{
    box_.setSearchBoxText(memory_.searchText);
}

bool SearchStep::findNext(SearchDirection direction, bool matchCase)
{
    const QString searchText = box_.searchBoxText();
    // Enter can still ask while the buttons are disabled; the editor is locked outside writing.
    if (searchText.isEmpty() || !editorOpen())
        return false;
    memory_.searchText = searchText;

    editor_.focusEditor();
    const EditorBytes bytes = EditorBytes::of(editor_.editorText(), editor_.editorSelection());
    const SearchOutcome outcome = TextSearch::findNext(bytes.text, bytes.selection, GbkCodec::encode(searchText),
                                                       direction, matchCase);
    if (!outcome.found) {
        prompter_.inform(missCaption_, missMessage(searchText));
        editor_.focusEditor();
    }
    const qsizetype start = EditorBytes::indexOf(bytes.text, outcome.selection.start);
    const qsizetype end = outcome.selection.length == 0
        ? start
        : start + GbkCodec::decode(QByteArrayView(bytes.text).sliced(outcome.selection.start, outcome.selection.length)).size();
    editor_.selectInEditor(start, end);
    return true;
}
