#include "app/borderless_frame.h"

#include "app/main_window_layout.h"
#include "platform/named_widget.h"
#include "platform/pointer_buttons.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

// The window never follows the pointer below this size.
constexpr int kMinimumSide = MainWindowLayout::kMinimumSide;

}  // namespace

BorderlessFrame::BorderlessFrame(QWidget &window, QWidget &titleBar)
    : QObject(&window)
    , window_(window)
    , titleBar_(titleBar)
{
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
        QLabel *label = named(new QLabel(&window), QString::fromUtf8(h.name), h.geometry);
        label->setCursor(h.cursor);
        label->setProperty("frameEdges", h.edges);
        label->installEventFilter(this);
        handles_ << label;
    }
    titleBar.installEventFilter(this);
}

void BorderlessFrame::raiseHandles()
{
    for (QLabel *h : handles_)
        h->raise();
    for (QLabel *h : handles_) {
        const int edges = h->property("frameEdges").toInt();
        if ((edges & (FrameDrag::Left | FrameDrag::Right)) && (edges & (FrameDrag::Top | FrameDrag::Bottom)))
            h->raise();
    }
}

QLabel *BorderlessFrame::handle(const char *name) const
{
    return window_.findChild<QLabel *>(QString::fromUtf8(name));
}

void BorderlessFrame::placeHandles(const MainWindowLayout &l)
{
    handle("上调节器")->setGeometry(l.topHandle);
    handle("左侧调节器")->setGeometry(l.leftHandle);
    handle("左下调节器")->setGeometry(l.bottomLeftHandle);
    handle("下调节器")->setGeometry(l.bottomHandle);
    handle("右下调节器")->setGeometry(l.bottomRightHandle);
    handle("右上调节器")->setGeometry(l.topRightHandle);
    handle("右调节器")->setGeometry(l.rightHandle);
}

bool BorderlessFrame::beginDrag(int edges, QPoint globalPress)
{
    if (window_.isMaximized() || window_.isFullScreen())
        return false;
    bool systemLoop = false;
    // A drag already over on the display (the program was busy while it happened) would leave
    // the window manager's loop waiting for a button that is already up, holding the pointer
    // until the next click: the events still queued move the window by hand instead.
    QWindow *window = window_.windowHandle();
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
    drag_ = FrameDrag{window_.geometry(), globalPress, edges};
    return systemLoop;
}

bool BorderlessFrame::eventFilter(QObject *watched, QEvent *event)
{
    const bool onTitle = watched == &titleBar_;
    if (!onTitle && !handles_.contains(watched))
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            // A press on the title may be the first half of a double click: the window system's
            // move loop would take the pointer and swallow the second, so the move waits until
            // the pointer has really moved. A drag whose release the window system's loop took
            // ends here at the latest.
            drag_.reset();
            if (onTitle)
                titlePress_ = mouse->globalPosition().toPoint();
            else
                beginDrag(watched->property("frameEdges").toInt(), mouse->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (titlePress_ && (mouse->buttons() & Qt::LeftButton)
            && (mouse->globalPosition().toPoint() - *titlePress_).manhattanLength() >= QApplication::startDragDistance()) {
            const QPoint pressedAt = *titlePress_;
            titlePress_.reset();
            // The window system's move starts from here; only later motion is ours to follow.
            if (beginDrag(FrameDrag::None, pressedAt))
                return true;
        }
        if (drag_ && (mouse->buttons() & Qt::LeftButton)) {
            window_.setGeometry(drag_->geometryAt(mouse->globalPosition().toPoint(), kMinimumSide));
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        titlePress_.reset();
        drag_.reset();
        break;
    case QEvent::MouseButtonDblClick:
        if (onTitle && mouse->button() == Qt::LeftButton) {
            titlePress_.reset();
            drag_.reset();
            // Full screen is left by F11 or the menu, which give the window back as it was.
            if (!window_.isFullScreen())
                window_.isMaximized() ? window_.showNormal() : window_.showMaximized();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
