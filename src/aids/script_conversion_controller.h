#pragma once

#include "aids/script_converter.h"

#include <QObject>
#include <QString>

class Prompter;
class WritingSession;
class WritingView;

// The buttons of the window "繁简转换工具": the editor's whole text, converted in place. Only
// while writing; outside writing mode the editor is locked and nothing changes.
class ScriptConversionController : public QObject {
    Q_OBJECT
public:
    static inline const QString kNotWriting = QStringLiteral("可能还没有开始书写呢");
    static inline const QString kDone = QStringLiteral("完成");

    ScriptConversionController(const WritingSession &session, WritingView &view, Prompter &prompter,
                               QObject *parent = nullptr);

    void convertEditorText(ScriptDirection direction);

private:
    const WritingSession &session_;
    WritingView &view_;
    Prompter &prompter_;
};
