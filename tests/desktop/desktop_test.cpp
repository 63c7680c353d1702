// The program on a real X11 display with a real window manager (run by run_under_x11.sh): keys
// grabbed for the whole display, the frame under the window manager, the docked word-count
// window and typing through an input method.
#include "support/main_window_controls.h"
#include "desktop_commands.h"
#include "desktop_program.h"
#include "x_client.h"

#include "aids/aid_windows.h"
#include "aids/script_conversion_window.h"
#include "aids/help_window.h"
#include "app/application.h"
#include "app/search_windows.h"
#include "find/find_window.h"
#include "find/replace_window.h"
#include "app/main_window.h"
#include "core/gbk_codec.h"
#include "core/atomic_file.h"
#include "core/regular_file.h"
#include "platform/x11_global_hotkeys.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_page.h"
#include "statistics/word_count_window.h"
#include "transfer/exchange_file.h"
#include "transfer/transfer_window.h"
#include "transfer/transfer_windows.h"
#include "support/test_context.h"
#include "support/tool_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whether the program answers the display while the mouse works, as it mostly does, or is busy
// (saving a long text, say) and hears of the whole drag only once the button is up again.
enum class Program { Answering, Busy };

// Presses the left button at `from`, moves by `delta` in small steps a few hundredths of a second
// apart, as a hand on a mouse does, and lets go.
void dragWithMouse(QPoint from, QPoint delta, Program program)
{
    constexpr int kSteps = 10;
    QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                          QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= kSteps; ++step) {
        const QPoint at = from + delta * step / kSteps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.04") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    if (program == Program::Answering)
        runServing(QStringLiteral("xdotool"), arguments);
    else
        run(QStringLiteral("xdotool"), arguments);
}

std::string shown(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Within a few pixels each way: the window manager's loop may round the pointer's path.
bool closeTo(QPoint actual, QPoint expected)
{
    return (actual - expected).manhattanLength() <= 4;
}

// The program shown on the display, once the window manager has placed its window.
class ShownProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(eventually([&] { return program.settled(w, x); }));
    }

    TestContext ctx;
    DesktopProgram program{ctx};
    MainWindow &w = program.window();
    XClient x;
};

class DesktopFrame : public ShownProgram {};
class DesktopWordCount : public ShownProgram {};
class InputMethod : public ShownProgram {};
class DesktopTransfer : public ShownProgram {};
class DesktopTextTools : public ShownProgram {
protected:
    // Writing under title, with the editor holding the keyboard of the display.
    void writeInFront(const QString &title, const QString &text)
    {
        program.startWriting(title);
        ui(w).editor->moveCursor(QTextCursor::End);
        ui(w).editor->insertPlainText(text);
        takeKeyboard();
    }
    void takeKeyboard()
    {
        w.activateWindow();
        ui(w).editor->setFocus();
        ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() == ui(w).editor && x.focusedWindow() != 0; }));
    }
    QByteArray backupOf(const QString &title)
    {
        const FileReadResult read = readRegularFile(ctx.programFile(QStringLiteral("备份/") + title + QStringLiteral(".txt")), 1 << 20);
        return read.ok() ? read.bytes : QByteArray();
    }
};
class DesktopHelp : public ShownProgram {};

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
    const QPoint at = ui(w).titleBar->mapToGlobal(ui(w).titleBar->rect().center());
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
    ASSERT_TRUE(eventually([&] { return program.settled(program.window(), other); }));
    ASSERT_TRUE(other.showFocusedWindow());
    SettingsPageControls page = settingsControls(program.window());
    ASSERT_FALSE(page.page->isVisible());

    // Caps Lock on changes nothing: the key is held with every lock combination.
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Caps_Lock"), QStringLiteral("F8"), QStringLiteral("Caps_Lock")});
    EXPECT_TRUE(eventually([&] { return page.page->isVisible(); }));
    EXPECT_NE(other.focusedWindow(), program.window().winId());
}

