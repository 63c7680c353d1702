// The record, the goal and the calendar window in the real program: the real editor's changes,
// the real opener, the settings page, the start menu and the status bar.
#include "app/app_harness.h"
#include "app/start_menu.h"
#include "calendar/calendar_texts.h"
#include "calendar/calendar_window.h"
#include "calendar/day_bars.h"
#include "calendar/day_grid.h"
#include "calendar/writing_days_file.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "documents/document_opener.h"
#include "platform/file_attributes.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_page.h"
#include "support/main_window_controls.h"
#include "support/widget_lookup.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// TestContext's day: Friday 11 December 2026.
const QDate kToday(2026, 12, 11);

// Each test runs the whole program through AppHarness. SetUp starts one run, and a test may end it
// and start another on the same TestContext to see what the last run wrote.
class CalendarAppTest : public ::testing::Test {
protected:
    void SetUp() override { startRun(); }

    void startRun()
    {
        run = std::make_unique<AppHarness>(ctx);
        run->start();
        // Clears what start-up asked, so each test counts only its own prompts.
        ctx.prompter().clear();
    }
    MainWindow &w() { return run->window(); }
    QPlainTextEdit *editor() { return ui(w()).editor; }
    void beginWriting(const QString &title)
    {
        ui(w()).titleField->setText(title);
        QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
        // The cursor goes to the end so typed text follows whatever the editor already holds.
        editor()->moveCursor(QTextCursor::End);
    }
    void ticks(int count)
    {
        // Emits the writing timer's signal by hand, once per tick, instead of waiting on a clock.
        for (int i = 0; i < count; ++i)
            Q_EMIT w().writingTimerTicked();
    }
    // The system ends the program: no question, the shut-down runs.
    void endRun()
    {
        // terminate runs the shut-down path; resetting the harness lets startRun build a new one.
        run->app->terminate();
        run.reset();
    }
    QString recordPath() { return WritingDaysFile::in(ctx.context().paths).path(); }
    // Loads the record file afresh on each call, so tests see only what has reached the disk.
    WritingDay stored(QDate date) { return WritingDaysFile::in(ctx.context().paths).load().days.day(date); }
    QAction *menuItem(const QString &text)
    {
        // Returns the first start-menu action with exactly this text, or nullptr.
        for (QAction *action : w().startMenu().actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    CalendarWindow &calendar() { return run->app->calendarWindow(); }
    // The named label must exist in the calendar window.
    QString calendarLabel(const QString &name) { return calendar().findChild<QLabel *>(name)->text(); }

    TestContext ctx;
    std::unique_ptr<AppHarness> run;
};

}  // namespace

TEST_F(CalendarAppTest, TypingDeletingAndPastingInTheEditorAreRecordedNetAtExit)
{
    beginWriting(QStringLiteral("海边"));
    typeText(editor(), QStringLiteral("今天去了海边"));
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("看日落了"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(editor()->toPlainText().endsWith(QStringLiteral("今天去了看日落了")));
    // Nothing is recorded for the day until the run ends.
    EXPECT_EQ(stored(kToday).characters, 0);
    endRun();
    // Net count: 6 typed, less 2 deleted, plus 4 pasted = 8.
    EXPECT_EQ(stored(kToday).characters, 6 - 2 + 4);
}

TEST_F(CalendarAppTest, AnOpenedDocumentCountsNothingUntilTypedIn)
{
    const QString document = QDir(ctx.programDir()).filePath(QStringLiteral("第三章.txt"));
    ASSERT_TRUE(writeFileAtomically(document, GbkCodec::encode(QStringLiteral("第三章\r\n") + QString(300, u'雨'))).ok);
    // The open dialog: writing begins before the text arrives.
    ctx.prompter().script(document);
    // The scripted prompter answers the open dialog with the document's path.
    run->app->documentOpener().chooseAndOpen();
    ASSERT_TRUE(editor()->toPlainText().endsWith(QStringLiteral("雨雨")));
    ticks(60);
    // After sixty ticks the day is on disk with no characters, so none of the loaded text counts,
    // and with its last field at 1.
    EXPECT_EQ(stored(kToday), (WritingDay{kToday, 0, 1}));
    editor()->moveCursor(QTextCursor::End);
    typeText(editor(), QStringLiteral("雨停了"));
    // Saved, so the next start has nothing to offer back.
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier);
    endRun();
    // Only the three typed characters count.
    EXPECT_EQ(stored(kToday).characters, 3);

    // Dropped on the window: the text arrives before writing begins.
    startRun();
    // Dropping the same file opens it again; that run adds nothing, so the day stays at 3.
    run->app->documentOpener().openDropped({document});
    ASSERT_TRUE(editor()->toPlainText().endsWith(QStringLiteral("雨停了")));
    endRun();
    EXPECT_EQ(stored(kToday).characters, 3);
}

TEST_F(CalendarAppTest, TheGoalIsSetOnTheSettingsPageShownInTheStatusBarAndItsReachingSaidOnceWithoutABox)
{
    auto *goalLabel = w().findChild<QLabel *>(QStringLiteral("今日目标"));
    ASSERT_NE(goalLabel, nullptr);
    EXPECT_FALSE(goalLabel->isVisible());  // no goal at first

    run->app->settingsController().showSettingsPage(SettingsTab::AppCentre);
    auto *goal = w().findChild<QSpinBox *>(QStringLiteral("每日目标"));
    ASSERT_NE(goal, nullptr);
    // With no goal set, the spin box shows its off text instead of a number.
    EXPECT_EQ(goal->text(), QStringLiteral("关闭"));
    goal->setValue(5);
    QTest::mouseClick(settingsControls(w()).confirmButton, Qt::LeftButton);
    // Confirming writes the goal to the settings file and shows the label.
    EXPECT_EQ(Settings(ctx.context().paths).readNumber(SettingSection::software, SettingKey::dailyGoal), 5);
    EXPECT_TRUE(goalLabel->isVisible());
    EXPECT_EQ(goalLabel->text(), QStringLiteral("今日 0 / 5"));

    beginWriting(QStringLiteral("短"));
    typeText(editor(), QStringLiteral("一二三四"));
    ticks(1);
    EXPECT_EQ(goalLabel->text(), QStringLiteral("今日 4 / 5"));
    typeText(editor(), QStringLiteral("五"));
    ticks(1);
    EXPECT_EQ(goalLabel->text(), QStringLiteral("今日 5 / 5"));
    // Reaching 5 of 5 puts the reached text in the third status field without a message box.
    EXPECT_EQ(ui(w()).statusFields[2]->text(), CalendarTexts::goalReachedText(5));
    EXPECT_TRUE(ctx.prompter().records().empty());  // no message box
    // Said once: the next tip stays.
    w().showTip(QStringLiteral("下一条小提示"));
    typeText(editor(), QStringLiteral("六"));
    ticks(1);
    // Past the goal, the later tip is not replaced and the count goes on above the goal.
    EXPECT_EQ(ui(w()).statusFields[2]->text(), QStringLiteral("下一条小提示"));
    EXPECT_EQ(goalLabel->text(), QStringLiteral("今日 6 / 5"));

    // The next start shows the goal and the day so far (the unsaved text's backup declined).
    endRun();
    ctx.prompter().script(ScriptedPrompter::Choice{QStringLiteral("不恢复")});
    startRun();
    // The window is new after the restart, so the label is looked up again.
    goalLabel = w().findChild<QLabel *>(QStringLiteral("今日目标"));
    EXPECT_EQ(goalLabel->text(), QStringLiteral("今日 6 / 5"));
    EXPECT_EQ(w().findChild<QSpinBox *>(QStringLiteral("每日目标"))->value(), 5);
}

TEST_F(CalendarAppTest, TheCalendarOpensFromTheStartMenuAndTheAppCentreOnThePlantedRecord)
{
    endRun();
    // The planted record holds one day per line: date, characters and a second figure. The line
    // not in that form adds nothing to any total below.
    ASSERT_TRUE(writeFileAtomically(recordPath(), "2026-11-30 900 10\n2026-12-09 100 5\n2026-12-10 2500 90\n"
                                                  "坏了的一行\n2026-12-11 30 2\n").ok);
    startRun();
    // What is typed now is in the window before the record's file has it.
    beginWriting(QStringLiteral("今"));
    typeText(editor(), QStringLiteral("再写四字"));

    QAction *item = menuItem(QStringLiteral("写作日历"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(calendar().isVisible());
    EXPECT_EQ(calendar().windowTitle(), QStringLiteral("写作日历"));
    // Year: 900 + 100 + 2500 + 30 + 4 typed = 3534. The streak is 9, 10 and 11 December, 3 days;
    // 30 November is not next to them.
    EXPECT_EQ(calendarLabel(QStringLiteral("年份")), QStringLiteral("2026年 · 全年 3534 字"));
    EXPECT_EQ(calendarLabel(QStringLiteral("当前连续")), QStringLiteral("当前连续 3 天"));
    EXPECT_EQ(calendarLabel(QStringLiteral("最长连续")), QStringLiteral("最长连续 3 天"));
    // The week holding Friday 11 December and the month both take 9, 10 and 11 December but not 30
    // November: 100 + 2500 + 34 = 2634.
    EXPECT_EQ(calendarLabel(QStringLiteral("本周字数")), QStringLiteral("本周 2634 字"));
    EXPECT_EQ(calendarLabel(QStringLiteral("本月字数")), QStringLiteral("本月 2634 字"));
    // Pointing at a day, and at its bar.
    const QRect tenth = calendar().grid().cellRect(QDate(2026, 12, 10));
    ASSERT_FALSE(tenth.isEmpty());
    EXPECT_EQ(calendar().grid().tipAt(tenth.center()), CalendarTexts::dayTip(QDate(2026, 12, 10), 2500, 90));
    // A point outside every cell has no tip.
    EXPECT_EQ(calendar().grid().tipAt(QPoint(2, 2)), std::nullopt);
    // Bar slot 29 is today: 30 + 4 typed = 34 characters, with the second figure still 2.
    EXPECT_EQ(calendar().bars().tipAt(calendar().bars().barSlot(29).center()),
              CalendarTexts::dayTip(kToday, 34, 2));

    // Back a year and forward again; not beyond this year.
    click(&calendar(), u"上一年");
    EXPECT_EQ(calendarLabel(QStringLiteral("年份")), QStringLiteral("2025年 · 全年 0 字"));
    click(&calendar(), u"下一年");
    // The second click would pass this year, so 2026 stays shown.
    click(&calendar(), u"下一年");
    EXPECT_EQ(calendarLabel(QStringLiteral("年份")), QStringLiteral("2026年 · 全年 3534 字"));

    calendar().close();
    run->app->settingsController().showSettingsPage(SettingsTab::AppCentre);
    // The settings page's button opens the same window again.
    QTest::mouseClick(w().findChild<QPushButton *>(QStringLiteral("写作日历按钮")), Qt::LeftButton);
    EXPECT_TRUE(calendar().isVisible());
}

TEST_F(CalendarAppTest, TheCalendarIsDrawnInTheMainWindowsColours)
{
    QAction *item = menuItem(QStringLiteral("写作日历"));
    item->trigger();
    // Default colours are a black page with white text.
    EXPECT_EQ(calendar().palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(calendar().palette().color(QPalette::WindowText), QColor(Qt::white));
    endRun();

    // A light page: white background, black text (the file is read-only between runs).
    Settings settings(ctx.context().paths);
    setFileAttributes(settings.programFile().path(), FileAttributes::HiddenSystem);
    // Written straight into the settings file between runs, so the next start reads them.
    settings.writeNumber(SettingSection::text, SettingKey::backgroundColour, 0xFFFFFF);
    settings.writeNumber(SettingSection::text, SettingKey::textColour, 1);
    startRun();
    menuItem(QStringLiteral("写作日历"))->trigger();
    EXPECT_EQ(calendar().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(calendar().palette().color(QPalette::WindowText), QColor(Qt::black));
    // Every depth of colour stands apart from the page and from the depth before it.
    const CalendarColours colours(Qt::white, Qt::black);
    for (int level = 0; level < CalendarFigures::kLevels; ++level) {
        EXPECT_NE(colours.level(level), QColor(Qt::white)) << level;
        if (level > 0) {
            // Each level must be darker than the one before it.
            EXPECT_LT(colours.level(level).lightness(), colours.level(level - 1).lightness()) << level;
        }
    }
}
