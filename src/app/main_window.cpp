/*
 * Builds the borderless main window's controls in a fixed order, lays them out from
 * MainWindowLayout whenever its size changes, and serves the controllers through the view
 * interfaces it implements. The constructor makes the frame, the status bar, the panels and the
 * timers, then raises the resize handles and wires the signals. built_ turns true only at the end,
 * so resize, move and state-change events that arrive while building skip layout and docking. The
 * document's modification state drives the unsaved mark. Presses on the drawn close, minimise and
 * start labels and on the status bar arrive through eventFilter.
 */
#include "app/main_window.h"

#include "app/borderless_frame.h"
#include "app/editor_keys.h"
#include "app/editor_text.h"
#include "app/full_screen_switch.h"
#include "app/page_editor.h"
#include "app/page_keys.h"
#include "app/main_window_layout.h"
#include "app/searchable_editor.h"
#include "app/start_menu.h"
#include "app/whole_text_replacement.h"
#include "audio/record_button.h"
#include "audio/wav_panel.h"
#include "platform/drawn_picture.h"
#include "platform/named_widget.h"
#include "platform/stays_on_top.h"
#include "settings/editor_fonts.h"
#include "settings/settings_page.h"
#include "settings/status_tips.h"
#include "settings/writing_page_controller.h"
#include "statistics/document_figures.h"
#include "statistics/word_count_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextCursor>
#include <QTimer>
#include <QVersionNumber>

namespace {

// The start menu's picture in the top bar.
QPixmap startMenuPicture()
{
    // Draws on a 24-pixel square: a blue rounded square inset by one pixel, then three white bars
    // 12 wide and 2 high at y 6, 11 and 16.
    return drawnPicture(24, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x60, 0xC0));
        p.drawRoundedRect(1, 1, 22, 22, 5, 5);
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(6, 6 + i * 5, 12, 2, 1, 1);
    });
}

}  // namespace

QString MainWindow::titleText()
{
    const QVersionNumber version = QVersionNumber::fromString(QLatin1String(PENMOOR_VERSION));
    // With version 7.0, the major number 7 fills both %1 places and the minor 0 fills %2, giving
    // the title shown in the header.
    return QStringLiteral("Penmoor%1—你的原创写作助手 v%1.%2 简单·不简单").arg(version.majorVersion()).arg(version.minorVersion());
}

