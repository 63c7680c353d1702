#pragma once

#include "find/search_step.h"

#include <QObject>

class Prompter;
class ReplaceWindowView;
class SearchEditorView;
class WritingSession;
struct SearchMemory;

// The replace window's work (替换): find-next down from the editor's selection, replacing the
// selection, replacing every match. Each window gets its own controller and lives until it is
// cancelled or closed; the last search text and match-case choice outlive it in the memory.
class ReplaceController : public QObject {
    Q_OBJECT
public:
    ReplaceController(const WritingSession &session, SearchEditorView &editor, ReplaceWindowView &window,
                      SearchMemory &memory, Prompter &prompter, QObject *parent = nullptr);

    // The new window's search box shows the last search text.
    void windowCreated();
    // "查找下一个(&F)": takes the match-case choice and the search text for later.
    void findNext();
    // "替换(&R)": with nothing selected, finds the next match instead; otherwise the selection,
    // whatever it holds, becomes the replacement as one edit. The next match is not searched for.
    void replaceSelection();
    // "全部替换(&A)": every match of the search box's text becomes the replacement, as one edit of
    // the whole text (made even when nothing matched), and the status bar says how many. Case
    // counts as taken at the last find-next. A result larger than the editor takes is refused with
    // a message naming the limit, and the text stays as it was. Returns how many were replaced.
    qsizetype replaceAll();

    // Why replace-all changed nothing: 全部替换后文本会有 … MB，超过了编辑器能容纳的 16 MB，没有替换。
    static QString refusalMessage(const ReplaceAllResult &result);
    // The status bar's note after replace-all: 全部替换：替换了 N 处.
    static QString countNote(qsizetype count);

Q_SIGNALS:
    // Replace-all has made its edit; note says how many it replaced.
    void replacedAll(const QString &note);

private:
    // Replace-all with "正则表达式" ticked: the pattern's matches, replaced through the service.
    qsizetype replaceAllMatchesOfPattern(const QString &pattern, const QString &text);

    SearchEditorView &editor_;
    ReplaceWindowView &window_;
    SearchMemory &memory_;
    Prompter &prompter_;
    SearchStep step_;
};
