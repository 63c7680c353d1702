#include "app/main_window.h"

#include "statistics/document_figures.h"

#include "app/editor_text.h"
#include "app/main_window_layout.h"
#include "app/start_menu.h"
#include "audio/record_button.h"
#include "audio/wav_panel.h"
#include "platform/drawn_picture.h"
#include "platform/named_widget.h"
#include "platform/pointer_buttons.h"
#include "platform/stays_on_top.h"
#include "settings/settings_page.h"
#include "settings/status_tips.h"
#include "statistics/document_figures.h"
#include "statistics/word_count_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>

namespace {

// The start menu's picture in the top bar.
QPixmap startMenuPicture()
{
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
    return QStringLiteral("Penmoor%1—你的原创写作助手 v%1.%2 简单·不简单").arg(version.majorVersion()).arg(version.minorVersion());
}

MainWindow::MainWindow(Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("窗口"));
    setWindowTitle(titleText());
    move(50, 50);
    resize(kDesignedWidth, kDesignedHeight);
    setAutoFillBackground(true);
    setAcceptDrops(true);

    buildFrame();
    buildStatusBar();

    wavPanel = new WavPanel(this);

    settingsPage = new SettingsPage(prompter, this);
    settingsPage->move(280, 232);
    settingsPage->hide();
    settingsPage->versionLabel->setText(titleText());
    settingsPage->buildNumberLabel->setText(QStringLiteral("版本工程号：%1").arg(QLatin1String(PENMOOR_VERSION)));

    hotkeyReceiver = named(new QLabel(QStringLiteral("快捷键"), this), QStringLiteral("标签1"), QRect(0, 0, 40, 16));
    hotkeyReceiver->hide();

    startMenu = new StartMenu(this);

    tipTimer = new QTimer(this);
    tipTimer->setObjectName(QStringLiteral("时钟1"));
    tipTimer->setInterval(StatusTips::kPeriodMs);
    writingTimer = new QTimer(this);
    writingTimer->setObjectName(QStringLiteral("时钟2"));
    writingTimer->setInterval(1000);

    // The resize handles lie over the editor and the status bar at the window's edges, and the
    // corners over the edges they meet.
    for (QLabel *handle : resizeHandles)
        handle->raise();
    for (QLabel *handle : resizeHandles) {
        const int edges = handle->property("frameEdges").toInt();
        if ((edges & (FrameDrag::Left | FrameDrag::Right)) && (edges & (FrameDrag::Top | FrameDrag::Bottom)))
            handle->raise();
    }

    wordCount_ = std::make_unique<WordCountWindow>(this);
    built_ = true;
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    topBand = named(new QLabel(this), QStringLiteral("背景"), QRect(0, 0, 1120, 64));
    topBand->setScaledContents(true);
    topBand->hide();

