// The writing page on a real X11 display with a window manager (run by run_under_x11.sh): full
// screen through the window manager, and what the zoom, the column and the first-line indent do
// to the pixels on the screen and the bytes in the backup. Keys go in through the X server.
#include "support/main_window_controls.h"
#include "desktop_commands.h"
#include "desktop_program.h"
#include "x_client.h"

#include "app/application.h"
#include "app/main_window.h"
#include "core/regular_file.h"
#include "platform/x11_global_hotkeys.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/test_context.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

void xdotool(const QStringList &arguments)
{
    runServing(QStringLiteral("xdotool"), arguments);
}

// The program on the test's folders, shown, its window placed by the window manager.
class PageProgram : public DesktopProgram {
public:
    using DesktopProgram::DesktopProgram;
    QPlainTextEdit *editor() { return ui(window()).editor; }
    bool settled(XClient &x) { return DesktopProgram::settled(window(), x); }
    // Writing under a title, the keyboard in the editor as the writer's click leaves it.
    void startWriting(const QString &title, XClient &x)
    {
        ui(window()).titleField->setText(title);
        QTest::mouseClick(ui(window()).startButton, Qt::LeftButton);
        window().activateWindow();
        editor()->setFocus();
        ASSERT_TRUE(eventually([&] { return x.focusedWindow() != 0 && QApplication::focusWidget() == editor(); }));
    }
    // A choice of the writing page set and confirmed with "确定".
    void confirmPage(const std::function<void(QGroupBox *page)> &set)
    {
        window().showSettingsPage(SettingsTab::WritingPage);
        QGroupBox *page = ui(window()).settingsPage;
        set(page);
        QTest::mouseClick(control<QPushButton>(page, u"保存设置"), Qt::LeftButton);
    }
};

// What the X server shows of a widget now.
QImage onScreen(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
}

bool inked(QRgb pixel)
{
    return qGray(pixel) > 128;  // white text on the black page
}

// The rows of the first line of light text from the top of the image: its height in pixels.
int firstInkHeight(const QImage &image)
{
    int first = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = inked(image.pixel(x, y));
        if (any && first < 0)
            first = y;
        if (!any && first >= 0)
            return y - first;
    }
    return first < 0 ? 0 : image.height() - first;
}

// The leftmost column with light text in it, or -1.
int leftInkEdge(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (inked(image.pixel(x, y)))
                return x;
        }
    }
    return -1;
}

class DesktopWritingPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected());
        program.emplace(ctx);
        ASSERT_TRUE(eventually([&] { return program->settled(x); }));
    }
    MainWindow &w() { return program->window(); }

    TestContext ctx;
    XClient x;
    std::optional<PageProgram> program;
};

}  // namespace

TEST_F(DesktopWritingPage, F11CoversTheScreenAndF11AgainGivesTheWindowBackExactly)
{
    w().setGeometry(QRect(70, 60, 1000, 700));
    ASSERT_TRUE(eventually([&] { return program->settled(x) && w().geometry() == QRect(70, 60, 1000, 700); }));
    const QRect before = x.frameOnScreen(w().winId());
    const QRect screen = w().screen()->geometry();
    program->startWriting(QStringLiteral("全屏"), x);

    xdotool({QStringLiteral("key"), QStringLiteral("F11")});
    EXPECT_TRUE(eventually([&] { return w().isFullScreen() && x.frameOnScreen(w().winId()) == screen; }))
        << x.frameOnScreen(w().winId()).width() << "x" << x.frameOnScreen(w().winId()).height();
    // The band and the status bar are there to reach.
    EXPECT_TRUE(ui(w()).startButton->isVisible());
    EXPECT_TRUE(ui(w()).statusBar->isVisible());
    EXPECT_EQ(ui(w()).statusBar->mapToGlobal(QPoint(0, ui(w()).statusBar->height())).y(), screen.bottom() + 1);

    xdotool({QStringLiteral("key"), QStringLiteral("F11")});
    EXPECT_TRUE(eventually([&] { return !w().isFullScreen() && x.frameOnScreen(w().winId()) == before; }))
        << x.frameOnScreen(w().winId()).x() << "," << x.frameOnScreen(w().winId()).y() << " "
        << x.frameOnScreen(w().winId()).width() << "x" << x.frameOnScreen(w().winId()).height();
}

