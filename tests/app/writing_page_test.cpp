// The writing page on the real window (offscreen): the tab's controls, "确定" applying them to the
// editor, the centred column, line spacing, first-line indent with Enter, paste and undo, the zoom
// keys and wheel, and full screen.
#include "app/app_harness.h"
#include "app/text_column.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/writing_page_values.h"
#include "support/main_window_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace V = WritingPageValues;

namespace {

// The page tab's controls, looked up inside the settings page.
struct WritingPageControls {
    explicit WritingPageControls(QWidget &window)
        : page(control<QGroupBox>(&window, u"关于"))
        , family(control<QComboBox>(page, u"字体选择"))
        , size(control<QSpinBox>(page, u"字号选择"))
        , spacing(control<QComboBox>(page, u"行距选择"))
        , column(control<QSpinBox>(page, u"每行字数选择"))
        , indent(control<QCheckBox>(page, u"首行缩进选择"))
        , confirm(control<QPushButton>(page, u"保存设置"))
    {
    }
    QGroupBox *page;
    QComboBox *family;
    QSpinBox *size;
    QComboBox *spacing;
    QSpinBox *column;
    QCheckBox *indent;
    QPushButton *confirm;
};

class WritingPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.start();
        ctx.prompter().clear();
    }
    MainWindow &w() { return run.window(); }
    QPlainTextEdit *editor() { return ui(w()).editor; }
    WritingPageControls page() { return WritingPageControls(w()); }
    void startWriting()
    {
        ui(w()).titleField->setText(QStringLiteral("第一章"));
        QTest::mouseClick(ui(w()).startButton, Qt::LeftButton);
        editor()->setFocus();
    }
    // Set on the page and confirmed, as the writer does.
    void confirm(const std::function<void(WritingPageControls &)> &set)
    {
        w().showSettingsPage(SettingsTab::WritingPage);
        WritingPageControls controls = page();
        set(controls);
        QTest::mouseClick(controls.confirm, Qt::LeftButton);
    }
    QString stored(const QString &key) { return Settings(ctx.context().paths).readText(SettingSection::text, key); }
    double charAdvance() { return QFontMetricsF(editor()->font()).horizontalAdvance(QStringLiteral("中")); }

    TestContext ctx;
    AppHarness run{ctx};
};

}  // namespace

TEST(TextColumnRule, EqualMarginsOnlyWhenTheEditorIsWiderThanTheColumn)
{
    // 40 characters of 20 pixels and a 12-pixel margin each side take 40 * 20 + 24 + 1 = 825.
    EXPECT_EQ(TextColumn::roomFor(20, 40, 12), 825);
    const struct {
        int width;
        int chars;
        TextColumn column;
    } cases[] = {
        {1000, 0, {}},           // 不限
        {825, 40, {}},           // exactly the column
        {700, 40, {}},           // narrower
        {1025, 40, {100, 100}},  // wider: equal margins
        {1026, 40, {100, 101}},  // an odd pixel goes right
    };
    for (const auto &c : cases) {
        const TextColumn got = TextColumn::centred(c.width, 20, c.chars, 12);
        EXPECT_EQ(got, c.column) << c.width << " " << c.chars << ": " << got.left << "," << got.right;
    }
}

