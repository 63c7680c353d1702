/*
 * Drives LayoutController against a FakeWritingView and a WritingSession. The tests check the
 * resulting text, how many in-place replacements happened, the laidOut note and any prompt. Each
 * test builds a LayoutRig and puts the session into writing mode when layout should run, then sets
 * the view's text and calls layOutEditorText.
 */
#include "aids/layout_controller.h"
#include "documents/writing_session.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LayoutRig {
    // The controller is declared last, so it is built after the context, session and view it
    // takes; declaring it earlier would hand it members not yet built.
    LayoutRig() : controller(Settings(test.context().paths), session, view, test.prompter()) {}

    TestContext test;
    WritingSession session;
    FakeWritingView view;
    LayoutController controller;
};

}  // namespace

TEST(LayoutController, LaysOutTheWholeTextAsOneEditAndSaysWhatItDid)
{
    LayoutRig rig;
    rig.session.setMode(SessionMode::Writing);
    rig.view.text = u"第一章\n\n\n他说:走吧."_s;
    QStringList notes;
    QObject::connect(&rig.controller, &LayoutController::laidOut, [&notes](const QString &note) { notes << note; });
    rig.controller.layOutEditorText();
    // Both paragraphs get a two-ideographic-space indent, the two blank lines become one, and the
    // half-width colon and full stop become full-width.
    EXPECT_EQ(rig.view.text, u"\u3000\u3000第一章\n\n\u3000\u3000他说：走吧。");
    EXPECT_EQ(rig.view.inPlaceReplacements, 1);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0), u"一键排版：2 段，删去 1 个空行，改了 2 个标点");
    EXPECT_TRUE(rig.test.prompter().records().empty());

    // Laid out already: no edit to undo, and the note says nothing changed.
    rig.controller.layOutEditorText();
    // A second layout of laid-out text adds no replacement, so there is nothing new to undo.
    EXPECT_EQ(rig.view.inPlaceReplacements, 1);
    EXPECT_EQ(notes.at(1), u"一键排版：2 段，删去 0 个空行，改了 0 个标点");
}

TEST(LayoutController, TheBlankLineChoiceIsKeptInTheSettings)
{
    LayoutRig rig;
    rig.session.setMode(SessionMode::Writing);
    EXPECT_TRUE(rig.controller.blankLineKept());
    rig.controller.keepBlankLine(false);
    // The choice is stored as a settings text and read back through a new Settings on the same
    // paths.
    EXPECT_EQ(Settings(rig.test.context().paths).readText(u"软件设置"_s, u"排版空行"_s), u"假");
    rig.view.text = u"甲\n\n乙"_s;
    rig.controller.layOutEditorText();
    EXPECT_EQ(rig.view.text, u"\u3000\u3000甲\n\u3000\u3000乙");
}

TEST(LayoutController, OutsideWritingNothingChanges)
{
    LayoutRig rig;
    rig.view.text = u"欢迎 "_s;
    rig.controller.layOutEditorText();
    EXPECT_EQ(rig.view.text, u"欢迎 ");
    // The session never enters writing mode, so the view gets no change and the prompter shows one
    // message.
    EXPECT_EQ(rig.view.textChanges, 0);
    EXPECT_EQ(rig.test.prompter().texts(), QStringList{u"可能还没有开始书写呢"_s});
}
