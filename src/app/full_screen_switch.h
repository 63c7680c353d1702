#pragma once

#include <QRect>

class QWidget;

// Full screen for writing: the window covers its screen, its top band and status bar still shown
// (the save button, the title and the counts stay one click away, and nothing slides over the
// text when the pointer strays to an edge). Leaving gives back the window as it was: maximised
// again, or exactly its old place and size.
class FullScreenSwitch {
public:
    explicit FullScreenSwitch(QWidget &window);

    void toggle();
    bool isOn() const;

private:
    QWidget &window_;
    QRect normalGeometry_;
    bool wasMaximised_ = false;
};
