/*
 * Runs the whole program through AppHarness and drives the aid windows as a user would: buttons on
 * the settings page, start-menu items, the F6 key and Ctrl+Z on the real editor. AidWindows holds
 * one window per aid, and later opens reuse it. The TestContext's prompter and URL opener record
 * prompts and opened links, so the tests can check them without real dialogs or a browser.
 */
#include "aids/aid_windows.h"
#include "aids/help_window.h"
#include "aids/random_names_window.h"
#include "aids/script_conversion_window.h"
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QAction>
#include <QCheckBox>
#include "settings/settings.h"
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The aids as the program opens them: from the settings page's "应用中心" tab and the start menu,
// working on the real editor.

TEST(AidsInTheProgram, TheAppCentreButtonOpensTheNameWindowWithNames)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    SettingsPageControls page = settingsControls(run.window());
    EXPECT_EQ(page.randomNamesButton->text(), u"随机取名");
    QTest::mouseClick(page.randomNamesButton, Qt::LeftButton);
    RandomNamesWindow *window = run.app->aidWindows().randomNamesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The window generates names on opening, so both boxes have left the placeholder.
    EXPECT_NE(window->personNameBox->text(), RandomNamesWindow::kNoNameYet);
    EXPECT_NE(window->placeNameBox->text(), RandomNamesWindow::kNoNameYet);
    QTest::mouseClick(page.randomNamesButton, Qt::LeftButton);
    // A second click reuses the open window instead of adding another one.
    EXPECT_EQ(run.window().findChildren<RandomNamesWindow *>().size(), 1);
}

TEST(AidsInTheProgram, TheButtonAndTheMenuItemOpenOneConversionWindowThatConvertsTheEditor)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    EXPECT_EQ(settingsControls(w).conversionButton->text(), u"繁简转换");
    QTest::mouseClick(settingsControls(w).conversionButton, Qt::LeftButton);
    ScriptConversionWindow *window = run.app->aidWindows().scriptConversionWindow();
    ASSERT_NE(window, nullptr);
    menuItem(w, QStringLiteral("简体繁体转换"))->trigger();
    // The menu item gets the same window the button opened.
    EXPECT_EQ(run.app->aidWindows().scriptConversionWindow(), window);
    EXPECT_EQ(w.findChildren<ScriptConversionWindow *>().size(), 1);

    // Before writing the editor is locked: nothing changes.
    const QString welcome = ui(w).editor->toPlainText();
    ctx.prompter().clear();
    // 按钮1 converts to traditional and 按钮2 back to simplified, as the expectations below show.
    QTest::mouseClick(control<QPushButton>(window, u"ADSAFE按钮1"), Qt::LeftButton);
    EXPECT_EQ(ctx.prompter().texts(), QStringList{QStringLiteral("可能还没有开始书写呢")});
    // Before the start button is pressed the session is not writing, so the welcome text stays.
    EXPECT_EQ(ui(w).editor->toPlainText(), welcome);

    QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
    // Typed text goes after the existing content, hence the endsWith checks.
    ui(w).editor->moveCursor(QTextCursor::End);
    typeText(ui(w).editor, QStringLiteral("头发“长”了，皇后说。"));
    ctx.prompter().clear();
    QTest::mouseClick(control<QPushButton>(window, u"ADSAFE按钮1"), Qt::LeftButton);
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("頭發『長』了，皇後說。")));
    EXPECT_EQ(ctx.prompter().texts(), QStringList{QStringLiteral("完成")});
    QTest::mouseClick(control<QPushButton>(window, u"ADSAFE按钮2"), Qt::LeftButton);
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("头发“长”了，皇后说。")));
}

TEST(AidsInTheProgram, AConversionIsOneUndoStepThatMarksTheTextAndKeepsTheSelection)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
    ui(w).editor->moveCursor(QTextCursor::End);
    typeText(ui(w).editor, QStringLiteral("头发和皇后，乾隆，钟表"));
    const QString before = ui(w).editor->toPlainText();
    // Clearing the modified state here means the '*' checked later can only come from the
    // conversion.
    w.markTextSaved();
    // 皇后 selected.
    QTextCursor selection = ui(w).editor->textCursor();
    selection.setPosition(int(before.indexOf(QStringLiteral("皇后"))));
    // Conversion keeps the text length, so the two-character selection over 皇后 still covers it
    // afterwards.
    selection.setPosition(int(before.indexOf(QStringLiteral("皇后"))) + 2, QTextCursor::KeepAnchor);
    ui(w).editor->setTextCursor(selection);

    ScriptConversionWindow *window = run.app->aidWindows().openScriptConversion();
    auto *phrases = control<QCheckBox>(window, u"按词转换");
    EXPECT_EQ(phrases->text(), QStringLiteral("按词转换（更准确）"));
    EXPECT_FALSE(phrases->isChecked());
    clickBox(phrases);
    // Ticking the box writes the flag at once, before any conversion runs.
    EXPECT_TRUE(Settings(ctx.context().paths).readFlag(QStringLiteral("软件设置"), QStringLiteral("按词转换")));
    QTest::mouseClick(control<QPushButton>(window, u"ADSAFE按钮1"), Qt::LeftButton);
    // With words on, 头发 becomes 頭髮, 皇后 stays, 乾隆 keeps 乾, and 钟表 becomes 鐘錶.
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("頭髮和皇后，乾隆，鐘錶")));
    EXPECT_EQ(ui(w).editor->textCursor().selectedText(), QStringLiteral("皇后"));
    EXPECT_TRUE(w.windowTitle().startsWith(u'*'));

    QTest::keyClick(ui(w).editor, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z restores the whole text as it was before, so the conversion is a single undo
    // step.
    EXPECT_EQ(ui(w).editor->toPlainText(), before);

    // A new window shows the choice as it was left.
    window->close();
    // Deferred deletions are processed so the closed window is destroyed before the next open,
    // which then reads the choice from settings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(control<QCheckBox>(run.app->aidWindows().openScriptConversion(), u"按词转换")->isChecked());
}

