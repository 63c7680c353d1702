// The main window's layout at the sizes a writer gives it: exactly as designed at the designed
// size, and at the smallest sizes every control inside the window, none covering another, the
// settings page and the WAV panel shrunk into the room there is; and the panels readable there.
#include "app/app_harness.h"
#include "app/main_window_layout.h"
#include "audio/recording_controller.h"
#include "audio/wav_panel.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Named = std::pair<const char *, QRect>;

std::string describe(QSize size, bool statusBarHidden)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height())
        + (statusBarHidden ? ", status bar hidden" : ", status bar shown");
}

MainWindowLayout layoutFor(QSize size, bool statusBarHidden)
{
    return MainWindowLayout::compute(size, statusBarHidden, WavPanel::kDesignedSize, SettingsPage::kDesignedSize);
}

// The two rows of the top band: the title row and the row of the title field.
std::vector<Named> topBandControls(const MainWindowLayout &l)
{
    return {{"title label", l.titleLabel},   {"minimise label", l.minimiseLabel}, {"close label", l.closeLabel},
            {"start menu", l.startMenuButton}, {"hint label", l.hintLabel},       {"title field", l.titleField},
            {"start button", l.startButton}, {"record button", l.recordButton}};
}

// A control's place in the window's coordinates.
QRect inWindow(const QWidget *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

}  // namespace

TEST(Layout, AtTheDesignedSizeEveryControlIsWhereTheDesignPutsIt)
{
    const MainWindowLayout l = layoutFor(QSize(1119, 838), false);
    const std::vector<std::pair<Named, QRect>> expected = {
        {{"top band", l.topBand}, {0, 0, 1119, 64}},
        {{"title label", l.titleLabel}, {9, 0, 1031, 32}},
        {{"minimise label", l.minimiseLabel}, {1070, 3, 16, 24}},
        {{"close label", l.closeLabel}, {1094, 6, 24, 24}},
        {{"start menu", l.startMenuButton}, {4, 36, 24, 24}},
        {{"hint label", l.hintLabel}, {33, 32, 71, 32}},
        {{"title field", l.titleField}, {104, 36, 864, 24}},
        {{"start button", l.startButton}, {971, 36, 88, 24}},
        {{"record button", l.recordButton}, {1062, 36, 24, 24}},
        {{"editor", l.editor}, {0, 64, 1119, 753}},
        {{"settings page", l.settingsPage}, {263, 235, 592, 368}},
        {{"WAV panel", l.wavPanel}, {649, 838 - 21 - 58, 470, 58}},
    };
    for (const auto &[control, place] : expected)
        EXPECT_EQ(control.second, place) << control.first;
    EXPECT_EQ(l.tipFieldWidth, 1119 - 360);
}

TEST(Layout, FromTheSmallestSizeUpEveryControlLiesInsideTheWindowAndNoneCoversAnother)
{
    const QSize sizes[] = {{400, 400}, {400, 838}, {1119, 400}, {450, 420}, {520, 500}, {600, 600}, {800, 560}, {1119, 838},
                           {1920, 1080}};
    for (const QSize size : sizes) {
        for (const bool statusBarHidden : {false, true}) {
            const MainWindowLayout l = layoutFor(size, statusBarHidden);
            const QRect window(QPoint(0, 0), size);
            const std::string where = describe(size, statusBarHidden);

            std::vector<Named> shown = topBandControls(l);
            shown.insert(shown.end(), {{"top band", l.topBand}, {"editor", l.editor}, {"WAV panel", l.wavPanel},
                                       {"settings page", l.settingsPage}});
            if (!statusBarHidden)
                shown.push_back({"status bar", l.statusBar});
            for (const auto &[name, place] : shown)
                EXPECT_TRUE(window.contains(place)) << name << " " << where;

            const std::vector<Named> row = topBandControls(l);
            for (size_t i = 0; i < row.size(); ++i) {
                EXPECT_TRUE(l.topBand.contains(row[i].second)) << row[i].first << " " << where;
                for (size_t j = i + 1; j < row.size(); ++j)
                    EXPECT_FALSE(row[i].second.intersects(row[j].second)) << row[i].first << " and " << row[j].first << " " << where;
            }

            // The editor fills what lies between the top band and the status bar.
            EXPECT_EQ(l.editor.top(), l.topBand.bottom() + 1) << where;
            if (!statusBarHidden) {
                EXPECT_EQ(l.editor.bottom() + 1, l.statusBar.top()) << where;
            }

            // The panels lie over the editor alone, the WAV panel right on the status bar, and the
            // settings page clear of the handles at the sides and the bottom.
            EXPECT_TRUE(l.editor.contains(l.wavPanel)) << where;
            EXPECT_EQ(l.wavPanel.bottom() + 1, l.statusBar.top()) << where;
            EXPECT_TRUE(l.editor.contains(l.settingsPage)) << where;
            for (const QRect handle : {l.leftHandle, l.rightHandle, l.bottomHandle, l.bottomLeftHandle, l.bottomRightHandle})
                EXPECT_FALSE(l.settingsPage.intersects(handle)) << where;
            // A page that fits keeps its designed size, centred as designed.
            if (l.settingsPage.size() == SettingsPage::kDesignedSize) {
                EXPECT_EQ(l.settingsPage.topLeft(), QPoint(size.width() / 2 - 296, size.height() / 2 - 184)) << where;
            }
        }
    }
}

