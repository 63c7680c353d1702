#pragma once

#include "calendar/calendar_colours.h"
#include "calendar/writing_days.h"

#include "calendar/day_tip_widget.h"

#include <optional>
#include <vector>

// The last days as bars, oldest at the left, each as tall as what was written that day against
// the best of them; pointing at a bar shows its day.
class DayBars : public DayTipWidget {
    Q_OBJECT
public:
    explicit DayBars(QWidget *parent = nullptr);

    void showDays(const std::vector<WritingDay> &days, const CalendarColours &colours);

    QRect barSlot(int index) const;
    std::optional<QString> tipAt(QPoint point) const override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect chartArea() const;

    std::vector<WritingDay> days_;
    CalendarColours colours_{Qt::black, Qt::white};
};
