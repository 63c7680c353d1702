/*
 * Runs one find-next over the editor's text in one of two ways. Plain search converts the text and
 * selection to GBK bytes through EditorBytes, searches with TextSearch, and maps the found byte
 * range back to QString indexes for the selection. Regex search works on the QString directly
 * through RegexService. Both remember the search text first, focus the editor, retry once from the
 * other end when wrap is ticked, and on a miss show a notice under missCaption_.
 */
#include "find/search_step.h"

#include "core/gbk_codec.h"
#include "core/program_caption.h"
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

QString SearchStep::regexProblemMessage(RegexService::TextOutcome outcome, const QString &pattern)
{
    if (outcome == RegexService::TextOutcome::TooMuchWork)
        return u"正则表达式 “"_s + pattern + u"” 在这篇文字上要找太久，已经停下。请换一个简单些的写法。"_s;
    return u"“"_s + pattern + u"” 不是有效的正则表达式。"_s;
}

bool SearchStep::findNext(SearchDirection direction, bool matchCase)
{
    const QString searchText = box_.searchBoxText();
    // Enter can still ask while the buttons are disabled; the editor is locked outside writing.
    if (searchText.isEmpty() || !editorOpen())
        return false;
    // The text is stored before searching, so even a miss or an invalid pattern is recalled next
    // time.
    memory_.searchText = searchText;

    editor_.focusEditor();
    if (box_.regexTicked()) {
        findPattern(searchText, direction, matchCase);
        return true;
    }
    const EditorBytes bytes = EditorBytes::of(editor_.editorText(), editor_.editorSelection());
    const QByteArray search = GbkCodec::encode(searchText);
    SearchOutcome outcome = TextSearch::findNext(bytes.text, bytes.selection, search, direction, matchCase);
    if (!outcome.found && box_.wrapTicked()) {
        // From the other end: going down from the start, going up from the end.
        const ByteSelection otherEnd{direction == SearchDirection::Down ? 0 : bytes.text.size(), 0};
        const SearchOutcome wrapped = TextSearch::findNext(bytes.text, otherEnd, search, direction, matchCase);
        // If the wrapped search also misses, the first outcome is kept for the selection below.
        if (wrapped.found)
            outcome = wrapped;
    }
    // A miss still falls through and selects outcome.selection as TextSearch reports it.
    if (!outcome.found) {
        prompter_.notice(missCaption_, missMessage(searchText));
        editor_.focusEditor();
    }
    // Byte offsets become QString indexes: the start through EditorBytes::indexOf, the end by
    // adding the decoded length of the matched bytes; e.g. two Chinese characters, four GBK bytes,
    // add 2.
    const qsizetype start = EditorBytes::indexOf(bytes.text, outcome.selection.start);
    const qsizetype end = outcome.selection.length == 0
        ? start
        : start + GbkCodec::decode(QByteArrayView(bytes.text).sliced(outcome.selection.start, outcome.selection.length)).size();
    editor_.selectInEditor(start, end);
    return true;
}

void SearchStep::findPattern(const QString &pattern, SearchDirection direction, bool matchCase)
{
    const QString text = editor_.editorText();
    const EditorSelection selection = editor_.editorSelection();
    const bool down = direction == SearchDirection::Down;
    RegexService service;
    RegexService::TextMatch match;
    RegexService::TextOutcome outcome = service.preparePattern(pattern, matchCase);
    if (outcome == RegexService::TextOutcome::Done) {
        // Down searches from the selection's end and up before its start, so a match that is
        // already selected is stepped past.
        outcome = down ? service.firstMatchFrom(text, selection.end, match)
                       : service.lastMatchBefore(text, selection.start, match);
    }
    // The wrap retry covers the whole text, and runs only when the first try ran without error and
    // found nothing.
    if (outcome == RegexService::TextOutcome::Done && !match.found() && box_.wrapTicked()) {
        outcome = down ? service.firstMatchFrom(text, 0, match) : service.lastMatchBefore(text, text.size(), match);
    }
    if (outcome != RegexService::TextOutcome::Done) {
        // The selection stays where it was: nothing was searched to its end.
        prompter_.inform(kProgramCaption, regexProblemMessage(outcome, pattern));
        editor_.focusEditor();
        return;
    }
    if (match.found()) {
        editor_.selectInEditor(match.start, match.start + match.length);
        return;
    }
    prompter_.notice(missCaption_, missMessage(pattern));
    editor_.focusEditor();
    // A regex miss puts the caret at the end it searched toward: the text's end going down, its
    // start going up.
    const qsizetype caret = down ? text.size() : 0;
    editor_.selectInEditor(caret, caret);
}
