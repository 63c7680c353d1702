/*
 * Exercises ScriptConversionController over a WritingSession, a fake editor view and the test
 * prompter. The controller converts only while the session is in a writing mode, replaces the
 * whole editor text in one in-place edit and reports through the prompter. It reads and stores the
 * word-by-word choice in a Settings built over the test context's paths, so a controller made
 * later sees the same choice.
 */
#include "aids/script_conversion_controller.h"
#include "documents/writing_session.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ConversionRig {
    // The context is declared first because Settings needs its paths before the controller is
    // built.
    ConversionRig() : controller(Settings(test.context().paths), session, view, test.prompter()) {}

    TestContext test;
    WritingSession session;
    FakeWritingView view;
    ScriptConversionController controller;
};

}  // namespace

TEST(ScriptConversionController, OutsideWritingModeNothingChanges)
{
    for (const ScriptDirection direction : {ScriptDirection::ToSimplified, ScriptDirection::ToTraditional}) {
        ConversionRig rig;
        rig.view.text = QStringLiteral("欢迎使用");
        // The session is left in its starting mode, which the controller treats as not writing:
        // one prompt and no text change.
        rig.controller.convertEditorText(direction);
        EXPECT_EQ(rig.test.prompter().texts(), QStringList{u"可能还没有开始书写呢"_s});
        EXPECT_EQ(rig.test.prompter().last().caption, u"Penmoor");
        EXPECT_EQ(rig.view.text, u"欢迎使用");
        EXPECT_EQ(rig.view.textChanges, 0);
    }
}

TEST(ScriptConversionController, WhileWritingTheWholeTextIsConverted)
{
    struct Case {
        const char *name;
        SessionMode mode;
        ScriptDirection direction;
        const char16_t *text;
        const char16_t *expected;
    } cases[] = {
        {"to traditional", SessionMode::Writing, ScriptDirection::ToTraditional, u"第一章\n头发“长”了。", u"第一章\n頭發『長』了。"},
        {"to simplified", SessionMode::Writing, ScriptDirection::ToSimplified, u"後面『說』", u"后面“说”"},
        {"in a diary", SessionMode::Diary, ScriptDirection::ToTraditional, u"今天写日记", u"今天寫日記"},
        {"an empty editor", SessionMode::Writing, ScriptDirection::ToTraditional, u"", u""},
    };
    // The cases cover Diary mode, quotation marks (“” to 『』 and back) and an empty editor. The
    // empty editor still counts as one change and gets a 完成 prompt.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ConversionRig rig;
        rig.session.setMode(c.mode);
        rig.view.text = QString::fromUtf16(c.text);
        rig.controller.convertEditorText(c.direction);
        EXPECT_EQ(rig.view.text, QString::fromUtf16(c.expected));
        EXPECT_EQ(rig.view.textChanges, 1);
        // One edit the writer can undo, not a new text.
        EXPECT_EQ(rig.view.inPlaceReplacements, 1);
        EXPECT_EQ(rig.test.prompter().texts(), QStringList{u"完成"_s});
    }
}

TEST(ScriptConversionController, ThePhraseChoiceConvertsByWordsAndIsRemembered)
{
    ConversionRig rig;
    rig.session.setMode(SessionMode::Writing);
    EXPECT_FALSE(rig.controller.phrasesChosen());
    rig.view.text = u"头发和皇后"_s;
    rig.controller.convertEditorText(ScriptDirection::ToTraditional);
    // Without the choice the tables work one character at a time, giving 頭發 and 皇後.
    EXPECT_EQ(rig.view.text, u"頭發和皇後");

    rig.controller.choosePhrases(true);
    // The choice is stored as the text 真 under 软件设置/按词转换.
    EXPECT_EQ(Settings(rig.test.context().paths).readText(u"软件设置"_s, u"按词转换"_s), u"真");
    rig.view.text = u"头发和皇后"_s;
    rig.controller.convertEditorText(ScriptDirection::ToTraditional);
    EXPECT_EQ(rig.view.text, u"頭髮和皇后");
    rig.controller.convertEditorText(ScriptDirection::ToSimplified);
    EXPECT_EQ(rig.view.text, u"头发和皇后");
    // Three conversions so far on this view, each one an in-place replacement.
    EXPECT_EQ(rig.view.inPlaceReplacements, 3);

    // A controller made later, as at the next start, reads the choice back.
    ScriptConversionController later(Settings(rig.test.context().paths), rig.session, rig.view, rig.test.prompter());
    EXPECT_TRUE(later.phrasesChosen());
    later.choosePhrases(false);
    // rig.controller reports false after the other controller cleared the choice, so phrasesChosen
    // does not keep a copy taken when rig.controller was made.
    EXPECT_FALSE(rig.controller.phrasesChosen());
}