TEST(DesktopHotkeys, F12PressedWhileAnotherClientHasTheFocusChangesNothingInTheProgram)
{
    TestContext ctx;
    DesktopProgram program(ctx);
    XClient other;
    ASSERT_TRUE(other.connected());
    program.startWriting(QStringLiteral("夜稿"));
    ui(program.window()).editor->insertPlainText(QStringLiteral("还没保存的一段"));
    const QString text = ui(program.window()).editor->toPlainText();
    ASSERT_TRUE(eventually([&] { return program.settled(program.window(), other); }));
    ctx.prompter().clear();
    ASSERT_TRUE(other.showFocusedWindow());
    SettingsPageControls page = settingsControls(program.window());
    ASSERT_FALSE(page.page->isVisible());

    // F12 goes to the program in front; F8, pressed after it, still shows the settings page, so by
    // then the program has heard whatever it was going to hear of F12.
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F12"), QStringLiteral("F8")});
    EXPECT_TRUE(eventually([&] { return page.page->isVisible(); }));
    EXPECT_TRUE(ctx.prompter().records().empty()) << ctx.prompter().texts().join(u'|').toStdString();
    EXPECT_TRUE(ui(program.window()).editor->isEnabled());
    EXPECT_EQ(ui(program.window()).editor->toPlainText(), text);
    // Nobody holds F12: the program in front may take it for itself.
    EXPECT_TRUE(other.grabKey(kKeysymF12, 0));
}

TEST(DesktopHotkeys, AKeyAnotherClientHoldsLeavesItsIdZeroAndTheProgramWorking)
{
    XClient other;
    ASSERT_TRUE(other.connected());
    ASSERT_TRUE(other.grabKey(kKeysymF8, 0));
    TestContext ctx;
    DesktopProgram program(ctx);
    EXPECT_EQ(program.app->settingsHotkeyId(), 0);
    // The refused key left no half of its grabs behind: the other client may take the rest.
    EXPECT_TRUE(other.grabKey(kKeysymF8, XCB_MOD_MASK_LOCK));
    // The program works on: writing begins, and F12 in its editor asks before clearing.
    ASSERT_TRUE(eventually([&] { return program.settled(program.window(), other); }));
    program.startWriting(QStringLiteral("夜稿"));
    program.window().activateWindow();
    ui(program.window()).editor->setFocus();
    ASSERT_TRUE(eventually([&] {
        return other.focusedWindow() != 0 && QApplication::focusWidget() == ui(program.window()).editor;
    }));
    ctx.prompter().script(PromptAnswer::Cancel);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F8"), QStringLiteral("F12")});
    EXPECT_TRUE(eventually([&] { return !ctx.prompter().records().empty(); }));
    EXPECT_EQ(ctx.prompter().last().defaultAnswer, PromptAnswer::Cancel);
    EXPECT_TRUE(ui(program.window()).editor->isEnabled());
    EXPECT_FALSE(ui(program.window()).settingsPage->isVisible());
}

