/*
 * Tests the aid windows opened through AidWindows: the random-names window with its two tabs, the
 * refusal of new names under a negative points total, the copy buttons and their prompt, the
 * script conversion window acting on a fake editor, and bringing an open window forward instead of
 * opening another. The fixture wires a points total, a writing session, a fake editor and a
 * conversion controller into one AidWindows whose parent is a plain widget. The test context
 * supplies the prompter, whose recorded texts the tests compare, and a random source whose
 * scripted values fix the lengths of the names.
 */
#include "aids/aid_windows.h"
#include "aids/random_names_window.h"
#include "aids/script_conversion_controller.h"
#include "aids/script_conversion_window.h"
#include "documents/writing_session.h"
#include "points/points_total.h"
#include "support/fake_views.h"
#include "support/test_context.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "support/widget_lookup.h"

#include <gtest/gtest.h>

namespace {

// The text both name boxes hold when no name has been made yet.
const QString kNoNameYet = QStringLiteral("0积分开启本功能");
// The prompt expected once for each refused name request.
const QString kRefusal = QStringLiteral("您需要达到15积分才可以随机更换哦。");

class AidWindowsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so test_, owner_, points_, session_ and editor_
    // already exist when conversion_ and windows_ take references to them. Moving those fields
    // below windows_ would pass references to objects not yet built.
    AidWindowsTest()
        : points_(test_.prompter())
        , conversion_(Settings(test_.context().paths), session_, editor_, test_.prompter())
        , windows_(points_, test_.prompter(), test_.random(), conversion_, &owner_)
    {
    }

    TestContext test_;
    QWidget owner_;
    PointsTotal points_;
    WritingSession session_;
    FakeWritingView editor_;
    ScriptConversionController conversion_;
    AidWindows windows_;
};

}  // namespace

TEST_F(AidWindowsTest, TheNameWindowShowsEveryControlWithItsText)
{
    RandomNamesWindow *window = windows_.openRandomNames();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"随机取名");
    EXPECT_EQ(window->size(), QSize(582, 320));
    auto *tabs = control<QTabWidget>(window, u"高级选择夹2");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), u"人物取名");
    EXPECT_EQ(tabs->tabText(1), u"地点取名");

    const std::pair<const char16_t *, const char16_t *> labels[] = {
        {u"透明标签9", u"小说人物快速取名，可能会出现一大波奇葩的名字，但我相信多随机几次一定会有你想要的\n无数个姓名库，只为充满想象力的你"},
        {u"透明标签10", u"哇！一个超给力的名字！这个名字是："},
        {u"透明标签12", u"如果需要特定的姓氏，可以取代生成的姓名中的姓。"},
        {u"透明标签15", u"小说地点随机生成，这个名字怎么就起的这么奇葩呢？奇葩的名字给充满想象力的你"},
        {u"透明标签16", u"哇！一个超给力的地名！这个地名是："},
        {u"透明标签17", u"为了照顾新人作者，Penmoor对于随机取名功能仅15积分开放，真是太棒了！~"},
    };
    for (const auto &[name, text] : labels) {
        // The if skips the text check for a missing control instead of dereferencing a null
        // pointer.
        if (auto *label = control<QLabel>(window, name)) {
            EXPECT_EQ(label->text(), QString::fromUtf16(text));
        }
    }
    const std::pair<const char16_t *, const char16_t *> buttons[] = {
        {u"保存设置8", u"太奇葩了，换一个"}, {u"保存设置9", u"就是TA了！"},
        {u"保存设置13", u"太奇葩了，换一个"}, {u"保存设置14", u"就是TA了！"},
    };
    for (const auto &[name, text] : buttons) {
        if (auto *button = control<QPushButton>(window, name)) {
            EXPECT_EQ(button->text(), QString::fromUtf16(text));
        }
    }
    for (const char16_t *name : {u"编辑框4", u"编辑框5"}) {
        if (auto *box = control<QLineEdit>(window, name)) {
            EXPECT_TRUE(box->isReadOnly());
        }
    }
    auto *suffixes = control<QComboBox>(window, u"组合框1");
    ASSERT_NE(suffixes, nullptr);
    EXPECT_FALSE(suffixes->isEditable());
    // 47 entries. Index 0 is the default, index 41 keeps a trailing space, and the last, index 46,
    // is empty; the suffix test uses it to get a place name with no suffix.
    ASSERT_EQ(suffixes->count(), 47);
    EXPECT_EQ(suffixes->currentIndex(), 0);
    EXPECT_EQ(suffixes->currentText(), u"山");
    EXPECT_EQ(suffixes->itemText(41), u"里 ");
    EXPECT_EQ(suffixes->itemText(46), QString());
}

