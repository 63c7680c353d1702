/*
 * Carries out the replace window's three requests against the editor through a SearchStep it owns,
 * which does the find-next and the writing check. Find-next always searches down, and when the
 * search ran it stores the match-case tick in the shared memory. Both replace-all paths and the
 * regex part of replace-selection read that stored choice rather than the box, so changing the
 * tick counts only after the next find-next. Plain replace-all works on GBK bytes through
 * TextSearch; regex replace-all works on the QString through RegexService and then checks the size
 * and line limits itself.
 */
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
    // The tick is stored only when findNext returns true, that is with a non-empty box while
    // writing; otherwise the earlier choice stays in memory.
    const bool matchCase = window_.matchCaseTicked();
    if (step_.findNext(SearchDirection::Down, matchCase))
        memory_.replaceMatchCase = matchCase;
}

void ReplaceController::replaceSelection()
{
    if (!step_.editorOpen())
        return;
    const EditorSelection selection = editor_.editorSelection();
    // A bare caret turns the press into a find-next, which selects the next match for a later
    // press to replace.
    if (selection.start == selection.end) {
        findNext();
        return;
    }
    QString replacement = window_.replacementText();
    if (window_.regexTicked()) {
        // A selection the pattern matches whole takes its groups into the replacement ($1 ...).
        RegexService service;
        // Only a pattern that prepares fills group references from the selected text; an invalid
        // pattern leaves the replacement to be inserted literally.
        if (service.preparePattern(window_.searchBoxText(), memory_.replaceMatchCase) == RegexService::TextOutcome::Done) {
            const QString selected = editor_.editorText().mid(selection.start, selection.end - selection.start);
            replacement = service.replaceWholeMatch(selected, replacement);
        }
    }
    editor_.replaceEditorSelection(replacement);
}

qsizetype ReplaceController::replaceAll()
{
    // Outside writing the editor holds no document of the writer's: nothing to change, and no
    // backup to overwrite with it.
    if (!step_.editorOpen())
        return 0;
    const QString search = window_.searchBoxText();
    const QString text = editor_.editorText();
    if (window_.regexTicked())
        return replaceAllMatchesOfPattern(search, text);
    // Text, search and replacement are all encoded to GBK, so both matching and the refusal checks
    // run on GBK bytes.
    const ReplaceAllResult result = TextSearch::replaceAll(GbkCodec::encode(text), GbkCodec::encode(search),
                                                           GbkCodec::encode(window_.replacementText()),
                                                           memory_.replaceMatchCase);
    // A result the editor cannot hold is reported, and the editor is not touched.
    if (!result.replaced()) {
        prompter_.inform(kProgramCaption, refusalMessage(result));
        return 0;
    }
    // The edit is made even with zero matches, but then with the untouched QString, so nothing is
    // put through an encode and decode round trip.
    editor_.replaceEditorText(result.count == 0 ? text : GbkCodec::decode(result.text));
    Q_EMIT replacedAll(countNote(result.count));
    return result.count;
}

qsizetype ReplaceController::replaceAllMatchesOfPattern(const QString &pattern, const QString &text)
{
    RegexService service;
    RegexService::TextReplacement replaced;
    RegexService::TextOutcome outcome = service.preparePattern(pattern, memory_.replaceMatchCase);
    if (outcome == RegexService::TextOutcome::Done)
        outcome = service.replaceAllIn(text, window_.replacementText(), replaced);
    // Either failure, an invalid pattern or one that took too much work, ends in one message and
    // no edit.
    if (outcome != RegexService::TextOutcome::Done) {
        prompter_.inform(kProgramCaption, SearchStep::regexProblemMessage(outcome, pattern));
        return 0;
    }
    // The regex result is measured in its GBK encoding and turned into a refusal like the plain
    // path's, so refusalMessage can word it.
    const QByteArray bytes = GbkCodec::encode(replaced.text);
    const qint64 lineFeeds = bytes.count('\n');
    if (bytes.size() > kLargestDocumentFile || lineFeeds > kMostDocumentLines) {
        ReplaceAllResult refused;
        // When both limits are exceeded, size wins and the message speaks of megabytes.
        refused.outcome = bytes.size() > kLargestDocumentFile ? ReplaceAllOutcome::TooLarge : ReplaceAllOutcome::TooManyLines;
        refused.size = bytes.size();
        refused.lineFeeds = lineFeeds;
        prompter_.inform(kProgramCaption, refusalMessage(refused));
        return 0;
    }
    editor_.replaceEditorText(replaced.text);
    Q_EMIT replacedAll(countNote(replaced.count));
    return replaced.count;
}

QString ReplaceController::countNote(qsizetype count)
{
    return QStringLiteral("全部替换：替换了 %1 处").arg(count);
}

QString ReplaceController::refusalMessage(const ReplaceAllResult &result)
{
    // Any outcome other than TooManyLines gets the size wording.
    if (result.outcome == ReplaceAllOutcome::TooManyLines) {
        return QStringLiteral("全部替换后文本会有 %1 行，超过了编辑器能容纳的 %2 行，没有替换。")
            .arg(result.lineFeeds)
            .arg(kMostDocumentLines);
    }
    constexpr double kMegabyte = 1024 * 1024;
    // The size is shown to one decimal, e.g. 17825792 bytes gives 17.0, and the limit is divided
    // as whole megabytes, dropping any remainder.
    return QStringLiteral("全部替换后文本会有 %1 MB，超过了编辑器能容纳的 %2 MB，没有替换。")
        .arg(double(result.size) / kMegabyte, 0, 'f', 1)
        .arg(kLargestDocumentFile / qint64(kMegabyte));
}