TEST(AidsInTheProgram, OneKeyLayoutFromTheKeyAndTheMenuIsOneUndoStepWithANote)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
    ui(w).editor->selectAll();
    ui(w).editor->insertPlainText(QStringLiteral("第一章\n\n\n他说:走吧."));
    const QString before = ui(w).editor->toPlainText();
    QTest::keyClick(ui(w).editor, Qt::Key_F6);
    // From the sample: two paragraphs, each indented with two U+3000; the two blank lines cut to
    // one, so one is removed; and ':' and '.' changed to full-width.
    EXPECT_EQ(ui(w).editor->toPlainText(), QStringLiteral("\u3000\u3000第一章\n\n\u3000\u3000他说：走吧。"));
    EXPECT_EQ(ui(w).statusFields[3]->text(), QStringLiteral("一键排版：2 段，删去 1 个空行，改了 2 个标点"));
    EXPECT_TRUE(w.windowTitle().startsWith(u'*'));
    QTest::keyClick(ui(w).editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui(w).editor->toPlainText(), before);

    // The menu's choice: no blank lines; the menu item lays out as the key does.
    QAction *blankLine = menuItem(w, QStringLiteral("排版时段间留一空行"));
    EXPECT_TRUE(blankLine->isChecked());
    // Checked by default; triggering it unchecks the item and stores false. The setting is read
    // back with true as the default, so a missing key would fail the check.
    blankLine->trigger();
    EXPECT_FALSE(Settings(ctx.context().paths).readFlag(QStringLiteral("软件设置"), QStringLiteral("排版空行"), true));
    // After the undo the text is the original again; laid out without blank lines, the paragraphs
    // sit on consecutive lines.
    menuItem(w, QStringLiteral("一键排版"))->trigger();
    EXPECT_EQ(ui(w).editor->toPlainText(), QStringLiteral("\u3000\u3000第一章\n\u3000\u3000他说：走吧。"));
    // None of the layout steps raised a prompt.
    EXPECT_TRUE(ctx.prompter().records().empty()) << ctx.prompter().texts().join(u'|').toStdString();
}

// "使用帮助" and the link buttons of the "技术支持" tab as the program wires them.
TEST(AidsInTheProgram, HelpOpensInTheBrowserOrWithoutOneInTheProgramsOwnWindow)
{
    for (const bool browser : {true, false}) {
        TestContext ctx;
        ctx.urls().opens = browser;
        // A help page is written into the program's files; the built-in window does not use its
        // content.
        const QString page = ctx.programFile(QStringLiteral("help.html"));
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        file.close();
        ctx.context().paths.helpPage = page;
        AppHarness run(ctx);
        run.start();
        auto *help = run.window().findChild<QPushButton *>(QStringLiteral("使用帮助按钮"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), u"使用帮助");
        QTest::mouseClick(help, Qt::LeftButton);
        // Either way the opener is tried once with the local page; when it reports success, no
        // HelpWindow is made.
        EXPECT_EQ(ctx.urls().opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        HelpWindow *window = run.app->aidWindows().helpWindow();
        if (browser) {
            EXPECT_EQ(window, nullptr);
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), u"使用帮助");
        // The page compiled into the program, whatever the installed file holds.
        for (const char16_t *section : {u"书写", u"保存和打开", u"加密文档", u"备份和找回", u"字数统计", u"积分",
                                        u"写作辅助", u"快捷键"})
            EXPECT_TRUE(window->shownText().contains(QString::fromUtf16(section))) << QString::fromUtf16(section).toStdString();
        // Clicking again reuses the window.
        QTest::mouseClick(help, Qt::LeftButton);
        EXPECT_EQ(run.window().findChildren<HelpWindow *>().size(), 1);
        EXPECT_TRUE(ctx.prompter().records().empty());
    }
}

TEST(AidsInTheProgram, WithoutABrowserALinkButtonSaysWhereItsAddressIs)
{
    TestContext ctx;
    ctx.urls().opens = false;
    AppHarness run(ctx);
    run.start();
    auto *blog = run.window().findChild<QPushButton *>(QStringLiteral("官方博客按钮"));
    ASSERT_NE(blog, nullptr);
    ctx.prompter().clear();
    QTest::mouseClick(blog, Qt::LeftButton);
    ASSERT_EQ(ctx.urls().opened.size(), 1);
    ASSERT_EQ(ctx.prompter().records().size(), 1u);
    // The prompt must give the address of the link the program tried to open.
    EXPECT_TRUE(ctx.prompter().last().text.contains(ctx.urls().opened.first().toDisplayString()))
        << ctx.prompter().last().text.toStdString();
}
