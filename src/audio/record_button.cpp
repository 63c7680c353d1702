/*
 * Draws the record button's two 24-pixel pictures when needed and swaps them, with a matching
 * tooltip, each time showRecording is called. The constructor calls it with false, so the button
 * starts idle. A left press only emits pressed and changes nothing itself.
 */
#include "audio/record_button.h"

#include "platform/drawn_picture.h"

#include <QMouseEvent>
#include <QPainter>

RecordButton::RecordButton(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("录音按钮"));
    // Fixed place in the parent at x 1063, y 36, sized to the pictures.
    setGeometry(1063, 36, 24, 24);
    setCursor(Qt::PointingHandCursor);
    showRecording(false);
}

QPixmap RecordButton::idlePicture()
{
    return drawnPicture(24, [](QPainter &p) {
        p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1.5));
        p.setBrush(QColor(0xD0, 0x20, 0x20));
        p.drawEllipse(3, 3, 18, 18);
    });
}

QPixmap RecordButton::recordingPicture()
{
    return drawnPicture(24, [](QPainter &p) {
        p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
        p.setBrush(QColor(0xFF, 0xE8, 0xE8));
        p.drawEllipse(2, 2, 20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD0, 0x20, 0x20));
        p.drawRoundedRect(8, 8, 8, 8, 1.5, 1.5);
    });
}

void RecordButton::showRecording(bool recording)
{
    recording_ = recording;
    setPixmap(recording ? recordingPicture() : idlePicture());
    setToolTip(recording ? QStringLiteral("正在录音，再点一下停止并保存") : QStringLiteral("点击开始录音"));
}

void RecordButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons get QLabel's own handling, so only a left press is reported.
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
    else
        QLabel::mousePressEvent(event);
}