TEST(Layout, AWindowTooSmallForTheSettingsPageShrinksItToTheRoomOverTheEditor)
{
    const MainWindowLayout l = layoutFor(QSize(400, 400), false);
    const int margin = MainWindowLayout::kHandleMargin;
    EXPECT_EQ(l.settingsPage, QRect(margin, 64, 400 - 2 * margin, 400 - 21 - 64));
    EXPECT_EQ(l.wavPanel, QRect(0, 400 - 21 - 58, 400, 58));

    // Only the side that does not fit shrinks.
    const MainWindowLayout wide = layoutFor(QSize(1119, 400), false);
    EXPECT_EQ(wide.settingsPage.width(), SettingsPage::kDesignedSize.width());
    EXPECT_EQ(wide.settingsPage.left(), 1119 / 2 - 296);
    EXPECT_EQ(wide.settingsPage.height(), 400 - 21 - 64);
}

TEST(Layout, AtTheSmallestSizeTheRealControlsLieInsideTheWindowAndTheSettingsPageIsWithinReach)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    w.resize(300, 300);
    ASSERT_EQ(w.size(), QSize(400, 400));
    control<WavPanel>(&w, u"wav播放器")->showPanel(true);
    run.app->settingsController().showSettingsPage(SettingsTab::Function);
    ASSERT_TRUE(ui(w).settingsPage->isVisible());
    QApplication::processEvents();
    const QRect window = w.rect();

    std::vector<QWidget *> controls = {ui(w).titleBar,     ui(w).minimiseLabel, ui(w).closeLabel,   ui(w).startMenuButton, ui(w).hintLabel,
                                       ui(w).titleField,   ui(w).startButton,   ui(w).recordButton, ui(w).editor,          ui(w).statusBar,
                                       ui(w).wavPanel,     ui(w).settingsPage,  WavPanelControls(w).fileName, WavPanelControls(w).openButton,
                                       WavPanelControls(w).playButton, WavPanelControls(w).stopButton, ui(w).statusFields[0], ui(w).statusFields[1],
                                       settingsControls(w).confirmButton, settingsControls(w).cancelLabel, settingsControls(w).tabs};
    for (QWidget *control : controls)
        EXPECT_TRUE(window.contains(inWindow(control, &w))) << control->objectName().toStdString() << " at "
                                                            << inWindow(control, &w).x() << ", " << inWindow(control, &w).y();
    // The status bar's fields lie side by side: the count and the time at their widths, the
    // program's name whole, the tip in what is left.
    EXPECT_EQ(ui(w).statusFields[0]->width(), 140);
    EXPECT_EQ(ui(w).statusFields[1]->width(), 160);
    EXPECT_LE(ui(w).statusFields[2]->width(), 400 - 360);
    EXPECT_GE(ui(w).statusFields[3]->width(), ui(w).statusFields[3]->fontMetrics().horizontalAdvance(ui(w).statusFields[3]->text()));
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(inWindow(ui(w).statusFields[i], &w).right(), inWindow(ui(w).statusFields[i + 1], &w).left()) << i;
    EXPECT_LE(inWindow(ui(w).statusFields[3], &w).right(), window.right());

    // The page's tabs all show in its tab strip.
    QTabBar *strip = settingsControls(w).tabs->tabBar();
    for (int i = 0; i < strip->count(); ++i)
        EXPECT_TRUE(window.contains(QRect(strip->mapTo(&w, strip->tabRect(i).topLeft()), strip->tabRect(i).size()))) << i;

    // Every control of every tab can be scrolled into view: its top left corner then shows in
    // the tab, inside the window.
    for (int tab = 0; tab < settingsControls(w).tabs->count(); ++tab) {
        settingsControls(w).tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        auto *area = qobject_cast<QScrollArea *>(settingsControls(w).tabs->currentWidget());
        ASSERT_NE(area, nullptr) << tab;
        const QRect view = inWindow(area->viewport(), &w);
        EXPECT_TRUE(window.contains(view)) << tab;
        for (QWidget *control : area->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QSize cornerSize = QSize(16, 16).boundedTo(control->size());
            area->ensureVisible(control->x() + cornerSize.width() / 2, control->y() + cornerSize.height() / 2,
                                cornerSize.width(), cornerSize.height());
            const QRect corner(inWindow(control, &w).topLeft(), cornerSize);
            EXPECT_TRUE(view.contains(corner)) << tab << " " << control->objectName().toStdString();
        }
    }
}

