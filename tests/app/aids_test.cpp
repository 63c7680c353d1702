#include "aids/aid_windows.h"
#include "aids/random_names_window.h"
#include "aids/script_conversion_window.h"
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QAction>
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
