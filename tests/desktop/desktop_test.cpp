// The program on a real X11 display with a real window manager (run by run_under_x11.sh): keys
// grabbed for the whole display, the frame under the window manager, the docked word-count
// window and typing through an input method.
#include "x_client.h"

#include "app/application.h"
#include "app/main_window.h"
#include "core/gbk_codec.h"
#include "core/regular_file.h"
#include "platform/x11_global_hotkeys.h"
#include "settings/settings_page.h"
#include "statistics/word_count_window.h"
#include "support/test_context.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kPatience = 10'000;  // ms: the slowest a loaded machine may take to answer

// Runs a command of the X tools (xdotool, xprop, fcitx5-remote) and returns what it printed.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kPatience);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, kPatience);
}

// The program as main() builds it, on the test's folders, with the display's real hotkeys.
class DesktopProgram {
public:
    explicit DesktopProgram(TestContext &ctx)
        : hotkeys(std::make_unique<X11GlobalHotkeys>())
        , app(std::make_unique<Application>(ctx.context(), *hotkeys))
    {
        app->showAgreementModal = [] { return false; };
        app->startUp();
        window().show();
    }

    MainWindow &window() { return app->window(); }

    // True once the window manager has placed the window where Qt believes it is.
    bool settled(QWidget &widget, XClient &x)
    {
        return widget.isVisible() && x.frameOnScreen(widget.winId()) == widget.frameGeometry();
    }

    void startWriting(const QString &title)
    {
        window().titleField->setText(title);
        QTest::mouseClick(window().startButton, Qt::LeftButton);
    }

    std::unique_ptr<X11GlobalHotkeys> hotkeys;
    std::unique_ptr<Application> app;
};

QString windowState(QWidget &widget)
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(widget.winId()), QStringLiteral("_NET_WM_STATE")});
}

bool maximisedState(const QString &state)
{
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))
        && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// A double click at the middle of the title, through the X server and the window manager.
void doubleClickTitle(MainWindow &w)
{
    const QPoint at = w.titleBar->mapToGlobal(w.titleBar->rect().center());
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                    QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

}  // namespace

TEST(DesktopHotkeys, F8PressedWhileAnotherClientHasTheFocusShowsTheSettingsPage)
{
    TestContext ctx;
    DesktopProgram program(ctx);
    XClient other;
    ASSERT_TRUE(other.connected());
    EXPECT_GT(program.app->settingsHotkeyId(), 0);
    EXPECT_GT(program.app->clearHotkeyId(), 0);
    EXPECT_NE(program.app->settingsHotkeyId(), program.app->clearHotkeyId());
    ASSERT_TRUE(eventually([&] { return program.settled(program.window(), other); }));
    ASSERT_TRUE(other.showFocusedWindow());
    SettingsPage *page = program.window().settingsPage;
    ASSERT_FALSE(page->isVisible());

    // Caps Lock on changes nothing: the key is held with every lock combination.
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Caps_Lock"), QStringLiteral("F8"), QStringLiteral("Caps_Lock")});
    EXPECT_TRUE(eventually([&] { return page->isVisible(); }));
    EXPECT_NE(other.focusedWindow(), program.window().winId());
}

TEST(DesktopHotkeys, F12PressedElsewhereAsksBothClearQuestions)
{
    TestContext ctx;
    DesktopProgram program(ctx);
    XClient other;
    ASSERT_TRUE(other.connected());
    program.startWriting(QStringLiteral("夜稿"));
    ctx.prompter().clear();
    ASSERT_TRUE(other.showFocusedWindow());

    // The first question cancelled: writing goes on. Both answered "OK": writing ends.
    ctx.prompter().script(PromptAnswer::Cancel);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F12")});
    EXPECT_TRUE(eventually([&] { return ctx.prompter().scriptDone() && !ctx.prompter().records().empty(); }));
    EXPECT_TRUE(program.window().editor->isEnabled());
    ctx.prompter().clear();

    ctx.prompter().script(PromptAnswer::Ok);
    ctx.prompter().script(PromptAnswer::Ok);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F12")});
    EXPECT_TRUE(eventually([&] { return ctx.prompter().records().size() == 2; }));
    EXPECT_TRUE(ctx.prompter().scriptDone());
    EXPECT_TRUE(eventually([&] { return !program.window().editor->isEnabled(); }));
}

TEST(DesktopHotkeys, AKeyAnotherClientHoldsLeavesItsIdZeroAndTheProgramWorking)
{
    XClient other;
    ASSERT_TRUE(other.connected());
    ASSERT_TRUE(other.grabKey(kKeysymF8, 0));
    TestContext ctx;
    {
        DesktopProgram program(ctx);
        EXPECT_EQ(program.app->settingsHotkeyId(), 0);
        EXPECT_GT(program.app->clearHotkeyId(), 0);
        // The refused key left no half of its grabs behind: the other client may take the rest.
        EXPECT_TRUE(other.grabKey(kKeysymF8, XCB_MOD_MASK_LOCK));
        // F12 still reaches the program, and the settings page stays as it was.
        ASSERT_TRUE(eventually([&] { return program.settled(program.window(), other); }));
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F8"), QStringLiteral("F12")});
        EXPECT_TRUE(eventually([&] { return !ctx.prompter().records().empty(); }));
        EXPECT_EQ(ctx.prompter().texts(), QStringList{QStringLiteral("还没有开始书写")});
        EXPECT_FALSE(program.window().settingsPage->isVisible());
        EXPECT_FALSE(other.grabKey(kKeysymF12, 0));
    }
    // At the end the program gives F12 back.
    EXPECT_TRUE(other.grabKey(kKeysymF12, 0));
}

