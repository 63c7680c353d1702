#pragma once

#include "settings/settings.h"

#include <QObject>
#include <QString>

class Prompter;
class WritingSession;
class WritingView;

// 一键排版 on the editor's whole text, as one edit the writer can undo, with a short note of what
// it did. Only while writing. Whether runs of blank lines keep one blank line or none is the
// writer's choice, kept in setting.ini (one, unless chosen otherwise).
class LayoutController : public QObject {
    Q_OBJECT
public:
    LayoutController(Settings settings, const WritingSession &session, WritingView &view, Prompter &prompter,
                     QObject *parent = nullptr);

    void layOutEditorText();

    bool blankLineKept() const;
    void keepBlankLine(bool kept);

Q_SIGNALS:
    // The layout is done: note says what it changed.
    void laidOut(const QString &note);

private:
    Settings settings_;
    const WritingSession &session_;
    WritingView &view_;
    Prompter &prompter_;
};
