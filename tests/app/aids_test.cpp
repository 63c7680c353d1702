#include "aids/aid_windows.h"
#include "aids/help_window.h"
#include "aids/random_names_window.h"
#include "aids/script_conversion_window.h"
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QAction>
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
    EXPECT_NE(window->personNameBox->text(), RandomNamesWindow::kNoNameYet);
    EXPECT_NE(window->placeNameBox->text(), RandomNamesWindow::kNoNameYet);
    QTest::mouseClick(page.randomNamesButton, Qt::LeftButton);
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
    EXPECT_EQ(run.app->aidWindows().scriptConversionWindow(), window);
    EXPECT_EQ(w.findChildren<ScriptConversionWindow *>().size(), 1);

    // Before writing the editor is locked: nothing changes.
    const QString welcome = ui(w).editor->toPlainText();
    ctx.prompter().clear();
    QTest::mouseClick(window->toTraditionalButton, Qt::LeftButton);
    EXPECT_EQ(ctx.prompter().texts(), QStringList{QStringLiteral("可能还没有开始书写呢")});
    EXPECT_EQ(ui(w).editor->toPlainText(), welcome);

    QTest::mouseClick(ui(w).startButton, Qt::LeftButton);
    ui(w).editor->moveCursor(QTextCursor::End);
    typeText(ui(w).editor, QStringLiteral("头发“长”了，皇后说。"));
    ctx.prompter().clear();
    QTest::mouseClick(window->toTraditionalButton, Qt::LeftButton);
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("頭發『長』了，皇後說。")));
    EXPECT_EQ(ctx.prompter().texts(), QStringList{QStringLiteral("完成")});
    QTest::mouseClick(window->toSimplifiedButton, Qt::LeftButton);
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("头发“长”了，皇后说。")));
}

// "使用帮助" and the link buttons of the "技术支持" tab as the program wires them.
TEST(AidsInTheProgram, HelpOpensInTheBrowserOrWithoutOneInTheProgramsOwnWindow)
{
    for (const bool browser : {true, false}) {
        TestContext ctx;
        ctx.urls().opens = browser;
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
    EXPECT_TRUE(ctx.prompter().last().text.contains(ctx.urls().opened.first().toDisplayString()))
        << ctx.prompter().last().text.toStdString();
}