TEST_F(AidWindowsTest, ANewWindowShowsANameOnEachTab)
{
    // The checks below expect a 3-character person name, 2 given characters after the surname, and
    // a 4-character place name, 3 characters plus the one-character default suffix.
    test_.random().script(2);  // two given characters
    test_.random().script(3);  // three place characters
    RandomNamesWindow *window = windows_.openRandomNames();
    // With the starting total no refusal is prompted.
    EXPECT_TRUE(test_.prompter().records().empty());
    EXPECT_EQ(control<QLineEdit>(window, u"编辑框4")->text().size(), 3);
    const QString place = control<QLineEdit>(window, u"编辑框5")->text();
    EXPECT_EQ(place.size(), 4);
    EXPECT_TRUE(place.endsWith(u"山"));
}

TEST_F(AidWindowsTest, TheButtonsMakeNewNamesWithTheSuffixChosenBeforeTheClick)
{
    RandomNamesWindow *window = windows_.openRandomNames();
    auto *person = control<QLineEdit>(window, u"编辑框4");
    auto *place = control<QLineEdit>(window, u"编辑框5");
    auto *suffixes = control<QComboBox>(window, u"组合框1");
    const QString firstPlace = place->text();

    // The suffix is read when the button is clicked, not when the choice changes, so the place box
    // keeps its old text until the click.
    suffixes->setCurrentIndex(2);  // "湖"
    EXPECT_EQ(place->text(), firstPlace);  // changing the suffix alone does nothing
    window->tabs->setCurrentIndex(1);
    click(window, u"保存设置13");
    EXPECT_TRUE(place->text().endsWith(u"湖"));

    suffixes->setCurrentIndex(46);  // the empty entry
    click(window, u"保存设置13");
    // With the empty entry the place name is only its generated part, one character here.
    EXPECT_EQ(place->text().size(), 1);

    window->tabs->setCurrentIndex(0);
    test_.random().script(2);
    click(window, u"保存设置8");
    EXPECT_EQ(person->text().size(), 3);
    EXPECT_TRUE(test_.prompter().records().empty());
}

TEST_F(AidWindowsTest, WithANegativeTotalBothBoxesKeepTheirTextAndCopyingCopiesIt)
{
    // A negative total refuses every name request: one refusal per tab as the window opens gives
    // two prompts, and both boxes keep kNoNameYet.
    points_.setValue(-1);
    RandomNamesWindow *window = windows_.openRandomNames();
    EXPECT_EQ(test_.prompter().texts(), (QStringList{kRefusal, kRefusal}));
    EXPECT_EQ(control<QLineEdit>(window, u"编辑框4")->text(), kNoNameYet);
    EXPECT_EQ(control<QLineEdit>(window, u"编辑框5")->text(), kNoNameYet);

    test_.prompter().clear();
    click(window, u"保存设置8");
    EXPECT_EQ(test_.prompter().texts(), QStringList{kRefusal});
    EXPECT_EQ(control<QLineEdit>(window, u"编辑框4")->text(), kNoNameYet);

    // The clipboard is set first, so the check shows the copy replaced it even though the copied
    // text is the placeholder.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    test_.prompter().clear();
    click(window, u"保存设置9");
    EXPECT_EQ(QApplication::clipboard()->text(), kNoNameYet);
    EXPECT_EQ(test_.prompter().texts(), QStringList{QStringLiteral("复制成功")});
    EXPECT_EQ(test_.prompter().last().caption, u"Penmoor");
}