TEST_F(WritingPageTest, TheTabOffersChineseFontsDesignedFirstAndShowsTheDefaults)
{
    SettingsPageControls settings = settingsControls(w());
    ASSERT_EQ(settings.tabs->count(), 5);
    EXPECT_EQ(settings.tabs->tabText(int(SettingsTab::WritingPage)), QStringLiteral("页面排版"));
    WritingPageControls controls = page();
    ASSERT_GE(controls.family->count(), 1);
    EXPECT_EQ(controls.family->currentIndex(), 0);
    EXPECT_EQ(controls.family->itemText(0), editor()->font().family());
    EXPECT_EQ(controls.size->value(), 16);
    EXPECT_EQ(controls.spacing->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(controls.spacing->itemText(controls.spacing->count() - 1), QStringLiteral("2.0"));
    EXPECT_EQ(controls.column->value(), V::kDefaultColumn);
    controls.column->setValue(controls.column->minimum());
    EXPECT_EQ(controls.column->text(), QStringLiteral("不限"));
    EXPECT_FALSE(controls.indent->isChecked());
    // The default column leaves the designed window as designed.
    EXPECT_EQ(w().size(), QSize(MainWindow::kDesignedWidth, MainWindow::kDesignedHeight));
    EXPECT_EQ(editor()->viewport()->geometry().left(), 0);
}

TEST_F(WritingPageTest, ConfirmAppliesFontSizeSpacingAndColumnToTheEditor)
{
    startWriting();
    editor()->setPlainText(QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十\n第二段"));
    const qreal singleHeight = editor()->document()->documentLayout()->blockBoundingRect(editor()->document()->firstBlock()).height();
    const QString otherFamily = page().family->count() > 1 ? page().family->itemText(1) : page().family->itemText(0);
    confirm([&](WritingPageControls &c) {
        c.family->setCurrentIndex(c.family->count() > 1 ? 1 : 0);
        c.size->setValue(20);
        c.spacing->setCurrentIndex(c.spacing->findText(QStringLiteral("1.5")));
        c.column->setValue(30);
    });
    EXPECT_FALSE(ui(w()).settingsPage->isVisible());
    EXPECT_EQ(editor()->font().pointSize(), 20);
    EXPECT_EQ(editor()->font().family(), otherFamily);
    EXPECT_EQ(stored(SettingKey::fontSize), QStringLiteral("20"));
    EXPECT_EQ(stored(SettingKey::lineSpacing), QStringLiteral("150"));
    EXPECT_EQ(stored(SettingKey::columnChars), QStringLiteral("30"));

    // Each line's box is half as high again as the line.
    QTextBlock first = editor()->document()->firstBlock();
    const QRectF spaced = editor()->document()->documentLayout()->blockBoundingRect(first);
    const QTextLine line = first.layout()->lineAt(0);
    EXPECT_NEAR(spaced.height() / first.layout()->lineCount(), line.height() * 1.5, 1.0);
    EXPECT_GT(spaced.height(), singleHeight);

    // On a wide window the 30-character column stands in the middle with equal margins; a line
    // of 30 characters is one line and the 31st wraps.
    w().resize(1800, 900);
    QApplication::processEvents();
    const QRect text = editor()->viewport()->geometry();
    const int room = editor()->width() - (editor()->verticalScrollBar()->isVisible() ? editor()->verticalScrollBar()->width() : 0);
    EXPECT_EQ(text.width(), TextColumn::roomFor(charAdvance(), 30, editor()->document()->documentMargin()));
    EXPECT_LE(std::abs(text.left() - (room - text.right() - 1)), 1) << text.left() << " " << room;
    EXPECT_GT(text.left(), 300);
    first = editor()->document()->firstBlock();
    editor()->document()->documentLayout()->blockBoundingRect(first);
    EXPECT_EQ(first.layout()->lineCount(), 1);
    EXPECT_EQ(first.layout()->lineAt(0).textLength(), 30);
    editor()->moveCursor(QTextCursor::Start);
    editor()->insertPlainText(QStringLiteral("零"));
    first = editor()->document()->firstBlock();
    editor()->document()->documentLayout()->blockBoundingRect(first);
    EXPECT_EQ(first.layout()->lineCount(), 2);

    // 不限 gives the text the whole width again.
    confirm([](WritingPageControls &c) { c.column->setValue(c.column->minimum()); });
    EXPECT_EQ(editor()->viewport()->geometry().left(), 0);
    EXPECT_EQ(stored(SettingKey::columnChars), QStringLiteral("不限"));
}

TEST_F(WritingPageTest, EnterIndentsTheNewParagraphAsOneUndoStepWithTheBreak)
{
    confirm([](WritingPageControls &c) { c.indent->setChecked(true); });
    EXPECT_EQ(stored(SettingKey::firstLineIndent), QStringLiteral("真"));
    startWriting();
    editor()->setPlainText(QString());
    QTest::keyClicks(editor(), QStringLiteral("abc"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), QStringLiteral("def"));
    const QString indent = QStringLiteral("\u3000\u3000");
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("abc\n") + indent + QStringLiteral("def"));

    // Undo takes back what was typed after, then the break with its indent, then the first word.
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("abc\n") + indent);
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("abc"));
    editor()->redo();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("abc\n") + indent);

    // Enter before an indented paragraph does not indent it twice; keypad Enter indents too.
    editor()->setPlainText(indent + QStringLiteral("旧段"));
    editor()->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("\n") + indent + QStringLiteral("旧段"));
    editor()->moveCursor(QTextCursor::End);
    QTest::keyClick(editor(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(editor()->toPlainText().endsWith(QStringLiteral("旧段\n") + indent));

    // A paste indents each paragraph it begins, and one undo takes it all back.
    editor()->setPlainText(QStringLiteral("开头"));
    editor()->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("接着\n第二段\n\n第三段"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(),
              QStringLiteral("开头接着\n") + indent + QStringLiteral("第二段\n\n") + indent + QStringLiteral("第三段"));
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("开头"));

    // Off again, Enter is a plain break.
    confirm([](WritingPageControls &c) { c.indent->setChecked(false); });
    editor()->setFocus();
    editor()->moveCursor(QTextCursor::End);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("开头\n"));
}

