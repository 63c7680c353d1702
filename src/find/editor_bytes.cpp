#include "find/editor_search.h"

#include "core/gbk_codec.h"
#include "core/prompter.h"

using namespace Qt::StringLiterals;

EditorBytes EditorBytes::of(const QString &text, EditorSelection selection)
{
    const qsizetype start = qBound<qsizetype>(0, qMin(selection.start, selection.end), text.size());
    const qsizetype end = qBound<qsizetype>(start, qMax(selection.start, selection.end), text.size());
    // The encoding is stateless: the three pieces encoded one after another are the whole text's
    // bytes, and their lengths are the selection's offsets.
    const QByteArray before = GbkCodec::encode(QStringView(text).first(start));
    const QByteArray selected = GbkCodec::encode(QStringView(text).sliced(start, end - start));
    EditorBytes bytes;
    bytes.selection = {before.size(), selected.size()};
    bytes.text = before + selected + GbkCodec::encode(QStringView(text).sliced(end));
    return bytes;
}

qsizetype EditorBytes::indexOf(const QByteArray &text, qsizetype byteOffset)
{
    return GbkCodec::decode(QByteArrayView(text).first(qBound<qsizetype>(0, byteOffset, text.size()))).size();
}

QString EditorSearch::missMessage(const QString &searchText)
{
    return u"找不到 “"_s + searchText + u"”"_s;
}

bool EditorSearch::findNext(SearchEditorView &editor, Prompter &prompter, const QString &missCaption,
                            const QString &searchText, SearchDirection direction, bool matchCase)
{
    editor.focusEditor();
    const EditorBytes bytes = EditorBytes::of(editor.editorText(), editor.editorSelection());
    const SearchOutcome outcome = TextSearch::findNext(bytes.text, bytes.selection, GbkCodec::encode(searchText),
                                                       direction, matchCase);
    if (!outcome.found) {
        prompter.inform(missCaption, missMessage(searchText));
        editor.focusEditor();
    }
    const qsizetype start = EditorBytes::indexOf(bytes.text, outcome.selection.start);
    const qsizetype end = outcome.selection.length == 0
        ? start
        : start + GbkCodec::decode(QByteArrayView(bytes.text).sliced(outcome.selection.start, outcome.selection.length)).size();
    editor.selectInEditor(start, end);
    return outcome.found;
}