TEST_F(DesktopFrame, ADoubleClickOnTheTitleMaximisesAndAnotherRestores)
{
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

TEST_F(DesktopFrame, DraggingTheTitleMovesTheWindowAndDraggingACornerSizesIt)
{
    w.activateWindow();
    ASSERT_TRUE(eventually([&] { return w.isActiveWindow(); }));

    for (const Program busy : {Program::Answering, Program::Busy}) {
        SCOPED_TRACE(busy == Program::Busy ? "busy" : "answering");
        const QRect before = x.frameOnScreen(w.winId());
        // Far from the screen's edges, where a window manager's edge resistance plays no part.
        const QPoint delta(90, -25);
        dragWithMouse(ui(w).titleBar->mapToGlobal(QPoint(300, ui(w).titleBar->height() / 2)), delta, busy);
        EXPECT_TRUE(eventually([&] {
            const QRect now = x.frameOnScreen(w.winId());
            return closeTo(now.topLeft(), before.topLeft() + delta) && now.size() == before.size();
        })) << shown(x.frameOnScreen(w.winId()));
        ASSERT_TRUE(eventually([&] { return program.settled(w, x); }));

        const QRect moved = x.frameOnScreen(w.winId());
        const QLabel *corner = resizeHandle(w, QStringLiteral("右下调节器"));
        const QPoint shrink(-150, -100);
        dragWithMouse(corner->mapToGlobal(corner->rect().center()), shrink, busy);
        EXPECT_TRUE(eventually([&] {
            const QRect now = x.frameOnScreen(w.winId());
            return now.topLeft() == moved.topLeft()
                && closeTo(QPoint(now.width(), now.height()), QPoint(moved.width(), moved.height()) + shrink);
        })) << shown(x.frameOnScreen(w.winId()));
        // The controls follow the new size.
        EXPECT_TRUE(eventually([&] { return program.settled(w, x) && ui(w).closeLabel->x() == w.width() - 25; }));

        // Back to the first size and place for the next round.
        w.setGeometry(QRect(before.topLeft(), before.size()));
        ASSERT_TRUE(eventually([&] { return program.settled(w, x) && x.frameOnScreen(w.winId()) == before; }));
    }
}

TEST_F(DesktopWordCount, TheWindowDocksExactlyFromItsFirstShowing)
{
    WordCountWindow &counts = program.app->wordCountWindow();
    // Narrow enough for the word-count window to fit right of it on this 1366-wide screen.
    w.resize(800, 700);
    w.move(60, 40);
    ASSERT_TRUE(eventually([&] { return program.settled(w, x) && w.pos() == QPoint(60, 40); }));

    // Where the window manager really put both frames: side by side, bottom edges level.
    const auto dockedRight = [&] {
        const QRect main = x.frameOnScreen(w.winId());
        const QRect tool = x.frameOnScreen(counts.winId());
        return counts.isVisible() && tool.left() == main.right() + 1 && tool.bottom() == main.bottom();
    };
    w.setWordCountShown(true);
    // The window manager draws a frame with a title bar around it, and the docking counts it.
    ASSERT_TRUE(eventually([&] { return x.frameOnScreen(counts.winId()).height() > counts.height(); }));
    EXPECT_TRUE(eventually(dockedRight)) << shown(x.frameOnScreen(counts.winId())) << " beside "
                                         << shown(x.frameOnScreen(w.winId()));

    w.move(w.pos() + QPoint(-30, 45));
    EXPECT_TRUE(eventually([&] { return program.settled(w, x) && dockedRight(); }));

    // Sizing the window moves its right and bottom edges, and the docked window follows them.
    w.resize(740, 620);
    EXPECT_TRUE(eventually([&] { return program.settled(w, x) && w.width() == 740 && dockedRight(); }))
        << shown(x.frameOnScreen(counts.winId())) << " beside " << shown(x.frameOnScreen(w.winId()));

    // No room on the right any more: it docks as exactly on the left.
    w.move(500, 85);
    EXPECT_TRUE(eventually([&] {
        const QRect main = x.frameOnScreen(w.winId());
        const QRect tool = x.frameOnScreen(counts.winId());
        return program.settled(w, x) && tool.right() == main.left() - 1 && tool.bottom() == main.bottom();
    })) << shown(x.frameOnScreen(counts.winId())) << " beside " << shown(x.frameOnScreen(w.winId()));
}

TEST_F(DesktopWordCount, BesideTheDesignedWindowOnALaptopScreenItStaysOnTheScreen)
{
    // The designed 1119-wide window leaves room on neither side of a 1366-wide screen.
    ASSERT_EQ(w.width(), MainWindow::kDesignedWidth);
    const QRect screen = w.screen()->availableGeometry();
    ASSERT_EQ(screen.width(), 1366);
    WordCountWindow &counts = program.app->wordCountWindow();

    w.setWordCountShown(true);
    EXPECT_TRUE(eventually([&] {
        const QRect main = x.frameOnScreen(w.winId());
        const QRect tool = x.frameOnScreen(counts.winId());
        return counts.isVisible() && tool.height() > counts.height() && tool.right() == screen.right()
            && tool.bottom() == main.bottom();
    })) << shown(x.frameOnScreen(counts.winId())) << " beside " << shown(x.frameOnScreen(w.winId()));

    // Docked over the main window's edge, it stays in front of it when the writer clicks into
    // the main window (through the window manager, which raises what is clicked).
    EXPECT_TRUE(eventually([&] { return x.stacksAbove(counts.winId(), w.winId()); }));
    const QPoint inMain = w.mapToGlobal(QPoint(200, w.height() / 2));
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(inMain.x()), QString::number(inMain.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(eventually([&] { return QApplication::activeWindow() == &w; }));
    // A moment for the window manager to raise what it raises.
    QTest::qWait(300);
    EXPECT_TRUE(x.stacksAbove(counts.winId(), w.winId()));
    // The area it covers shows it: the grab of the screen there is the counts' pixels, not the
    // main window's.
    const QRect tool = x.frameOnScreen(counts.winId());
    const QPoint inside(tool.left() + 12, tool.bottom() - 12);
    ASSERT_TRUE(x.frameOnScreen(w.winId()).contains(inside)) << shown(tool);
    const auto pixelOf = [&inside](QWidget &widget) {
        return widget.grab(QRect(widget.mapFromGlobal(inside), QSize(1, 1))).toImage().pixel(0, 0);
    };
    // Only a point where the two differ tells which one is in front.
    ASSERT_NE(pixelOf(counts), pixelOf(w));
    const QImage screenShot = w.screen()->grabWindow(0, inside.x(), inside.y(), 1, 1).toImage();
    EXPECT_EQ(screenShot.pixel(0, 0), pixelOf(counts));
}

// On a desktop without a browser, "使用帮助" brings up the program's own help window: the X server
// shows a window of that name, holding the help.
TEST_F(DesktopHelp, WithoutABrowserHelpOpensAWindowShowingTheHelp)
{
    ctx.urls().opens = false;
    auto *button = w.findChild<QPushButton *>(QStringLiteral("使用帮助按钮"));
    ASSERT_NE(button, nullptr);
    button->click();
    HelpWindow *help = program.app->aidWindows().helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(eventually([&] { return program.settled(*help, x); }));
    // The server maps it for all to see (xwininfo, of the x11-utils the test display uses).
    const QString shown = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(help->winId())});
    EXPECT_TRUE(shown.contains(QLatin1String("IsViewable"))) << shown.toStdString();
    EXPECT_EQ(help->windowTitle(), u"使用帮助");
    EXPECT_GE(help->width(), 600);
    EXPECT_TRUE(help->shownText().contains(QStringLiteral("备份和找回")));
    EXPECT_TRUE(help->shownText().contains(QStringLiteral("快捷键")));
}