MainWindow::MainWindow(Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("窗口"));
    setWindowTitle(titleText());
    // Placed and sized before any control exists; built_ is still false, so resize or move events
    // from these skip layout and docking.
    move(50, 50);
    resize(kDesignedWidth, kDesignedHeight);
    setAutoFillBackground(true);
    setAcceptDrops(true);

    buildFrame();
    buildStatusBar();

    wavPanel_ = new WavPanel(this);

    // The settings page waits hidden at its designed place until showSettingsPage; layoutWindow
    // later gives it the layout's geometry.
    settingsPage_ = new SettingsPage(prompter, this);
    settingsPage_->move(280, 232);
    settingsPage_->hide();
    settingsPage_->showVersion(titleText(), QStringLiteral("版本工程号：%1").arg(QLatin1String(PENMOOR_VERSION)));

    hotkeyReceiver_ = named(new QLabel(QStringLiteral("快捷键"), this), QStringLiteral("标签1"), QRect(0, 0, 40, 16));
    hotkeyReceiver_->hide();

    startMenu_ = new StartMenu(this);

    // Neither timer runs yet: startTimers starts both, and startTipTimer restarts the tip timer.
    tipTimer_ = new QTimer(this);
    tipTimer_->setObjectName(QStringLiteral("时钟1"));
    tipTimer_->setInterval(StatusTips::kPeriodMs);
    writingTimer_ = new QTimer(this);
    writingTimer_->setObjectName(QStringLiteral("时钟2"));
    writingTimer_->setInterval(1000);

    // Only now are the editor, the status bar, the panels and the menu all made, so the handles
    // are raised above every one of them.
    frame_->raiseHandles();

    // The editor's own keys, its view for find and replace, and the unsaved mark that follows it.
    editorKeys_ = new EditorKeys(*editor_);
    pageKeys_ = new PageKeys(*this);
    fullScreen_ = std::make_unique<FullScreenSwitch>(*this);
    searchableEditor_ = std::make_unique<SearchableEditor>(*editor_);
    // The mark follows the modification state, not each keystroke, so setModified in markTextSaved
    // and markTextUnsaved updates both titles too.
    connect(editor_->document(), &QTextDocument::modificationChanged, this, &MainWindow::showUnsavedMark);
    connect(editor_, &QPlainTextEdit::textChanged, this, &MainWindow::editorTextChanged);
    connect(startButton_, &QPushButton::clicked, this, &MainWindow::startWritingRequested);
    connect(titleField_, &QLineEdit::returnPressed, this, &MainWindow::titleConfirmed);
    connect(tipTimer_, &QTimer::timeout, this, &MainWindow::tipTimerTicked);
    connect(writingTimer_, &QTimer::timeout, this, &MainWindow::writingTimerTicked);

    wordCount_ = std::make_unique<WordCountWindow>(this);
    // Set last, because resizeEvent, moveEvent and changeEvent use members made above and must do
    // nothing before they exist.
    built_ = true;
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    topBand_ = named(new QLabel(this), QStringLiteral("背景"), QRect(0, 0, 1120, 64));
    topBand_->setScaledContents(true);
    topBand_->hide();

    titleBar_ = named(new QLabel(titleText(), this), QStringLiteral("标题栏"), QRect(9, 0, 1031, 32));
    minimiseLabel_ = named(new QLabel(QStringLiteral("_"), this), QStringLiteral("最小化按钮1"), QRect(1070, 3, 16, 24));
    closeLabel_ = named(new QLabel(QStringLiteral("×"), this), QStringLiteral("关闭按钮"), QRect(1094, 6, 24, 24));
    // Both labels act on a left press caught in eventFilter; as labels they have no clicked
    // signal.
    for (QLabel *l : {minimiseLabel_, closeLabel_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        QFont font = l->font();
        font.setPointSize(13);
        l->setFont(font);
        l->installEventFilter(this);
    }
    startMenuButton_ = named(new QLabel(this), QStringLiteral("开始按钮"), QRect(4, 36, 24, 24));
    startMenuButton_->setPixmap(startMenuPicture());
    startMenuButton_->setCursor(Qt::PointingHandCursor);
    startMenuButton_->installEventFilter(this);

    hintLabel_ = named(new QLabel(QStringLiteral("标题/题目："), this), QStringLiteral("章节名称提示"), QRect(33, 32, 71, 32));
    titleField_ = named(new QLineEdit(this), QStringLiteral("章节名称"), QRect(104, 36, 864, 24));
    startButton_ = named(new QPushButton(QStringLiteral("开始书写"), this), QStringLiteral("开始书写按钮"),
                        QRect(971, 36, 88, 24));
    startButton_->setToolTip(QStringLiteral("点击这个按钮可以开始书写和停止书写。"));
    recordButton_ = new RecordButton(this);

    editor_ = named(new PageEditor(this), QStringLiteral("编辑框1"), QRect(10, 64, 990, 743));
    editor_->setFrameShape(QFrame::NoFrame);
    // A little air between the window's edge and the text.
    editor_->document()->setDocumentMargin(12);
    // Watches the editor's document; editorFigures() reads its totals.
    editorFigures_ = new DocumentFigures(*editor_->document(), this);
    QFont editorFont = editor_->font();
    editorFont.setFamily(EditorFonts::designedFamily());
    editorFont.setPointSize(16);
    editor_->setFont(editorFont);
    // The editor stays disabled until setWritingControls(true) when writing begins.
    editor_->setEnabled(false);

    // Made after the editor, the handles lie above it at the window's edges.
    frame_ = new BorderlessFrame(*this, *titleBar_);
}

void MainWindow::buildStatusBar()
{
    statusBar_ = named(new QStatusBar(this), QStringLiteral("状态条1"), QRect(0, 771, 1113, 24));
    statusBar_->setSizeGripEnabled(false);
    // A status bar of its own light colour, readable whatever the window's background.
    statusBar_->setAutoFillBackground(true);
    QPalette palette = statusBar_->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, Qt::black);
    statusBar_->setPalette(palette);
    const struct {
        const char *text;
        int width;
    } fields[] = {{"当前字数", 140}, {"你已经连续书写", 160}, {"Penmoor小提示，你的思路也许从这里开始", 50}, {"Penmoor", 0}};
    // Widths 140, 160 and 50 are fixed. The last field's 0 means no fixed width, and its stretch
    // of 1 lets it take what is left of the bar.
    for (int i = 0; i < 4; ++i) {
        statusFields_[i] = new QLabel(QString::fromUtf8(fields[i].text), statusBar_);
        statusFields_[i]->setObjectName(QStringLiteral("状态条1字段%1").arg(i));
        if (fields[i].width > 0)
            statusFields_[i]->setFixedWidth(fields[i].width);
        statusBar_->addWidget(statusFields_[i], i == 3 ? 1 : 0);
        // A press on any of the four fields reaches eventFilter, which opens the word-count
        // window.
        statusFields_[i]->installEventFilter(this);
    }
    // Where the bar is too short for all four, the tip gives way (its width set by the layout is
    // its most) so that the count, the time and the program's name show whole; a longer note in
    // the last field is cut, and its tooltip holds it whole.
    statusFields_[2]->setMinimumWidth(1);
    // The last field never gets narrower than its first text, the program's name, needs.
    statusFields_[3]->setMinimumWidth(statusFields_[3]->sizeHint().width());
    statusBar_->installEventFilter(this);
}

