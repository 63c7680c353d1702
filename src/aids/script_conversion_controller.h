#pragma once

#include "aids/script_converter.h"
#include "settings/settings.h"

#include <QObject>
#include <QString>

class Prompter;
class WritingSession;
class WritingView;

// The buttons of the window "繁简转换工具": the editor's whole text, converted in place as one edit
// the writer can undo. Only while writing; outside writing mode the editor is locked and nothing
// changes. By default one character at a time through the tables; with the phrase choice (kept in
// setting.ini) by phrases, through OpenCC.
class ScriptConversionController : public QObject {
    Q_OBJECT
public:
    static inline const QString kNotWriting = QStringLiteral("可能还没有开始书写呢");
    static inline const QString kDone = QStringLiteral("完成");

    ScriptConversionController(Settings settings, const WritingSession &session, WritingView &view,
                               Prompter &prompter, QObject *parent = nullptr);

    void convertEditorText(ScriptDirection direction);

    // "按词转换（更准确）", as stored; off unless the writer chose it.
    bool phrasesChosen() const;
    void choosePhrases(bool chosen);

private:
    Settings settings_;
    const WritingSession &session_;
    WritingView &view_;
    Prompter &prompter_;
};
