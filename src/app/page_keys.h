#pragma once

#include <QObject>

class QWidget;

// The window-wide keys of the writing page, heard wherever the focus is in the window: F11 for
// full screen, Ctrl+= (or Ctrl++), Ctrl+- and Ctrl+0 for the editor's zoom.
class PageKeys : public QObject {
    Q_OBJECT
public:
    explicit PageKeys(QWidget &window);

Q_SIGNALS:
    void fullScreenToggled();
    void zoomInRequested();
    void zoomOutRequested();
    void zoomResetRequested();
};