TEST_F(InputMethod, PinyinTypedThroughFcitxReachesTheEditorTheCountAndTheBackup)
{
    program.startWriting(QStringLiteral("拼音"));
    const QString countBefore = ui(w).statusFields[0]->text();
    w.activateWindow();
    ui(w).editor->setFocus();
    ASSERT_TRUE(eventually([&] { return ui(w).editor->hasFocus() && x.focusedWindow() != 0 && QApplication::focusWidget() == ui(w).editor; }));
    ui(w).editor->moveCursor(QTextCursor::End);

    // The input method switches to pinyin once the editor is its client.
    ASSERT_TRUE(eventually([&] {
        run(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")});
        return run(QStringLiteral("fcitx5-remote"), {}).trimmed() == QLatin1String("2");
    }));
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("zhongwen")});
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});

    EXPECT_TRUE(eventually([&] { return ui(w).editor->toPlainText().endsWith(QStringLiteral("中文")); }))
        << ui(w).editor->toPlainText().toStdString();
    EXPECT_FALSE(ui(w).editor->toPlainText().contains(QLatin1String("zhongwen")));
    EXPECT_NE(ui(w).statusFields[0]->text(), countBefore);
    EXPECT_EQ(ui(w).statusFields[0]->text(), QStringLiteral("当前字数：  %1").arg(QStringLiteral("拼音中文").size()))
        << ui(w).statusFields[0]->text().toStdString();

    const QString backup = ctx.programFile(QStringLiteral("备份/拼音.txt"));
    EXPECT_TRUE(eventually([&] {
        const FileReadResult read = readRegularFile(backup, 1 << 20);
        return read.ok() && GbkCodec::decode(read.bytes).contains(QStringLiteral("中文"));
    }));
}