TEST_F(DesktopWritingPage, CtrlEqualsMakesTheGlyphsTallerAndTheSizeOutlivesARestart)
{
    // The caret stands after the last of ten characters, right of the three measured.
    const auto writeCharacters = [&] {
        program->startWriting(QStringLiteral("放大"), x);
        program->editor()->setPlainText(QStringLiteral("国国国国国国国国国国"));
        program->editor()->moveCursor(QTextCursor::End);
    };
    const auto inkHeight = [&] {
        QApplication::processEvents();
        return firstInkHeight(onScreen(program->editor()->viewport()).copy(0, 0, 75, 300));
    };
    writeCharacters();
    int designed = 0;
    ASSERT_TRUE(eventually([&] { return (designed = inkHeight()) > 5; }));

    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("ctrl+equal"),
             QStringLiteral("ctrl+equal"), QStringLiteral("ctrl+equal")});
    int zoomed = 0;
    EXPECT_TRUE(eventually([&] { return (zoomed = inkHeight()) >= designed + 3; })) << designed << " then " << zoomed;

    // A new run on the same program folder draws them as large.
    program.reset();
    program.emplace(ctx);
    ASSERT_TRUE(eventually([&] { return program->settled(x); }));
    writeCharacters();
    int restarted = 0;
    EXPECT_TRUE(eventually([&] { return (restarted = inkHeight()) == zoomed; })) << zoomed << " then " << restarted;
}

TEST_F(DesktopWritingPage, WithAColumnSetTheTextMovesRightOnAWideWindow)
{
    program->startWriting(QStringLiteral("版心"), x);
    program->editor()->setPlainText(QStringLiteral("国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国国"));
    w().setGeometry(QRect(0, 0, 1366, 800));
    ASSERT_TRUE(eventually([&] { return program->settled(x) && w().width() == 1366; }));
    const auto leftEdge = [&] {
        QApplication::processEvents();
        return leftInkEdge(onScreen(program->editor()));
    };

    program->confirmPage([](QGroupBox *page) {
        QSpinBox *column = control<QSpinBox>(page, u"每行字数选择");
        column->setValue(column->minimum());  // 不限
    });
    int whole = -1;
    ASSERT_TRUE(eventually([&] { return (whole = leftEdge()) >= 0 && whole < 40; })) << whole;

    program->confirmPage([](QGroupBox *page) { control<QSpinBox>(page, u"每行字数选择")->setValue(30); });
    // 30 characters of about 21 pixels take some 660 of the 1366: the rest is shared left and right.
    int column = -1;
    EXPECT_TRUE(eventually([&] { return (column = leftEdge()) > 300; })) << whole << " then " << column;
}

TEST_F(DesktopWritingPage, WithFirstLineIndentEnterPutsTwoFullWidthSpacesInTheBackup)
{
    program->confirmPage([](QGroupBox *page) { control<QCheckBox>(page, u"首行缩进选择")->setChecked(true); });
    program->startWriting(QStringLiteral("缩进"), x);
    program->editor()->setPlainText(QString());
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("abc")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("def")});

    // U+3000 is A1 A1 in the backup's code page; paragraphs end in CR LF.
    const QString backup = ctx.programFile(QStringLiteral("备份/缩进.txt"));
    QByteArray bytes;
    EXPECT_TRUE(eventually([&] {
        const FileReadResult read = readRegularFile(backup, 1 << 20);
        bytes = read.ok() ? read.bytes : QByteArray();
        return bytes == QByteArray("abc\r\n\xA1\xA1\xA1\xA1" "def");
    })) << bytes.toHex(' ').toStdString();
}