TEST_F(WritingPageTest, ZoomKeysAndTheWheelChangeTheSizeShowItAndRememberIt)
{
    startWriting();
    ASSERT_EQ(editor()->font().pointSize(), 16);
    QTest::keyClick(editor(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(editor()->font().pointSize(), 18);
    EXPECT_EQ(ui(w()).statusBar->currentMessage(), QStringLiteral("文字大小：18 磅（110%）"));
    EXPECT_EQ(stored(SettingKey::zoom), QStringLiteral("110"));
    // The note goes and the fields are back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui(w()).statusBar->currentMessage().isEmpty(); }, 5000));

    // Anywhere in the window, and with Shift as "+" is typed.
    QTest::keyClick(&w(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(editor()->font().pointSize(), 16);
    QTest::keyClick(editor(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor()->font().pointSize(), 18);

    // Two notches up with Ctrl held, in small steps as a fine wheel turns.
    const QPoint at = editor()->viewport()->rect().center();
    for (int i = 0; i < 4; ++i) {
        QWheelEvent wheel(at, editor()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 60), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor()->viewport(), &wheel);
    }
    EXPECT_EQ(stored(SettingKey::zoom), QStringLiteral("130"));
    EXPECT_EQ(editor()->font().pointSize(), 21);

    // F2 is the large font, zoomed alike.
    QTest::keyClick(editor(), Qt::Key_F2);
    EXPECT_EQ(editor()->font().pointSize(), 33);
    QTest::keyClick(editor(), Qt::Key_F2);
    QTest::keyClick(editor(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(editor()->font().pointSize(), 16);
    QTest::keyClick(editor(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(editor(), Qt::Key_Equal, Qt::ControlModifier);

    // The next start opens at the zoom left.
    run.app.reset();
    AppHarness next(ctx);
    next.start();
    EXPECT_EQ(ui(next.window()).editor->font().pointSize(), 19);
}

TEST_F(WritingPageTest, F11AndTheMenuItemToggleFullScreenAndGiveTheWindowBack)
{
    w().setGeometry(QRect(120, 90, 900, 650));
    QApplication::processEvents();
    const QRect before = w().geometry();
    QAction *item = menuItem(w(), QStringLiteral("全屏写作"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());

    QTest::keyClick(&w(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w().isFullScreen() && w().geometry() == w().screen()->geometry(); }, 5000));
    EXPECT_TRUE(item->isChecked());
    // The band and the status bar stay, the editor fills what lies between.
    EXPECT_TRUE(ui(w()).startButton->isVisible());
    EXPECT_TRUE(ui(w()).statusBar->isVisible());
    EXPECT_EQ(ui(w()).editor->width(), w().width());
    // Full screen is not the size the next start opens with.
    EXPECT_EQ(Settings(ctx.context().paths).readNumber(SettingSection::software, SettingKey::width), before.width());

    item->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w().isFullScreen() && w().geometry() == before; }, 5000));
    EXPECT_FALSE(item->isChecked());

    // Maximised before, maximised after.
    w().showMaximized();
    QTest::keyClick(&w(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w().isFullScreen(); }, 5000));
    QTest::keyClick(&w(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w().isMaximized() && !w().isFullScreen(); }, 5000));
}