// Another program's text waits while the writer types: the window it opens comes up under the
// window manager without the keyboard, so the keys typed after it appeared, spaces and Enter
// included, reach the editor and its backup, and the waiting text is not replaced.
TEST_F(DesktopTransfer, TheWindowAWaitingTextOpensLeavesTheKeysInTheEditor)
{
    program.startWriting(QStringLiteral("键在编辑框"));
    w.activateWindow();
    ui(w).editor->setFocus();
    ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() == ui(w).editor && x.focusedWindow() != 0; }));
    ui(w).editor->moveCursor(QTextCursor::End);
    const QString exchangePath = ctx.context().paths.exchangeFile;
    const QByteArray theirs = GbkCodec::encode(u"别的程序留下的");
    ASSERT_TRUE(ExchangeFile(exchangePath).write(theirs).ok());

    // The program's own one-second timer opens the window.
    TransferWindows &transfer = program.app->transferWindows();
    ASSERT_TRUE(eventually([&] { return transfer.window() && transfer.window()->isVisible(); }));
    TransferWindow *window = transfer.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kPatience));
    // A few more ticks pass while the writer types on.
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                    QStringLiteral("one two")});
    QTest::qWait(1500);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("Return"),
                                    QStringLiteral("t"), QStringLiteral("space")});
    EXPECT_TRUE(eventually([&] { return ui(w).editor->toPlainText().endsWith(QStringLiteral("one two \nt ")); }))
        << ui(w).editor->toPlainText().toStdString();
    EXPECT_NE(QApplication::activeWindow(), window);
    EXPECT_EQ(window->hint(), TransferWindow::introduction());
    const FileReadResult waiting = readRegularFile(exchangePath, 1 << 20);
    ASSERT_TRUE(waiting.ok());
    EXPECT_EQ(waiting.bytes, theirs);
    const QString backup = ctx.programFile(QStringLiteral("备份/键在编辑框.txt"));
    EXPECT_TRUE(eventually([&] {
        const FileReadResult read = readRegularFile(backup, 1 << 20);
        return read.ok() && read.bytes.endsWith("one two \r\nt ");
    }));
}

// A conversion is one edit: one Ctrl+Z on the display brings the text back byte for byte, in the
// editor and in its backup.
TEST_F(DesktopTextTools, OneCtrlZAfterAConversionBringsBackTheTextAndItsBackup)
{
    writeInFront(QStringLiteral("繁简"), QStringLiteral("头发和皇后，乾隆年间。钟表\n一只猫"));
    const QString before = ui(w).editor->toPlainText();
    ASSERT_TRUE(eventually([&] { return GbkCodec::decode(backupOf(QStringLiteral("繁简"))).endsWith(QStringLiteral("一只猫")); }));
    const QByteArray backupBefore = backupOf(QStringLiteral("繁简"));
    w.markTextSaved();
    ASSERT_FALSE(w.windowTitle().startsWith(u'*'));

    ScriptConversionWindow *window = program.app->aidWindows().openScriptConversion();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kPatience));
    QTest::mouseClick(control<QCheckBox>(window, u"按词转换"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, u"ADSAFE按钮1"), Qt::LeftButton);
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("頭髮和皇后，乾隆年間。鐘錶\n一隻貓")))
        << ui(w).editor->toPlainText().toStdString();
    EXPECT_TRUE(w.windowTitle().startsWith(u'*'));
    EXPECT_TRUE(eventually([&] { return GbkCodec::decode(backupOf(QStringLiteral("繁简"))).endsWith(QStringLiteral("一隻貓")); }));

    takeKeyboard();
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+z")});
    EXPECT_TRUE(eventually([&] { return ui(w).editor->toPlainText() == before; })) << ui(w).editor->toPlainText().toStdString();
    EXPECT_TRUE(eventually([&] { return backupOf(QStringLiteral("繁简")) == backupBefore; }));
}

