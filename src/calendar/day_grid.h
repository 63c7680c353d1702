#pragma once

#include "calendar/calendar_colours.h"
#include "calendar/calendar_figures.h"

#include "calendar/day_tip_widget.h"

#include <optional>

// A year as a grid of days: a column a week, Monday at the top, the months named above their
// first week; each day's square is as deep as what was written, today framed. Pointing at a day
// shows its date, characters and minutes.
class DayGrid : public DayTipWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 13;
    static constexpr int kPitch = 16;
    static constexpr int kLeft = 30;
    static constexpr int kTop = 20;

    explicit DayGrid(QWidget *parent = nullptr);

    void showFigures(const CalendarFigures &figures, const CalendarColours &colours);

    // Where a day's square is drawn; empty for a day the year shown lacks.
    QRect cellRect(QDate date) const;
    // The tip for the point: the day under it, or nothing between the squares.
    std::optional<QString> tipAt(QPoint point) const override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect rectOf(const CalendarCell &cell) const;

    CalendarFigures figures_;
    CalendarColours colours_{Qt::black, Qt::white};
};
