#pragma once

#include <QString>
#include <QWidget>

#include <optional>

// A drawing of writing days that tells, in a tooltip, of the day under the pointer.
class DayTipWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The tip for the point: the day under it, or nothing where no day is drawn.
    virtual std::optional<QString> tipAt(QPoint point) const = 0;

protected:
    bool event(QEvent *event) override;
};