SearchEditorView &MainWindow::searchableEditor() const
{
    return *searchableEditor_;
}

void MainWindow::markTextSaved()
{
    editor_->document()->setModified(false);
}

bool MainWindow::holdsUnsavedText() const
{
    return editor_->document()->isModified();
}

void MainWindow::markTextUnsaved()
{
    editor_->document()->setModified(true);
}

void MainWindow::addStatusField(QWidget *field)
{
    statusBar_->addPermanentWidget(field);
}

QColor MainWindow::backgroundColour() const
{
    return palette().color(QPalette::Window);
}

QColor MainWindow::textColour() const
{
    return editor_->palette().color(QPalette::Text);
}

void MainWindow::startTimers()
{
    tipTimer_->start();
    writingTimer_->start();
}

void MainWindow::popUpStartMenu(QPoint globalPlace)
{
    startMenu_->popup(globalPlace);
}

void MainWindow::layoutWindow()
{
    const QSize size = this->size();
    const QSize clamped = MainWindowLayout::clampedSize(size);
    if (clamped != size) {
        // A visible window lays itself out again from its resize event; a hidden one does not.
        resize(clamped);
        if (this->size() != clamped || !isVisible())
            resize(clamped);
    }
    // From here on, every step uses the window's size after any clamping, along with whether the
    // status bar is hidden.
    const MainWindowLayout l =
        MainWindowLayout::compute(this->size(), statusBarHidden_, WavPanel::kDesignedSize, SettingsPage::kDesignedSize);
    statusBar_->setGeometry(l.statusBar);
    editor_->setGeometry(l.editor);
    titleBar_->setGeometry(l.titleLabel);
    wavPanel_->setGeometry(l.wavPanel);
    // qMax keeps this maximum at or above the minimum width of 1 set in buildStatusBar; a layout
    // width of 0 or less gives 1.
    statusFields_[2]->setMaximumWidth(qMax(1, l.tipFieldWidth));
    // Full screen is not the size the next start opens with.
    if (!isFullScreen())
        Q_EMIT laidOut(MainWindowLayout::storedSize(this->size(), availableArea()));
    settingsPage_->setGeometry(l.settingsPage);
    topBand_->setGeometry(l.topBand);
    closeLabel_->setGeometry(l.closeLabel);
    minimiseLabel_->setGeometry(l.minimiseLabel);
    // The handles follow every other part of the layout, since they sit over the edges of the
    // editor and the status bar.
    frame_->placeHandles(l);
    startMenuButton_->setGeometry(l.startMenuButton);
    hintLabel_->setGeometry(l.hintLabel);
    titleField_->setGeometry(l.titleField);
    startButton_->setGeometry(l.startButton);
    recordButton_->setGeometry(l.recordButton);
}

QSize MainWindow::availableArea() const
{
    const QScreen *shownOn = screen();
    return shownOn ? shownOn->availableGeometry().size() : QSize();
}

void MainWindow::showUnsavedMark(bool unsaved)
{
    // The window manager's title (task bar, window list) reads as the one drawn in the window.
    const QString shown = unsaved ? QStringLiteral("*") + titleText() : titleText();
    titleBar_->setText(shown);
    setWindowTitle(shown);
}

void MainWindow::placeInsideScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return;
    // An unchanged rectangle means the window already fits, and nothing is moved or laid out
    // again.
    const QRect placed = MainWindowLayout::placedInside(geometry(), shownOn->availableGeometry());
    if (placed == geometry())
        return;
    move(placed.topLeft());
    resize(placed.size());
    // Laid out explicitly, so the controls follow the new size even when the window is hidden and
    // runs no layout from its resize event.
    layoutWindow();
}