    titleBar = named(new QLabel(titleText(), this), QStringLiteral("标题栏"), QRect(9, 0, 1031, 32));
    minimiseLabel = named(new QLabel(QStringLiteral("_"), this), QStringLiteral("最小化按钮1"), QRect(1070, 3, 16, 24));
    closeLabel = named(new QLabel(QStringLiteral("×"), this), QStringLiteral("关闭按钮"), QRect(1094, 6, 24, 24));
    for (QLabel *l : {minimiseLabel, closeLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        QFont font = l->font();
        font.setPointSize(13);
        l->setFont(font);
        l->installEventFilter(this);
    }
    startMenuButton = named(new QLabel(this), QStringLiteral("开始按钮"), QRect(4, 36, 24, 24));
    startMenuButton->setPixmap(startMenuPicture());
    startMenuButton->setCursor(Qt::PointingHandCursor);
    startMenuButton->installEventFilter(this);

    hintLabel = named(new QLabel(QStringLiteral("标题/题目："), this), QStringLiteral("章节名称提示"), QRect(33, 32, 71, 32));
    titleField = named(new QLineEdit(this), QStringLiteral("章节名称"), QRect(104, 36, 864, 24));
    startButton = named(new QPushButton(QStringLiteral("开始书写"), this), QStringLiteral("开始书写按钮"),
                        QRect(971, 36, 88, 24));
    startButton->setToolTip(QStringLiteral("点击这个按钮可以开始书写和停止书写。"));
    recordButton = new RecordButton(this);

    editor = named(new QPlainTextEdit(this), QStringLiteral("编辑框1"), QRect(10, 64, 990, 743));
    editor->setFrameShape(QFrame::NoFrame);
    // A little air between the window's edge and the text.
    editor->document()->setDocumentMargin(12);
    editorFigures_ = new DocumentFigures(*editor->document(), this);
    QFont editorFont = editor->font();
    editorFont.setPointSize(16);
    editor->setFont(editorFont);
    editor->setEnabled(false);

    using E = FrameDrag::Edge;
    const struct {
        const char *name;
        QRect geometry;
        Qt::CursorShape cursor;
        int edges;
    } handles[] = {
        {"左上调节器", {0, 0, 8, 8}, Qt::SizeFDiagCursor, E::Top | E::Left},
        {"上调节器", {8, -8, 1112, 5}, Qt::SizeVerCursor, E::Top},
        {"右上调节器", {1111, 0, 8, 8}, Qt::SizeBDiagCursor, E::Top | E::Right},
        {"右调节器", {1112, 0, 8, 824}, Qt::SizeHorCursor, E::Right},
        {"右下调节器", {1110, 829, 8, 8}, Qt::SizeFDiagCursor, E::Bottom | E::Right},
        {"下调节器", {16, 832, 1104, 5}, Qt::SizeVerCursor, E::Bottom},
        {"左下调节器", {0, 829, 8, 8}, Qt::SizeBDiagCursor, E::Bottom | E::Left},
        {"左侧调节器", {0, 24, 5, 816}, Qt::SizeHorCursor, E::Left},
    };
    for (const auto &h : handles) {
        QLabel *label = named(new QLabel(this), QString::fromUtf8(h.name), h.geometry);
        label->setCursor(h.cursor);
        label->setProperty("frameEdges", h.edges);
        label->installEventFilter(this);
        resizeHandles << label;
    }
    titleBar->installEventFilter(this);
}

void MainWindow::buildStatusBar()
{
    statusBar = named(new QStatusBar(this), QStringLiteral("状态条1"), QRect(0, 771, 1113, 24));
    statusBar->setSizeGripEnabled(false);
    // A status bar of its own light colour, readable whatever the window's background.
    statusBar->setAutoFillBackground(true);
    QPalette palette = statusBar->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, Qt::black);
    statusBar->setPalette(palette);
    const struct {
        const char *text;
        int width;
    } fields[] = {{"当前字数", 140}, {"你已经连续书写", 160}, {"Penmoor小提示，你的思路也许从这里开始", 50}, {"Penmoor", 0}};
    for (int i = 0; i < 4; ++i) {
        statusFields[i] = new QLabel(QString::fromUtf8(fields[i].text), statusBar);
        statusFields[i]->setObjectName(QStringLiteral("状态条1字段%1").arg(i));
        if (fields[i].width > 0)
            statusFields[i]->setFixedWidth(fields[i].width);
        statusBar->addWidget(statusFields[i], i == 3 ? 1 : 0);
        statusFields[i]->installEventFilter(this);
    }
    // Where the bar is too short for all four, the tip gives way (its width set by the layout is
    // its most) so that the count, the time and the program's name show whole; a longer note in
    // the last field is cut, and its tooltip holds it whole.
    statusFields[2]->setMinimumWidth(1);
    statusFields[3]->setMinimumWidth(statusFields[3]->sizeHint().width());
    statusBar->installEventFilter(this);
}

