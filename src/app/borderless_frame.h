#pragma once

#include "app/frame_drag.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <optional>

class QLabel;
class QWidget;
struct MainWindowLayout;

// What a frame gives a borderless window: eight resize handles at its edges and corners, moving
// by its title, and a double click on the title that maximises it or brings it back. The window
// system's move and size loops do the work where it runs them; where it refuses, the window
// follows the pointer by hand.
class BorderlessFrame : public QObject {
    Q_OBJECT
public:
    // Makes the handles as children of window; titleBar is the window's title label.
    BorderlessFrame(QWidget &window, QWidget &titleBar);

    // The handles lie over the editor and the status bar at the window's edges, and the corners
    // over the edges they meet: called once every other control is built.
    void raiseHandles();
    // Puts the handles where the layout wants them.
    void placeHandles(const MainWindowLayout &layout);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks the window system to run its move or size loop, and gets ready to follow the pointer
    // by hand should it not run. True when the window system took the request.
    bool beginDrag(int edges, QPoint globalPress);
    QLabel *handle(const char *name) const;

    QWidget &window_;
    QWidget &titleBar_;
    QList<QLabel *> handles_;
    std::optional<FrameDrag> drag_;
    std::optional<QPoint> titlePress_;  // the title pressed, the pointer not yet moved far enough to move
};