QString MainWindow::title() const
{
    return titleField_->text();
}

void MainWindow::setTitle(const QString &title)
{
    titleField_->setText(title);
}

void MainWindow::setTitleHint(const QString &hint)
{
    hintLabel_->setText(hint);
}

QString MainWindow::editorText() const
{
    // The :: reaches the free function from editor_text.h rather than this member, so the raw text
    // keeps its no-break spaces.
    return ::editorText(*editor_);
}

void MainWindow::setEditorText(const QString &text)
{
    // setPlainText replaces the whole document and clears its undo history, unlike the two replace
    // methods below.
    editor_->setPlainText(text);
}

void MainWindow::showBehindQuestion()
{
    // Only a hidden window is shown; a visible one is left where it is in the stacking order.
    if (!isVisible())
        show();
}

void MainWindow::replaceEditorTextUndoably(const QString &text)
{
    replaceWholeTextUndoably(*editor_, text);
    // Unlike replaceEditorTextInPlace, the caret ends after the last character.
    editor_->moveCursor(QTextCursor::End);
}

void MainWindow::replaceEditorTextInPlace(const QString &text)
{
    replaceWholeTextUndoably(*editor_, text);
}

void MainWindow::moveCaretToEnd()
{
    editor_->moveCursor(QTextCursor::End);
}

void MainWindow::focusEditor()
{
    editor_->setFocus();
}

void MainWindow::insertBeforeSelection(const QString &text, bool caretAfter)
{
    const int start = editor_->textCursor().selectionStart();
    // A separate cursor inserts the text, so the selection itself is not replaced and the new text
    // goes just before it.
    QTextCursor insertion(editor_->document());
    insertion.setPosition(start);
    insertion.insertText(text);
    editor_->setFocus();
    if (caretAfter) {
        QTextCursor after = editor_->textCursor();
        // For example, a selection starting at 10 with a 3-character text puts the caret at 13.
        // Without caretAfter, the editor's cursor stays wherever the document shifted it.
        after.setPosition(start + int(text.size()));
        editor_->setTextCursor(after);
    }
}

void MainWindow::setWritingControls(bool writing)
{
    // While writing, the title is locked, the button becomes "立刻保存", the editor is enabled, and
    // the menu follows.
    titleField_->setEnabled(!writing);
    startButton_->setText(writing ? QStringLiteral("立刻保存") : QStringLiteral("开始书写"));
    editor_->setEnabled(writing);
    startMenu_->setWritingControls(writing);
}

bool MainWindow::isSettingsPageShown() const
{
    return settingsPage_->isVisible();
}

void MainWindow::showSettingsPage(std::optional<SettingsTab> tab)
{
    if (tab)
        selectSettingsTab(*tab);
    settingsPage_->show();
    settingsPage_->raise();
}

void MainWindow::hideSettingsPage()
{
    settingsPage_->hide();
}

void MainWindow::selectSettingsTab(SettingsTab tab)
{
    settingsPage_->selectTab(tab);
}

void MainWindow::setPointsTabShown(bool shown)
{
    settingsPage_->setTabShown(SettingsTab::Points, shown);
}

void MainWindow::setStatusBarShown(bool shown)
{
    // Stored for the next layoutWindow; this method lays out nothing itself, and relayout() does
    // that.
    statusBarHidden_ = !shown;
    statusBar_->setVisible(shown);
}

void MainWindow::setOpacity(int alpha)
{
    // alpha runs from 0 to 255; for example, 128 gives about 0.50 and 255 gives full opacity.
    setWindowOpacity(alpha / 255.0);
}

void MainWindow::setAlwaysOnTop(bool onTop)
{
    setStaysOnTop(*this, onTop);
    // The word-count window follows, so it is not left behind a window that stays on top.
    wordCount_->setAlwaysOnTop(onTop);
}

void MainWindow::setWordCountShown(bool shown)
{
    wordCount_->setVisible(shown);
}

void MainWindow::setWordCountMenuChecked(bool checked)
{
    startMenu_->setWordCountChecked(checked);
}

void MainWindow::setLargeFontMenuChecked(bool checked)
{
    startMenu_->setLargeFontChecked(checked);
}

void MainWindow::setEditorFontSize(int points)
{
    QFont font = editor_->font();
    // The same size returns early, so the editor is not given an identical font again.
    if (font.pointSize() == points)
        return;
    font.setPointSize(points);
    editor_->setFont(font);
}