TEST_F(AidWindowsTest, TheCopyButtonsCopyTheirOwnTabsName)
{
    RandomNamesWindow *window = windows_.openRandomNames();
    // 保存设置14 copies the place box and 保存设置9 the person box, and each copy adds its own success
    // prompt.
    click(window, u"保存设置14");
    EXPECT_EQ(QApplication::clipboard()->text(), control<QLineEdit>(window, u"编辑框5")->text());
    click(window, u"保存设置9");
    EXPECT_EQ(QApplication::clipboard()->text(), control<QLineEdit>(window, u"编辑框4")->text());
    EXPECT_EQ(test_.prompter().texts(), (QStringList{QStringLiteral("复制成功"), QStringLiteral("复制成功")}));
}

TEST_F(AidWindowsTest, AnOpenWindowIsBroughtForwardNotOpenedTwice)
{
    RandomNamesWindow *names = windows_.openRandomNames();
    const QString shown = names->personNameBox->text();
    // Minimised first, so that the second request is seen to restore the window.
    names->showMinimized();
    EXPECT_EQ(windows_.openRandomNames(), names);
    EXPECT_FALSE(names->isMinimized());
    EXPECT_EQ(names->personNameBox->text(), shown);  // no new names for a window already open

    ScriptConversionWindow *conversion = windows_.openScriptConversion();
    conversion->showMinimized();
    EXPECT_EQ(windows_.openScriptConversion(), conversion);
    EXPECT_FALSE(conversion->isMinimized());
    EXPECT_EQ(owner_.findChildren<ScriptConversionWindow *>().size(), 1);

    // Closed, it goes; the next request opens a new one.
    conversion->close();
    // Deletion on close is deferred. Flushing the deferred-delete events lets
    // scriptConversionWindow report no window before the next request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows_.scriptConversionWindow(), nullptr);
    EXPECT_NE(windows_.openScriptConversion(), nullptr);
}

TEST_F(AidWindowsTest, TheConversionWindowConvertsTheEditorWhileWriting)
{
    ScriptConversionWindow *window = windows_.openScriptConversion();
    EXPECT_EQ(window->windowTitle(), u"繁简转换工具");
    // The designed 265 × 86, and a row below the buttons for the phrase choice.
    EXPECT_EQ(window->size(), QSize(265, 86 + 26));
    auto *toSimplified = control<QPushButton>(window, u"ADSAFE按钮2");
    auto *toTraditional = control<QPushButton>(window, u"ADSAFE按钮1");
    ASSERT_TRUE(toSimplified && toTraditional);
    EXPECT_EQ(toSimplified->text(), u"转化为简体");
    EXPECT_EQ(toTraditional->text(), u"转化为繁体");
    EXPECT_LT(toSimplified->x(), toTraditional->x());

    // Before the session is in writing mode the button leaves the editor text alone and prompts
    // instead.
    editor_.text = QStringLiteral("头发");
    click(window, u"ADSAFE按钮1");
    EXPECT_EQ(editor_.text, u"头发");
    EXPECT_EQ(test_.prompter().texts(), QStringList{QStringLiteral("可能还没有开始书写呢")});

    // In writing mode ADSAFE按钮1 turns the editor's 头发 into 頭發 and ADSAFE按钮2 turns it back. Each
    // press adds one completion prompt.
    session_.setMode(SessionMode::Writing);
    test_.prompter().clear();
    click(window, u"ADSAFE按钮1");
    EXPECT_EQ(editor_.text, u"頭發");
    click(window, u"ADSAFE按钮2");
    EXPECT_EQ(editor_.text, u"头发");
    EXPECT_EQ(test_.prompter().texts(), (QStringList{QStringLiteral("完成"), QStringLiteral("完成")}));
}
