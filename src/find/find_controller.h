#pragma once

#include "find/search_step.h"

#include <QObject>

class FindWindowView;
class Prompter;
class SearchEditorView;
class WritingSession;
struct SearchMemory;

// The find window's work (查找): find-next up or down from the editor's selection, and the cancel
// that puts the last search text back before hiding the window. The window lives on between uses,
// so its direction and match-case choices persist.
class FindController : public QObject {
    Q_OBJECT
public:
    static inline const QString kMissCaption = QStringLiteral("记事本");

    FindController(const WritingSession &session, SearchEditorView &editor, FindWindowView &window,
                   SearchMemory &memory, Prompter &prompter, QObject *parent = nullptr);

    // The window is about to be shown from hidden: its search box shows the last search text.
    void windowShown();
    // "查找下一个", or Enter in the search box. An empty search box does nothing.
    void findNext();
    // "取消", Escape or closing the window: it only hides.
    void cancel();

private:
    FindWindowView &window_;
    SearchStep step_;
};
