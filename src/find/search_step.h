#pragma once

#include "find/text_search.h"
#include "statistics/regex_service.h"

#include <QString>

class Prompter;
class SearchBoxView;
class SearchEditorView;
class WritingSession;
struct SearchMemory;

// The find-next that find and replace share, with what it remembers between windows. It runs only
// while writing (outside it the editor is locked and holds no text of the writer's) and with
// something in the search box; it searches the editor from its selection, selects the match, or
// reports the miss under its window's caption and leaves the caret where the search ran out. The
// text it searched for is remembered, and a window's box shows it again when recalled. With
// "循环查找" ticked a search that runs out goes on from the other end of the text; with "正则表达式"
// the box holds a pattern for the regular-expression service.
class SearchStep {
public:
    SearchStep(const WritingSession &session, SearchEditorView &editor, SearchBoxView &box, SearchMemory &memory,
               Prompter &prompter, QString missCaption);

    // The message a miss shows: 找不到 “…”.
    static QString missMessage(const QString &searchText);
    // What a regular expression that cannot be searched with shows: an invalid one, or one that
    // ran too long.
    static QString regexProblemMessage(RegexService::TextOutcome outcome, const QString &pattern);

    // The editor holds the writer's text, so it may be searched and changed.
    bool editorOpen() const;
    // The search box shows the last search text.
    void recallSearchText();
    // Searches for the search box's text. False, doing nothing, when the box is empty or the
    // editor is not open; true when the search ran, whether or not it found a match.
    bool findNext(SearchDirection direction, bool matchCase);

private:
    // The search by regular expression: the match, the miss, or what is wrong with the pattern.
    void findPattern(const QString &pattern, SearchDirection direction, bool matchCase);

    const WritingSession &session_;
    SearchEditorView &editor_;
    SearchBoxView &box_;
    SearchMemory &memory_;
    Prompter &prompter_;
    QString missCaption_;
};
