/*
 * Answers Qt's tooltip event by asking the subclass's tipAt for the point under the pointer, then
 * shows that tip or hides any open one.
 */
#include "calendar/day_tip_widget.h"

#include <QHelpEvent>
#include <QToolTip>

bool DayTipWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const std::optional<QString> tip = tipAt(help->pos()))
            QToolTip::showText(help->globalPos(), *tip, this);
        else
            QToolTip::hideText();
        // Returning true marks the event handled, so QWidget's own tooltip handling does not run.
        return true;
    }
    return QWidget::event(event);
}