TEST(Layout, BackAtTheDesignedSizeThePanelsAreAsDesignedAndNothingScrolls)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    control<WavPanel>(&w, u"wav播放器")->showPanel(true);
    run.app->settingsController().showSettingsPage(SettingsTab::Function);
    w.resize(400, 400);
    w.resize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight);
    ASSERT_EQ(w.size(), QSize(1119, 838));
    QApplication::processEvents();

    SettingsPageControls page = settingsControls(w);
    EXPECT_EQ(page.page->geometry(), QRect(263, 235, 592, 368));
    EXPECT_EQ(page.tabs->geometry(), QRect(4, 28, 584, 336));
    EXPECT_EQ(page.confirmButton->pos(), QPoint(452, 2));
    EXPECT_EQ(page.cancelLabel->pos(), QPoint(524, 2));
    EXPECT_EQ(ui(w).wavPanel->width(), 470);
    EXPECT_EQ(WavPanelControls(w).fileName->geometry(), QRect(10, 24, 226, 24));
    EXPECT_EQ(WavPanelControls(w).stopButton->geometry(), QRect(384, 24, 76, 26));
    EXPECT_GE(ui(w).statusFields[3]->width(), ui(w).statusFields[3]->fontMetrics().horizontalAdvance(ui(w).statusFields[3]->text()));
    for (int tab = 0; tab < page.tabs->count(); ++tab) {
        page.tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        auto *area = qobject_cast<QScrollArea *>(page.tabs->currentWidget());
        ASSERT_NE(area, nullptr) << tab;
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << tab;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << tab;
    }
}

TEST(Layout, TheWavPanelsCaptionAndFileNameReadOnTheDarkWindow)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    ASSERT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));
    control<WavPanel>(&w, u"wav播放器")->showFileName(QStringLiteral("采访录音.wav"));
    control<WavPanel>(&w, u"wav播放器")->showPanel(true);
    QApplication::processEvents();

    // The name's strokes stand out of the panel's background, and so do the caption's above it.
    const QImage drawn = ui(w).wavPanel->grab().toImage();
    const QRect name = WavPanelControls(w).fileName->geometry();
    const QRect caption(0, 0, ui(w).wavPanel->width(), name.top());
    const int background = qGray(drawn.pixel(name.right() - 1, name.bottom() - 1));
    for (const QRect &area : {name, caption}) {
        int standingOut = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                standingOut += std::abs(qGray(drawn.pixel(x, y)) - background) > 100;
        EXPECT_GT(standingOut, 20) << area.y();
    }
}

// A recording's proposed name shows whole in the panel at its designed width, for the longest
// dates too; where the window makes the panel narrower, the name loses characters from its middle,
// never its end, and the tooltip still holds all of it.
TEST(Layout, TheWavPanelShowsARecordingsWholeNameAndShortensOnlyWhatDoesNotFit)
{
    TestContext ctx;
    AppHarness run(ctx);
    run.start();
    MainWindow &w = run.window();
    auto *panel = control<WavPanel>(&w, u"wav播放器");
    panel->showPanel(true);
    const WavPanelControls controls(w);
    for (const QDate date : {QDate(2015, 10, 7), QDate(2026, 12, 31), QDate(2099, 12, 28)}) {
        const QString name = RecordingController::proposedFileName(date);
        w.resize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight);
        panel->showFileName(name);
        QApplication::processEvents();
        ASSERT_EQ(panel->width(), WavPanel::kDesignedSize.width());
        EXPECT_EQ(controls.fileName->text(), name) << name.toStdString();
        EXPECT_LE(controls.fileName->fontMetrics().horizontalAdvance(name), controls.fileName->width()) << name.toStdString();
        EXPECT_EQ(controls.fileName->toolTip(), name);
        EXPECT_LE(controls.fileName->geometry().right(), controls.openButton->geometry().left());

        w.resize(400, 400);
        QApplication::processEvents();
        ASSERT_LT(panel->width(), WavPanel::kDesignedSize.width());
        const QString shown = controls.fileName->text();
        EXPECT_NE(shown, name);
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(name.left(2))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("录音"))) << shown.toStdString();
        EXPECT_LE(controls.fileName->fontMetrics().horizontalAdvance(shown), controls.fileName->width());
        EXPECT_EQ(controls.fileName->toolTip(), name);
    }
    // Back at its width, the name is whole again.
    w.resize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight);
    QApplication::processEvents();
    EXPECT_EQ(controls.fileName->text(), RecordingController::proposedFileName(QDate(2099, 12, 28)));
}
