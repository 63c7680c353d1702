/*
 * Runs the one-key layout on the editor's text: it checks that the session is writing, reads the
 * blank-line choice from the settings, passes the editor text to ManuscriptLayout::layOut, writes
 * the result back only when it differs, and then emits laidOut with the layout's note. The
 * blank-line flag is read again on each run, so a change made through keepBlankLine takes effect
 * at the next layout.
 */
#include "aids/layout_controller.h"

#include "aids/manuscript_layout.h"
#include "aids/script_conversion_controller.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "settings/setting_keys.h"

LayoutController::LayoutController(Settings settings, const WritingSession &session, WritingView &view,
                                   Prompter &prompter, QObject *parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , session_(session)
    , view_(view)
    , prompter_(prompter)
{
}

bool LayoutController::blankLineKept() const
{
    // A missing key reads as true, so one blank line is kept unless the writer turned it off.
    return settings_.readFlag(SettingSection::software, SettingKey::layoutBlankLine, true);
}

void LayoutController::keepBlankLine(bool kept)
{
    settings_.writeFlag(SettingSection::software, SettingKey::layoutBlankLine, kept);
}

void LayoutController::layOutEditorText()
{
    // Outside writing, the prompt is the only effect: there is no layout and no laidOut signal.
    if (!session_.isWriting()) {
        prompter_.inform(kProgramCaption, ScriptConversionController::kNotWriting);
        return;
    }
    const ManuscriptLayout::Result result = ManuscriptLayout::layOut(view_.editorText(), {blankLineKept()});
    // A text already laid out stays as it is: no empty step for the writer to undo.
    if (result.changed)
        view_.replaceEditorTextInPlace(result.text);
    // Emitted on every run that gets this far, whether or not the text changed.
    Q_EMIT laidOut(ManuscriptLayout::note(result));
}
