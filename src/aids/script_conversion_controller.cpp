#include "aids/script_conversion_controller.h"

#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"

ScriptConversionController::ScriptConversionController(const WritingSession &session, WritingView &view,
                                                       Prompter &prompter, QObject *parent)
    : QObject(parent)
    , session_(session)
    , view_(view)
    , prompter_(prompter)
{
}

void ScriptConversionController::convertEditorText(ScriptDirection direction)
{
    if (!session_.isWriting()) {
        prompter_.inform(kProgramCaption, kNotWriting);
        return;
    }
    view_.setEditorText(ScriptConverter::instance().convertText(view_.editorText(), direction));
    prompter_.inform(kProgramCaption, kDone);
}
