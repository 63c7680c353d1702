/*
 * Shows the latest count text in a read-only plain-text box that fills a fixed-size tool window,
 * and keeps the window's frame docked beside the main window. showCounts stores the text and
 * applyLatest copies it into the box only while the window is visible; showEvent catches up
 * whatever arrived while it was hidden. dockBeside records the main window's geometry, and
 * moveToDock places the frame through WordCountDock and records the frame margins it saw. event
 * docks the window again whenever the margins differ from those recorded. Focus that reaches the
 * window or its box is handed back to the main window.
 */
#include "statistics/word_count_window.h"

#include "platform/stays_on_top.h"
#include "statistics/word_count_dock.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScreen>

WordCountWindow::WordCountWindow(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("字数统计窗口"));
    setWindowTitle(QStringLiteral("字数统计"));
    setFixedSize(276, 217);
    // Showing the window does not take activation away from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    counts = new QPlainTextEdit(this);
    counts->setObjectName(QStringLiteral("高级字数统计"));
    counts->setGeometry(0, 0, 276, 217);
    counts->setReadOnly(true);
    counts->setPlainText(kInitialText);
    counts->installEventFilter(this);
}

void WordCountWindow::showCounts(const QString &text)
{
    latest_ = text;
    // Marks the text as pending, so a hidden window defers the copy to applyLatest in showEvent.
    latestApplied_ = false;
    if (isVisible())
        applyLatest();
}

void WordCountWindow::applyLatest()
{
    if (latestApplied_)
        return;
    // Skips replacing the box's text when it already shows the same string.
    if (counts->toPlainText() != latest_)
        counts->setPlainText(latest_);
    latestApplied_ = true;
}

void WordCountWindow::showEvent(QShowEvent *event)
{
    applyLatest();
    QWidget::showEvent(event);
}

void WordCountWindow::dockBeside(const QRect &mainGeometry)
{
    dockedTo_ = mainGeometry;
    moveToDock();
}

QMargins WordCountWindow::frameMargins() const
{
    // The margins are the gaps between the outer frame and the client area; they are all zero
    // while the two rectangles coincide.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void WordCountWindow::moveToDock()
{
    // The window's frame, where the system draws one, counts toward its height.
    dockedWithFrame_ = frameMargins();
    const QScreen *shownOn = mainWindow_->screen();
    const QRect area = shownOn ? shownOn->availableGeometry() : QRect();
    // The position is computed for the whole frame's size, so the title bar and borders stay on
    // the screen too.
    move(WordCountDock::framePosition(*dockedTo_, frameGeometry().size(), area));
}

bool WordCountWindow::event(QEvent *event)
{
    // The base handler runs first, so showEvent and the other handlers have already run before the
    // frame is checked.
    const bool handled = QWidget::event(event);
    // Before its first showing the window has no frame yet; the window system adds one (a title
    // bar, borders) when it maps the window, without telling: the first painting comes after it.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
        // Docks again only after dockBeside has set dockedTo_, and only when the margins changed;
        // moveToDock records the new margins, so the Move it triggers does not dock again.
        if (dockedTo_ && isVisible() && frameMargins() != dockedWithFrame_)
            moveToDock();
        break;
    default:
        break;
    }
    return handled;
}

void WordCountWindow::setAlwaysOnTop(bool onTop)
{
    setStaysOnTop(*this, onTop);
}

void WordCountWindow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    mainWindow_->activateWindow();
}

bool WordCountWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == counts && event->type() == QEvent::FocusIn)
        mainWindow_->activateWindow();
    return QWidget::eventFilter(watched, event);
}