// After find-next has found its match the main window is in front with the editor holding the
// keyboard: what the writer types next replaces the match, never goes to the find window.
TEST_F(DesktopTextTools, KeysTypedAfterFindNextGoToTheEditor)
{
    writeInFront(QStringLiteral("查找"), QStringLiteral("one two three two"));
    ui(w).editor->moveCursor(QTextCursor::Start);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+f")});
    FindWindow *find = program.app->searchWindows().findWindow();
    // The window manager has handed the new window the keyboard.
    ASSERT_TRUE(eventually([&] {
        find = program.app->searchWindows().findWindow();
        return find && find->isActiveWindow() && x.focusedWindow() == find->winId();
    })) << (find ? find->isActiveWindow() : -1) << " " << x.focusedWindow() << " " << (find ? find->winId() : 0);
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("two")});
    ASSERT_TRUE(eventually([&] { return control<QLineEdit>(find, u"编辑框1")->text() == QLatin1String("two"); }));
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(eventually([&] { return ui(w).editor->textCursor().selectedText() == QLatin1String("two"); }));
    EXPECT_TRUE(eventually([&] { return w.isActiveWindow() && QApplication::focusWidget() == ui(w).editor; }));
    EXPECT_TRUE(find->isVisible());
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("2")});
    EXPECT_TRUE(eventually([&] { return ui(w).editor->toPlainText().endsWith(QStringLiteral("one 2 three two")); }))
        << ui(w).editor->toPlainText().toStdString();
    EXPECT_EQ(control<QLineEdit>(find, u"编辑框1")->text(), QStringLiteral("two"));
}

// A regular-expression replace-all in the real replace window: the expected text, and how many it
// replaced in the status bar rather than in a box.
TEST_F(DesktopTextTools, ARegularExpressionReplaceAllGivesTheTextAndItsCount)
{
    writeInFront(QStringLiteral("替换"), QStringLiteral("\n第1章 甲\n第22章 乙\n第333章 丙"));
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+h")});
    ReplaceWindow *replace = nullptr;
    ASSERT_TRUE(eventually([&] {
        replace = program.app->searchWindows().replaceWindow();
        return replace && replace->isActiveWindow() && x.focusedWindow() == replace->winId();
    }));
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("(\\d+)")});
    ASSERT_TRUE(eventually([&] { return control<QLineEdit>(replace, u"编辑框1")->text() == QLatin1String("(\\d+)"); }))
        << control<QLineEdit>(replace, u"编辑框1")->text().toStdString();
    control<QLineEdit>(replace, u"编辑框2")->setText(QStringLiteral("<$1>"));
    control<QCheckBox>(replace, u"正则表达式框")->setChecked(true);
    ctx.prompter().clear();
    QTest::mouseClick(control<QPushButton>(replace, u"按钮3"), Qt::LeftButton);
    EXPECT_TRUE(ui(w).editor->toPlainText().endsWith(QStringLiteral("\n第<1>章 甲\n第<22>章 乙\n第<333>章 丙")))
        << ui(w).editor->toPlainText().toStdString();
    EXPECT_EQ(ui(w).statusFields[3]->text(), QStringLiteral("全部替换：替换了 3 处"));
    EXPECT_TRUE(ctx.prompter().records().empty());
}

