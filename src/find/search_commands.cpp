/*
 * Opens either window only while the session is writing, and informs the user otherwise. It turns
 * the session's return to Idle into windowsDismissed.
 */
#include "find/search_commands.h"

#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/writing_session.h"

SearchCommands::SearchCommands(const WritingSession &session, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , session_(session)
    , prompter_(prompter)
{
    connect(&session, &WritingSession::modeChanged, this, [this](SessionMode mode) {
        // Only a change to Idle dismisses the windows; other mode changes leave them open.
        if (mode == SessionMode::Idle)
            Q_EMIT windowsDismissed();
    });
}

bool SearchCommands::mayOpen()
{
    if (session_.isWriting())
        return true;
    prompter_.inform(kProgramCaption, kOutsideWritingMessage);
    return false;
}

void SearchCommands::openFindWindow()
{
    if (mayOpen())
        Q_EMIT findWindowWanted();
}

void SearchCommands::openReplaceWindow()
{
    if (mayOpen())
        Q_EMIT replaceWindowWanted();
}
