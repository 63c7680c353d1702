/*
 * Checks that SearchCommands asks for the find and replace windows only in Writing or Diary mode,
 * answers every request outside them with one OK prompt and no window, and emits windowsDismissed
 * when the session goes back to Idle.
 */
#include "documents/writing_session.h"
#include "find/search_commands.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

TEST(SearchCommands, OpenOnlyWhileWritingAndAreDismissedWhenItEnds)
{
    WritingSession session;
    ScriptedPrompter prompter;
    SearchCommands commands(session, prompter);
    int find = 0;
    int replace = 0;
    int dismissed = 0;
    QObject::connect(&commands, &SearchCommands::findWindowWanted, [&] { ++find; });
    QObject::connect(&commands, &SearchCommands::replaceWindowWanted, [&] { ++replace; });
    QObject::connect(&commands, &SearchCommands::windowsDismissed, [&] { ++dismissed; });

    // A new session is not writing yet, so both calls are refused.
    commands.openFindWindow();
    commands.openReplaceWindow();
    EXPECT_EQ(find + replace, 0);
    ASSERT_EQ(prompter.records().size(), 2u);
    for (const ScriptedPrompter::Record &record : prompter.records()) {
        EXPECT_EQ(record.caption, QStringLiteral("Penmoor"));
        EXPECT_EQ(record.text, QStringLiteral("开始书写后再使用吧。"));
        EXPECT_EQ(record.buttons, PromptButtons::Ok);
    }

    for (const SessionMode mode : {SessionMode::Writing, SessionMode::Diary}) {
        session.setMode(mode);
        commands.openFindWindow();
        commands.openReplaceWindow();
    }
    EXPECT_EQ(find, 2);
    EXPECT_EQ(replace, 2);
    EXPECT_EQ(prompter.records().size(), 2u);
    EXPECT_EQ(dismissed, 0);
    // Moving between Writing and Diary dismissed nothing, while the change to Idle dismisses once.
    session.setMode(SessionMode::Idle);
    EXPECT_EQ(dismissed, 1);
}