namespace {

// The program itself, as a writer starts it, in a folder of its own that it takes for its program
// folder (a copy of it lies there), with the agreement accepted before.
class PenmoorProcess {
public:
    explicit PenmoorProcess(const QString &folder)
        : program_(QDir(folder).filePath(QStringLiteral("penmoor")))
    {
        if (!QFileInfo::exists(program_)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(PENMOOR_PROGRAM), program_));
            Settings(AppPaths{folder, folder, QDir(folder).filePath(QStringLiteral("exchange.txt"))})
                .writeFlag(SettingSection::software, SettingKey::agreementShown, true);
        }
    }
    ~PenmoorProcess() { killHard(); }

    void start(const QString &document)
    {
        process_.start(program_, {document});
        ASSERT_TRUE(process_.waitForStarted(kPatience));
    }
    // The id of the program's visible window whose name matches, once there is one; 0 if none
    // comes.
    QString windowNamed(const QString &pattern) { return visibleWindow(pattern, false); }
    // The same for a question standing over another window of the program (the main window
    // behind it may carry the same name while the question is up).
    QString questionNamed(const QString &pattern) { return visibleWindow(pattern, true); }
    // Gives the window the keyboard and types into it.
    static void keys(const QString &window, const QStringList &keys)
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
    }
    static void type(const QString &window, const QString &text)
    {
        run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    }
    // Sends the termination request a logout sends.
    void askToEnd() { process_.terminate(); }
    // Waits for the program to end by itself; false when it goes on.
    bool waitForExit() { return process_.waitForFinished(3 * kPatience); }
    // Ended as a crash or a power cut ends it: no shut-down, nothing written on the way out.
    void killHard()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(kPatience);
    }