TEST(DesktopFrame, ADoubleClickOnTheTitleMaximisesAndAnotherRestores)
{
    TestContext ctx;
    DesktopProgram program(ctx);
    MainWindow &w = program.window();
    XClient x;
    ASSERT_TRUE(x.connected());
    ASSERT_TRUE(eventually([&] { return program.settled(w, x); }));
    // The window has the focus, as when a writer works in it: the window manager's click to
    // focus plays no part in the clicks.
    w.activateWindow();
    ASSERT_TRUE(eventually([&] { return w.isActiveWindow(); }));
    const QRect normal = w.frameGeometry();

    doubleClickTitle(w);
    EXPECT_TRUE(eventually([&] { return w.isMaximized() && maximisedState(windowState(w)); })) << windowState(w).toStdString();

    ASSERT_TRUE(eventually([&] { return program.settled(w, x); }));
    doubleClickTitle(w);
    EXPECT_TRUE(eventually([&] { return !w.isMaximized() && !maximisedState(windowState(w)); })) << windowState(w).toStdString();
    EXPECT_TRUE(eventually([&] { return w.frameGeometry() == normal; }));
}

TEST(DesktopWordCount, TheWindowDocksExactlyFromItsFirstShowing)
{
    TestContext ctx;
    DesktopProgram program(ctx);
    MainWindow &w = program.window();
    XClient x;
    ASSERT_TRUE(x.connected());
    ASSERT_TRUE(eventually([&] { return program.settled(w, x); }));
    WordCountWindow &counts = program.app->wordCountWindow();

    // Where the window manager really put both frames: side by side, bottom edges level.
    const auto docked = [&] {
        const QRect main = x.frameOnScreen(w.winId());
        const QRect tool = x.frameOnScreen(counts.winId());
        return counts.isVisible() && tool.left() == main.right() + 1 && tool.bottom() == main.bottom();
    };
    w.setWordCountShown(true);
    // The window manager draws a frame with a title bar around it, and the docking counts it.
    ASSERT_TRUE(eventually([&] { return x.frameOnScreen(counts.winId()).height() > counts.height(); }));
    EXPECT_TRUE(eventually(docked)) << x.frameOnScreen(counts.winId()).bottom() << " vs main bottom "
                                    << x.frameOnScreen(w.winId()).bottom();

    w.move(w.pos() + QPoint(-30, 45));
    EXPECT_TRUE(eventually([&] { return program.settled(w, x) && docked(); }));
}

TEST(InputMethod, PinyinTypedThroughFcitxReachesTheEditorTheCountAndTheBackup)
{
    TestContext ctx;
    DesktopProgram program(ctx);
    MainWindow &w = program.window();
    XClient x;
    ASSERT_TRUE(x.connected());
    ASSERT_TRUE(eventually([&] { return program.settled(w, x); }));
    program.startWriting(QStringLiteral("拼音"));
    const QString countBefore = w.statusFields[0]->text();
    w.activateWindow();
    w.editor->setFocus();
    ASSERT_TRUE(eventually([&] { return w.editor->hasFocus() && x.focusedWindow() != 0 && QApplication::focusWidget() == w.editor; }));
    w.editor->moveCursor(QTextCursor::End);

    // The input method switches to pinyin once the editor is its client.
    ASSERT_TRUE(eventually([&] {
        run(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")});
        return run(QStringLiteral("fcitx5-remote"), {}).trimmed() == QLatin1String("2");
    }));
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("zhongwen")});
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});

    EXPECT_TRUE(eventually([&] { return w.editor->toPlainText().endsWith(QStringLiteral("中文")); }))
        << w.editor->toPlainText().toStdString();
    EXPECT_FALSE(w.editor->toPlainText().contains(QLatin1String("zhongwen")));
    EXPECT_NE(w.statusFields[0]->text(), countBefore);
    EXPECT_EQ(w.statusFields[0]->text(), QStringLiteral("当前字数：  %1").arg(QStringLiteral("拼音中文").size()))
        << w.statusFields[0]->text().toStdString();

    const QString backup = ctx.programFile(QStringLiteral("备份/拼音.txt"));
    EXPECT_TRUE(eventually([&] {
        const FileReadResult read = readRegularFile(backup, 1 << 20);
        return read.ok() && GbkCodec::decode(read.bytes).contains(QStringLiteral("中文"));
    }));
}