QLabel *MainWindow::handle(const QString &name) const
{
    return findChild<QLabel *>(name);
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
    const MainWindowLayout l =
        MainWindowLayout::compute(this->size(), statusBarHidden_, WavPanel::kDesignedSize, SettingsPage::kDesignedSize);
    statusBar->setGeometry(l.statusBar);
    editor->setGeometry(l.editor);
    titleBar->setGeometry(l.titleLabel);
    wavPanel->setGeometry(l.wavPanel);
    statusFields[2]->setMaximumWidth(qMax(1, l.tipFieldWidth));
    Q_EMIT laidOut(MainWindowLayout::storedSize(this->size(), availableArea()));
    settingsPage->setGeometry(l.settingsPage);
    topBand->setGeometry(l.topBand);
    closeLabel->setGeometry(l.closeLabel);
    minimiseLabel->setGeometry(l.minimiseLabel);
    handle(QStringLiteral("上调节器"))->setGeometry(l.topHandle);
    handle(QStringLiteral("左侧调节器"))->setGeometry(l.leftHandle);
    handle(QStringLiteral("左下调节器"))->setGeometry(l.bottomLeftHandle);
    handle(QStringLiteral("下调节器"))->setGeometry(l.bottomHandle);
    handle(QStringLiteral("右下调节器"))->setGeometry(l.bottomRightHandle);
    handle(QStringLiteral("右上调节器"))->setGeometry(l.topRightHandle);
    handle(QStringLiteral("右调节器"))->setGeometry(l.rightHandle);
    startMenuButton->setGeometry(l.startMenuButton);
    hintLabel->setGeometry(l.hintLabel);
    titleField->setGeometry(l.titleField);
    startButton->setGeometry(l.startButton);
    recordButton->setGeometry(l.recordButton);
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
    titleBar->setText(shown);
    setWindowTitle(shown);
}

void MainWindow::placeInsideScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return;
    const QRect placed = MainWindowLayout::placedInside(geometry(), shownOn->availableGeometry());
    if (placed == geometry())
        return;
    move(placed.topLeft());
    resize(placed.size());
    layoutWindow();
}

QString MainWindow::title() const
{
    return titleField->text();
}

void MainWindow::setTitle(const QString &title)
{
    titleField->setText(title);
}

void MainWindow::setTitleHint(const QString &hint)
{
    hintLabel->setText(hint);
}

QString MainWindow::editorText() const
{
    return ::editorText(*editor);
}

void MainWindow::setEditorText(const QString &text)
{
    editor->setPlainText(text);
}

void MainWindow::moveCaretToEnd()
{
    editor->moveCursor(QTextCursor::End);
}

void MainWindow::focusEditor()
{
    editor->setFocus();
}

void MainWindow::insertBeforeSelection(const QString &text, bool caretAfter)
{
    const int start = editor->textCursor().selectionStart();
    QTextCursor insertion(editor->document());
    insertion.setPosition(start);
    insertion.insertText(text);
    editor->setFocus();
    if (caretAfter) {
        QTextCursor after = editor->textCursor();
        after.setPosition(start + int(text.size()));
        editor->setTextCursor(after);
    }
}

void MainWindow::setWritingControls(bool writing)
{
    titleField->setEnabled(!writing);
    startButton->setText(writing ? QStringLiteral("立刻保存") : QStringLiteral("开始书写"));
    editor->setEnabled(writing);
    startMenu->newDiary->setEnabled(!writing);
    startMenu->openFile->setEnabled(!writing);
}

bool MainWindow::isSettingsPageShown() const
{
    return settingsPage->isVisible();
}

void MainWindow::showSettingsPage(std::optional<SettingsTab> tab)
{
    if (tab)
        selectSettingsTab(*tab);
    settingsPage->show();
    settingsPage->raise();
}

void MainWindow::hideSettingsPage()
{
    settingsPage->hide();
}

void MainWindow::selectSettingsTab(SettingsTab tab)
{
    settingsPage->tabs->setCurrentIndex(int(tab));
}

void MainWindow::setPointsTabShown(bool shown)
{
    settingsPage->tabs->setTabVisible(int(SettingsTab::Points), shown);
}

void MainWindow::setStatusBarShown(bool shown)
{
    statusBarHidden_ = !shown;
    statusBar->setVisible(shown);
}

void MainWindow::setOpacity(int alpha)
{
    setWindowOpacity(alpha / 255.0);
}

void MainWindow::setAlwaysOnTop(bool onTop)
{
    setStaysOnTop(*this, onTop);
    wordCount_->setAlwaysOnTop(onTop);
}

void MainWindow::setWordCountShown(bool shown)
{
    wordCount_->setVisible(shown);
}

void MainWindow::setWordCountMenuChecked(bool checked)
{
    startMenu->wordCount->setChecked(checked);
}

void MainWindow::setLargeFontMenuChecked(bool checked)
{
    startMenu->largeFont->setChecked(checked);
}

void MainWindow::setEditorFontSize(int points)
{
    QFont font = editor->font();
    font.setPointSize(points);
    editor->setFont(font);
}

