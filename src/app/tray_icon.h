#pragma once

#include <QObject>
#include <QPoint>

class QSystemTrayIcon;

// The program's icon in the notification area, drawn here. A click asks for the window, the
// context click for the start menu at the pointer. Without a tray host there is no icon, and
// nothing to report.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void show();
    // Takes the icon out of the notification area (the shut-down).
    void hide();

Q_SIGNALS:
    void windowWanted();
    void menuWanted(QPoint globalPlace);

private:
    QSystemTrayIcon *icon_ = nullptr;
};
