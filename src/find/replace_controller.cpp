#include "find/replace_controller.h"

#include "core/editor_limits.h"
#include "core/gbk_codec.h"
#include "core/prompter.h"
#include "core/program_caption.h"
#include "find/replace_window_view.h"
#include "find/search_editor_view.h"
#include "find/search_memory.h"

ReplaceController::ReplaceController(const WritingSession &session, SearchEditorView &editor,
                                     ReplaceWindowView &window, SearchMemory &memory, Prompter &prompter,
                                     QObject *parent)
    : QObject(parent)
    , editor_(editor)
    , window_(window)
    , memory_(memory)
    , prompter_(prompter)
    , step_(session, editor, window, memory, prompter, kProgramCaption)
{
}

void ReplaceController::windowCreated()
{
    step_.recallSearchText();
}

void ReplaceController::findNext()
{
    const bool matchCase = window_.matchCaseTicked();
    if (step_.findNext(SearchDirection::Down, matchCase))
        memory_.replaceMatchCase = matchCase;
}

void ReplaceController::replaceSelection()
{
    if (!step_.editorOpen())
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
    if (!step_.editorOpen())
        return 0;
    const QString search = window_.searchBoxText();
    const QString text = editor_.editorText();
    const ReplaceAllResult result = TextSearch::replaceAll(GbkCodec::encode(text), GbkCodec::encode(search),
                                                           GbkCodec::encode(window_.replacementText()),
                                                           memory_.replaceMatchCase);
    if (!result.replaced()) {
        prompter_.inform(kProgramCaption, refusalMessage(result));
        return 0;
    }
    editor_.replaceEditorText(result.count == 0 ? text : GbkCodec::decode(result.text));
    return result.count;
}

QString ReplaceController::refusalMessage(const ReplaceAllResult &result)
{
    if (result.outcome == ReplaceAllOutcome::TooManyLines) {
        return QStringLiteral("全部替换后文本会有 %1 行，超过了编辑器能容纳的 %2 行，没有替换。")
            .arg(result.lineFeeds)
            .arg(kMostDocumentLines);
    }
    constexpr double kMegabyte = 1024 * 1024;
    return QStringLiteral("全部替换后文本会有 %1 MB，超过了编辑器能容纳的 %2 MB，没有替换。")
        .arg(double(result.size) / kMegabyte, 0, 'f', 1)
        .arg(kLargestDocumentFile / qint64(kMegabyte));
}