void MainWindow::showCountStatus(const QString &text)
{
    // Most keystrokes leave the count as it was (a letter counts half): no repaint for those.
    if (statusFields[0]->text() != text)
        statusFields[0]->setText(text);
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
    statusFields[1]->setText(text);
}

void MainWindow::showBackupProblem(const QString &text)
{
    // The last field stretches over the rest of the bar, so the note has room; the tooltip
    // holds it whole when the window is narrow.
    statusFields[3]->setText(text);
    statusFields[3]->setToolTip(text);
}

void MainWindow::showTip(const QString &tip)
{
    statusFields[2]->setText(tip);
}

void MainWindow::startTipTimer(int milliseconds)
{
    tipTimer->start(milliseconds);
}

void MainWindow::stopTipTimer()
{
    tipTimer->stop();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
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
        const bool agreed = !mayClose || mayClose();
        askingToClose_ = false;
        if (!agreed) {
            event->ignore();
            return;
        }
        closing_ = true;
        Q_EMIT closing();
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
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
    if (!paths.isEmpty())
        Q_EMIT filesDropped(paths);
}

bool MainWindow::beginFrameDrag(int edges, QPoint globalPress)
{
    if (isMaximized())
        return false;
    bool systemLoop = false;
    // A drag already over on the display (the program was busy while it happened) would leave
    // the window manager's loop waiting for a button that is already up, holding the pointer
    // until the next click: the events still queued move the window by hand instead.
    QWindow *window = windowHandle();
    if (window && leftButtonHeldNow()) {
        if (edges == FrameDrag::None)
            systemLoop = window->startSystemMove();
        else
            systemLoop = window->startSystemResize(Qt::Edges(
                (edges & FrameDrag::Left ? Qt::LeftEdge : Qt::Edges()) | (edges & FrameDrag::Top ? Qt::TopEdge : Qt::Edges())
                | (edges & FrameDrag::Right ? Qt::RightEdge : Qt::Edges())
                | (edges & FrameDrag::Bottom ? Qt::BottomEdge : Qt::Edges())));
    }
    // The window system's loop, once it runs, holds the pointer: no motion reaches the window
    // until the button is up. Motion that does reach it with the button held means the loop did
    // not start (no window manager, or one that could not take the pointer from us), whatever
    // the request answered, and the window follows the pointer by hand. The pointer's place at
    // the release, reported once the loop is over, also lands the window exactly where the press
    // point says: the loop starts only past the drag distance and would leave it that far behind.
    drag_ = FrameDrag{geometry(), globalPress, edges};
    return systemLoop;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool frameControl = watched == titleBar || resizeHandles.contains(watched);
    if (frameControl) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                // A press on the title may be the first half of a double click: the window system's
                // move loop would take the pointer and swallow the second, so the move waits until
                // the pointer has really moved. A drag whose release the window system's loop
                // took ends here at the latest.
                drag_.reset();
                if (watched == titleBar)
                    titlePress_ = mouse->globalPosition().toPoint();
                else
                    beginFrameDrag(watched->property("frameEdges").toInt(), mouse->globalPosition().toPoint());
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (titlePress_ && (mouse->buttons() & Qt::LeftButton)
                && (mouse->globalPosition().toPoint() - *titlePress_).manhattanLength() >= QApplication::startDragDistance()) {
                const QPoint pressedAt = *titlePress_;
                titlePress_.reset();
                // The window system's move starts from here; only later motion is ours to follow.
                if (beginFrameDrag(FrameDrag::None, pressedAt))
                    return true;
            }
            if (drag_ && (mouse->buttons() & Qt::LeftButton)) {
                setGeometry(drag_->geometryAt(mouse->globalPosition().toPoint(), 400));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            titlePress_.reset();
            drag_.reset();
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == titleBar && mouse->button() == Qt::LeftButton) {
                titlePress_.reset();
                drag_.reset();
                isMaximized() ? showNormal() : showMaximized();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        if (watched == closeLabel) {
            close();
            return true;
        }
        if (watched == minimiseLabel) {
            showMinimized();
            return true;
        }
        if (watched == startMenuButton) {
            startMenu->popup(QCursor::pos());
            return true;
        }
        if (watched == statusBar || (watched->parent() == statusBar)) {
            wordCount_->show();
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}
