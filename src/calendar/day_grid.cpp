/*
 * Paints a CalendarFigures year as rounded squares, placed by each cell's column and row at a
 * fixed kPitch. Month names stand over the columns monthColumns gives, and weekday names at the
 * left. Today gets a frame, and a legend of the levels sits below. rectOf is the one mapping from
 * a cell to pixels, and painting, cellRect and tipAt all go through it.
 */
#include "calendar/day_grid.h"

#include "calendar/calendar_texts.h"

#include <QPainter>

namespace {
constexpr int kLegendHeight = 22;
}

DayGrid::DayGrid(QWidget *parent)
    : DayTipWidget(parent)
{
    setObjectName(QStringLiteral("日历格子"));
    setMouseTracking(true);
}

void DayGrid::showFigures(const CalendarFigures &figures, const CalendarColours &colours)
{
    figures_ = figures;
    colours_ = colours;
    updateGeometry();
    update();
}

QSize DayGrid::sizeHint() const
{
    // Room for 54 week columns: 30 + 54 × 16 + 4 = 898 pixels wide, and 20 + 7 × 16 + 22 + 4 = 158
    // pixels high.
    return QSize(kLeft + 54 * kPitch + 4, kTop + 7 * kPitch + kLegendHeight + 4);
}

QRect DayGrid::rectOf(const CalendarCell &cell) const
{
    return QRect(kLeft + cell.column * kPitch, kTop + cell.row * kPitch, kCell, kCell);
}

QRect DayGrid::cellRect(QDate date) const
{
    for (const CalendarCell &cell : figures_.cells) {
        if (cell.date == date)
            return rectOf(cell);
    }
    return QRect();
}

std::optional<QString> DayGrid::tipAt(QPoint point) const
{
    // Integer division truncates toward zero, so a point a few pixels left of kLeft or above kTop
    // would land in column or row 0. Such points are turned away next.
    const int column = (point.x() - kLeft) / kPitch;
    const int row = (point.y() - kTop) / kPitch;
    if (point.x() < kLeft || point.y() < kTop || row > 6)
        return std::nullopt;
    for (const CalendarCell &cell : figures_.cells) {
        // Widened by one pixel up and left and two down and right, the box is 16 pixels, one
        // kPitch. It must also agree with the column and row found above, so only the last pixel
        // of each 16-pixel step shows no tip.
        if (cell.column == column && cell.row == row && rectOf(cell).adjusted(-1, -1, 2, 2).contains(point))
            return CalendarTexts::dayTip(cell.date, cell.characters, cell.minutes);
    }
    return std::nullopt;
}

void DayGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), colours_.background());
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(colours_.text());

    // The months over their first week, the weekdays at the left (every other one, as space allows).
    for (size_t month = 0; month < figures_.monthColumns.size(); ++month) {
        const int x = kLeft + figures_.monthColumns[month] * kPitch;
        painter.drawText(QRect(x, 0, 3 * kPitch, kTop - 4), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("%1月").arg(month + 1));
    }
    // Rows run Monday to Sunday, and the empty strings leave Tuesday, Thursday and Saturday
    // unlabelled.
    static const char16_t *const weekdays[] = {u"一", u"", u"三", u"", u"五", u"", u"日"};
    for (int row = 0; row < 7; ++row) {
        painter.drawText(QRect(0, kTop + row * kPitch, kLeft - 6, kCell), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromUtf16(weekdays[row]));
    }

    painter.setPen(Qt::NoPen);
    // Every square is filled before any frame is drawn, so today's frame, which reaches past its
    // square, is not painted over by a later neighbour.
    for (const CalendarCell &cell : figures_.cells) {
        painter.setBrush(colours_.level(cell.level));
        painter.drawRoundedRect(rectOf(cell), 2, 2);
    }
    for (const CalendarCell &cell : figures_.cells) {
        if (!cell.today)
            continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours_.mark(), 2));
        painter.drawRoundedRect(rectOf(cell).adjusted(-1, -1, 1, 1), 2, 2);
    }

    // Less to more, at the bottom right.
    const int legendTop = kTop + 7 * kPitch + 6;
    // Placed so that after the kLevels squares and the gap, 多 ends two pixels inside the grid's
    // right edge, kLeft + columns × kPitch, with 少 just left of the first square.
    int x = kLeft + figures_.columns * kPitch - CalendarFigures::kLevels * kPitch - 24;
    painter.setPen(colours_.text());
    painter.drawText(QRect(x - 24, legendTop, 20, kCell), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("少"));
    painter.setPen(Qt::NoPen);
    for (int level = 0; level < CalendarFigures::kLevels; ++level) {
        painter.setBrush(colours_.level(level));
        painter.drawRoundedRect(QRect(x, legendTop, kCell, kCell), 2, 2);
        x += kPitch;
    }
    painter.setPen(colours_.text());
    painter.drawText(QRect(x + 2, legendTop, 20, kCell), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("多"));
}