private:
    QString visibleWindow(const QString &pattern, bool question)
    {
        QString found;
        eventually([&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--pid"), QString::number(process_.processId()),
                                                     QStringLiteral("--name"), pattern});
            search.waitForFinished(kPatience);
            const QStringList windows =
                QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            for (const QString &window : windows) {
                if (!question || isTransient(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    static bool isTransient(const QString &window)
    {
        QProcess property;
        property.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_TRANSIENT_FOR")});
        property.waitForFinished(kPatience);
        return property.readAllStandardOutput().contains("window id");
    }

    QString program_;
    QProcess process_;
};

QByteArray fileBytes(const QString &path)
{
    const FileReadResult read = readRegularFile(path, 1 << 20);
    return read.ok() ? read.bytes : QByteArray("<unreadable>");
}

}  // namespace

// Killed outright while writing an opened file, the program started again on the same file asks
// whether to restore what the backup holds: "不恢复" (Esc) leaves the file and keeps the backup's
// text in the backup folder; "恢复" (Enter) brings the typed text back into the editor, where one
// Ctrl+Z takes it out again (each checked by saving with Ctrl+S).
TEST(DesktopRecovery, KilledWhileWritingTheNextStartOnTheSameFileOffersTheBackup)
{
    QTemporaryDir folder;
    const QString document = QDir(folder.path()).filePath(QStringLiteral("第三章.txt"));
    const QByteArray saved = GbkCodec::encode(u"第三章\r\n雨夜。\r\n");
    ASSERT_TRUE(writeFileAtomically(document, saved).ok);
    const QString backup = QDir(folder.path()).filePath(QStringLiteral("备份/第三章.txt"));
    PenmoorProcess penmoor(folder.path());
    const QString mainWindowName = QStringLiteral("你的原创写作助手");
    const QString offerName = QStringLiteral("^Penmoor$");

    // Typed, backed up, killed.
    penmoor.start(document);
    QString window = penmoor.windowNamed(mainWindowName);
    ASSERT_FALSE(window.isEmpty());
    // The opened text starts with the caret at its beginning.
    PenmoorProcess::keys(window, {QStringLiteral("ctrl+End")});
    PenmoorProcess::type(window, QStringLiteral("wind"));
    ASSERT_TRUE(eventually([&] { return fileBytes(backup) == saved + "wind"; })) << fileBytes(backup).toStdString();
    penmoor.killHard();

    // Declined: the file as saved, the typed text kept beside the backup the new run writes.
    penmoor.start(document);
    QString offer = penmoor.questionNamed(offerName);
    ASSERT_FALSE(offer.isEmpty());
    PenmoorProcess::keys(offer, {QStringLiteral("Escape")});
    window = penmoor.windowNamed(mainWindowName);
    ASSERT_TRUE(eventually([&] { return fileBytes(backup) == saved; }));
    const QStringList kept = QDir(QDir(folder.path()).filePath(QStringLiteral("备份")))
                                 .entryList({QStringLiteral("第三章 *.txt")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileBytes(QDir(folder.path()).filePath(QStringLiteral("备份/") + kept[0])), saved + "wind");
    EXPECT_EQ(fileBytes(document), saved);

    // Typed again, killed again; restored this time, saved, undone in one step, saved again.
    PenmoorProcess::keys(window, {QStringLiteral("ctrl+End")});
    PenmoorProcess::type(window, QStringLiteral("rain"));
    ASSERT_TRUE(eventually([&] { return fileBytes(backup) == saved + "rain"; }));
    penmoor.killHard();
    penmoor.start(document);
    offer = penmoor.questionNamed(offerName);
    ASSERT_FALSE(offer.isEmpty());
    PenmoorProcess::keys(offer, {QStringLiteral("Return")});
    window = penmoor.windowNamed(mainWindowName);
    EXPECT_EQ(fileBytes(document), saved);
    PenmoorProcess::keys(window, {QStringLiteral("ctrl+s")});
    EXPECT_TRUE(eventually([&] { return fileBytes(document) == saved + "rain"; })) << fileBytes(document).toStdString();
    PenmoorProcess::keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("ctrl+s")});
    EXPECT_TRUE(eventually([&] { return fileBytes(document) == saved; })) << fileBytes(document).toStdString();
}

// Chinese typed into the real program on a real display is in penmoor-tool history as today's
// characters once the program has been ended. xdotool types a character it has no key for by
// lending it a key for the moment, and under load a few come through twice or not at all; so the
// characters that count are those the saved file received.
TEST(DesktopCalendar, ChineseTypedInTheRealProgramIsInTheHistoryAfterQuitting)
{
    QTemporaryDir folder;
    const QString document = QDir(folder.path()).filePath(QStringLiteral("手记.txt"));
    const QByteArray opened = GbkCodec::encode(u"手记\r\n");
    ASSERT_TRUE(writeFileAtomically(document, opened).ok);
    PenmoorProcess penmoor(folder.path());
    penmoor.start(document);
    const QString window = penmoor.windowNamed(QStringLiteral("你的原创写作助手"));
    ASSERT_FALSE(window.isEmpty());
    PenmoorProcess::keys(window, {QStringLiteral("ctrl+End")});
    // Twenty characters a line, fifteen times: three hundred, typed in pieces the patience allows.
    const QString line = QStringLiteral("春眠不觉晓处处闻啼鸟夜来风雨声花落知多少");
    for (int i = 0; i < 15; ++i)
        PenmoorProcess::type(window, line);
    // Saved, so quitting asks nothing.
    PenmoorProcess::keys(window, {QStringLiteral("ctrl+s")});
    QByteArray saved;
    ASSERT_TRUE(eventually([&] {
        saved = fileBytes(document);
        return saved.size() > opened.size() + 2 * 250;
    }));
    // Asked to end by the system (as a logout does): the program's own shut-down runs.
    penmoor.askToEnd();
    ASSERT_TRUE(penmoor.waitForExit());
    // The file as the program left it at exit: every character typed is one of the line's, two
    // GBK bytes each.
    saved = fileBytes(document);
    ASSERT_TRUE(saved.startsWith(opened));
    const QString typed = GbkCodec::decode(saved.mid(opened.size()));
    for (const QChar c : typed)
        ASSERT_TRUE(line.contains(c)) << typed.toStdString();

    const ToolRun history = runPenmoorTool({QStringLiteral("history"), QStringLiteral("--program-dir"), folder.path()});
    ASSERT_EQ(history.exitCode, 0) << history.err.toStdString();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_TRUE(history.outText().startsWith(today + u' ' + QString::number(typed.size()) + u' '))
        << history.outText().toStdString() << " for " << typed.size() << " characters typed";
}
