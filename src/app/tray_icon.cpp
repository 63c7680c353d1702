/*
 * show builds the tray icon once, from a drawn 32-pixel picture, and turns its activations into
 * the two signals. hide deletes it, and the destructor calls hide, so the icon leaves with this
 * object.
 */
#include "app/tray_icon.h"

#include "platform/drawn_picture.h"

#include <QCursor>
#include <QPainter>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
{
}

TrayIcon::~TrayIcon()
{
    hide();
}

void TrayIcon::show()
{
    // Does nothing while an icon exists, or when the tray host reports no system tray.
    if (icon_ || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    const QPixmap picture = drawnPicture(32, [](QPainter &painter) {
        painter.setBrush(QColor(0x00, 0x60, 0xC0));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(1, 1, 30, 30, 6, 6);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("P"));
    });
    icon_ = new QSystemTrayIcon(QIcon(picture), this);
    icon_->setToolTip(QStringLiteral("Penmoor—你的原创写作助手"));
    // Other activation reasons, such as a double click, emit nothing.
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT windowWanted();
        else if (reason == QSystemTrayIcon::Context)
            Q_EMIT menuWanted(QCursor::pos());
    });
    icon_->show();
}

void TrayIcon::hide()
{
    if (!icon_)
        return;
    icon_->hide();
    // Deleted here rather than left to the parent, so a later show builds a fresh icon.
    delete icon_;
    icon_ = nullptr;
}
