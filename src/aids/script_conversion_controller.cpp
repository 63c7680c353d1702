/*
 * Converts the editor's whole text between the scripts when a window button asks. Outside writing
 * mode it only shows a prompt. Otherwise it reads the phrase choice from the settings, converts
 * through either the phrase converter or the character tables, puts the result back through the
 * view, and ends with a closing prompt.
 */
#include "aids/script_conversion_controller.h"

#include "aids/phrase_converter.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "settings/setting_keys.h"

ScriptConversionController::ScriptConversionController(Settings settings, const WritingSession &session,
                                                       WritingView &view, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , session_(session)
    , view_(view)
    , prompter_(prompter)
{
}

bool ScriptConversionController::phrasesChosen() const
{
    return settings_.readFlag(SettingSection::software, SettingKey::phraseConversion);
}

void ScriptConversionController::choosePhrases(bool chosen)
{
    settings_.writeFlag(SettingSection::software, SettingKey::phraseConversion, chosen);
}

void ScriptConversionController::convertEditorText(ScriptDirection direction)
{
    // Checked first, so outside a writing session no text is read and nothing is replaced.
    if (!session_.isWriting()) {
        prompter_.inform(kProgramCaption, kNotWriting);
        return;
    }
    const QString text = view_.editorText();
    QString converted;
    // Read from the settings at every conversion, so a choice just stored by choosePhrases counts
    // from the next click on.
    if (phrasesChosen()) {
        const std::optional<QString> byPhrases = PhraseConverter::instance().convertText(text, direction);
        // When the phrase converter gives nothing, the editor keeps its text and the writer is
        // told why; there is no fallback to the character tables.
        if (!byPhrases) {
            prompter_.inform(kProgramCaption, PhraseConverter::kUnavailable);
            return;
        }
        converted = *byPhrases;
    } else {
        converted = ScriptConverter::instance().convertText(text, direction);
    }
    view_.replaceEditorTextInPlace(converted);
    prompter_.inform(kProgramCaption, kDone);
}
