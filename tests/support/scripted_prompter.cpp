/*
 * Each Prompter override first appends a Record of the request and then takes the next scripted
 * answer. Because of this order, records() also lists dialogs whose answer was missing or of the
 * wrong kind. next() hands out answers in the order they were scripted. A missing or wrong-kind
 * answer is reported with ADD_FAILURE and a neutral result is returned (Cancel, the escape choice
 * or no value), so the test runs on to its end.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

// Takes only Message records, which include questions and notices but not choices or file dialogs.
QStringList ScriptedPrompter::texts() const
{
    QStringList texts;
    for (const Record &record : records_) {
        if (record.kind == Kind::Message)
            texts << record.text;
    }
    return texts;
}

// The answer is removed whatever its kind. A wrong-kind answer is therefore used up, and each
// later dialog gets the answer scripted for the one after it.
std::optional<ScriptedPrompter::Answer> ScriptedPrompter::next(const char *what)
{
    if (answers_.empty()) {
        ADD_FAILURE() << "unscripted " << what;
        return std::nullopt;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

PromptAnswer ScriptedPrompter::ask(const QString &caption, const QString &text, PromptButtons buttons,
                                   std::optional<PromptAnswer> defaultAnswer)
{
    records_.push_back({Kind::Message, caption, text, buttons, FileDialogRequest{}, PasswordRequest{}, defaultAnswer, {}});
    // An OK-only box takes nothing from the script.
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    const auto answer = next(qPrintable(QStringLiteral("question: ") + text));
    if (answer && answer->kind == Answer::Kind::Button)
        return answer->button;
    // Reached when the script is empty or the next answer is not a button.
    ADD_FAILURE() << "question needs a PromptAnswer: " << qPrintable(text);
    return PromptAnswer::Cancel;
}

void ScriptedPrompter::notice(const QString &caption, const QString &text)
{
    // Goes through ask with only OK, so a notice never takes a scripted answer. It then marks the
    // record that ask has just pushed.
    ask(caption, text, PromptButtons::Ok);
    records_.back().informationIcon = true;
}

int ScriptedPrompter::choose(const ChoiceRequest &request)
{
    records_.push_back({Kind::Choice, request.caption, request.text, PromptButtons::Ok, FileDialogRequest{},
                        PasswordRequest{}, std::nullopt, request});
    const auto answer = next(qPrintable(QStringLiteral("choice: ") + request.text));
    if (answer && answer->kind == Answer::Kind::Choice) {
        // Matches the answer's words exactly against the choices. With choices Keep and Replace,
        // the answer Replace gives index 1.
        const qsizetype index = request.choices.indexOf(answer->text);
        if (index >= 0)
            return static_cast<int>(index);
        ADD_FAILURE() << "no answer " << qPrintable(answer->text) << " among " << qPrintable(request.choices.join(u'|'));
    } else {
        ADD_FAILURE() << "choice needs a Choice answer: " << qPrintable(request.text);
    }
    // After a failure, returns what Esc would choose.
    return request.escapeChoice;
}

std::optional<QString> ScriptedPrompter::chooseOpenFile(const FileDialogRequest &request)
{
    records_.push_back({Kind::OpenFile, {}, {}, PromptButtons::Ok, request, PasswordRequest{}, std::nullopt, {}});
    const auto answer = next("open dialog");
    // A Cancelled answer, or one of another kind, gives no path. Only an empty script is reported
    // as a failure, inside next.
    if (answer && answer->kind == Answer::Kind::Text)
        return answer->text;
    return std::nullopt;
}

std::optional<QString> ScriptedPrompter::chooseSaveFile(const FileDialogRequest &request)
{
    records_.push_back({Kind::SaveFile, {}, {}, PromptButtons::Ok, request, PasswordRequest{}, std::nullopt, {}});
    const auto answer = next("save dialog");
    if (answer && answer->kind == Answer::Kind::Text)
        return answer->text;
    return std::nullopt;
}

std::optional<QString> ScriptedPrompter::askPassword(const PasswordRequest &request)
{
    // Keeps the request's password in the record's text field.
    records_.push_back({Kind::Password, {}, request.password, PromptButtons::Ok, FileDialogRequest{}, request, std::nullopt, {}});
    const auto answer = next("password window");
    if (answer && answer->kind == Answer::Kind::Text)
        return answer->text;
    return std::nullopt;
}

std::optional<quint32> ScriptedPrompter::chooseColour(quint32 initial)
{
    // Records the starting colour as decimal text: 0xFF is recorded as "255".
    records_.push_back({Kind::Colour, {}, QString::number(initial), PromptButtons::Ok, FileDialogRequest{}, PasswordRequest{}, std::nullopt, {}});
    const auto answer = next("colour dialog");
    if (answer && answer->kind == Answer::Kind::Colour)
        return answer->colour;
    return std::nullopt;
}