void MainWindow::toggleFullScreen()
{
    fullScreen_->toggle();
}

void MainWindow::setEditorFontFamily(const QString &family)
{
    QFont font = editor_->font();
    // A family no longer installed would fall back to any font: the designed one takes its place.
    const QString shown = family.isEmpty() || !EditorFonts::chineseFamilies().contains(family) ? EditorFonts::designedFamily() : family;
    // The same family returns early, as for the size.
    if (font.family() == shown)
        return;
    font.setFamily(shown);
    editor_->setFont(font);
}

void MainWindow::setEditorLineSpacing(int percent)
{
    editor_->setLineSpacing(percent);
}

void MainWindow::setTextColumn(int chars)
{
    editor_->setTextColumn(chars);
}

void MainWindow::setFirstLineIndent(bool on)
{
    editor_->setFirstLineIndent(on);
}

void MainWindow::showBriefNote(const QString &text)
{
    statusBar_->showMessage(text, WritingPageController::kNoteMs);
}

void MainWindow::showCountStatus(const QString &text)
{
    // Most keystrokes leave the count as it was (a letter counts half): no repaint for those.
    if (statusFields_[0]->text() != text)
        statusFields_[0]->setText(text);
}

void MainWindow::showDetailedCounts(const QString &text)
{
    wordCount_->showCounts(text);
}

TextFigures MainWindow::editorFigures() const
{
    return editorFigures_->totals();
}

void MainWindow::showWritingTime(const QString &text)
{
    statusFields_[1]->setText(text);
}

void MainWindow::showBackupProblem(const QString &text)
{
    // The last field stretches over the rest of the bar, so the note has room; the tooltip
    // holds it whole when the window is narrow.
    statusFields_[3]->setText(text);
    // The tooltip keeps the whole text when the stretching field cuts it.
    statusFields_[3]->setToolTip(text);
}

void MainWindow::showStatusNote(const QString &note)
{
    // The same field as the backup's notes, which stretches over the rest of the bar.
    showBackupProblem(note);
}

void MainWindow::showTip(const QString &tip)
{
    statusFields_[2]->setText(tip);
}

void MainWindow::startTipTimer(int milliseconds)
{
    // QTimer::start with a time also sets the interval, so later runs keep this period rather than
    // kPeriodMs.
    tipTimer_->start(milliseconds);
}

void MainWindow::stopTipTimer()
{
    tipTimer_->stop();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Layout runs on every resize once built; during construction the members are not all made
    // yet.
    if (built_) {
        layoutWindow();
        // Its right and bottom edges moved: the docked word-count window goes with them.
        wordCount_->dockBeside(geometry());
    }
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (built_)
        wordCount_->dockBeside(geometry());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The shut-down runs once, whatever closes the window; the save flow before it may send the
    // writer back to the text instead.
    if (!closing_) {
        // A second request while the save flow asks (its dialogs run their own event loop) waits
        // for the answer to the first.
        if (askingToClose_) {
            event->ignore();
            return;
        }
        askingToClose_ = true;
        // An unset mayClose agrees at once. Otherwise it may open dialogs whose event loop can
        // deliver another close here, which askingToClose_ turns away.
        const bool agreed = !mayClose || mayClose();
        askingToClose_ = false;
        if (!agreed) {
            event->ignore();
            return;
        }
        // closing_ stays true, so later close events are accepted without asking, and closing is
        // emitted once.
        closing_ = true;
        Q_EMIT closing();
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The start menu's full-screen check follows every state change, whatever caused it.
    if (event->type() == QEvent::WindowStateChange && built_)
        startMenu_->setFullScreenChecked(isFullScreen());
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry URLs are accepted; anything else is refused.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    // Non-local URLs are left out. The drop is accepted even when none remain, and then no signal
    // goes out.
    if (!paths.isEmpty())
        Q_EMIT filesDropped(paths);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The cast is only read after the type check below has found a mouse press.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        if (watched == closeLabel_) {
            close();
            return true;
        }
        if (watched == minimiseLabel_) {
            showMinimized();
            return true;
        }
        if (watched == startMenuButton_) {
            startMenu_->popup(QCursor::pos());
            return true;
        }
        // The bar and its filtered fields open the word-count window; false lets the press go on
        // to the field as well.
        if (watched == statusBar_ || (watched->parent() == statusBar_)) {
            wordCount_->show();
            return false;
        }
    }
    // Every other event, and every press that is not a left one, goes on unchanged.
    return QWidget::eventFilter(watched, event);
}
