/*
 * Draws the days it is handed as bars scaled against the day with the most characters. chartArea
 * leaves room for the scale at the left and the dates below. barSlot splits that width evenly
 * among the days. The same slots serve painting and the tooltip lookup, so a tip is found by the
 * slot its bar stands in.
 */
#include "calendar/day_bars.h"

#include "calendar/calendar_texts.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kLabelWidth = 64;
constexpr int kDateHeight = 16;
}  // namespace

DayBars::DayBars(QWidget *parent)
    : DayTipWidget(parent)
{
    setObjectName(QStringLiteral("近30天"));
    setMouseTracking(true);
}

void DayBars::showDays(const std::vector<WritingDay> &days, const CalendarColours &colours)
{
    days_ = days;
    colours_ = colours;
    update();
}

QSize DayBars::sizeHint() const
{
    return QSize(900, 130);
}

QRect DayBars::chartArea() const
{
    // Six pixels of margin above, eight at the right, and the date row plus four pixels below the
    // base line.
    return QRect(kLabelWidth, 6, width() - kLabelWidth - 8, height() - 6 - kDateHeight - 4);
}

QRect DayBars::barSlot(int index) const
{
    if (days_.empty() || index < 0 || index >= int(days_.size()))
        return QRect();
    const QRect area = chartArea();
    // Both edges come from the index rather than from a fixed width, so rounding spreads over the
    // slots and together they span the whole area. For example, 100 pixels over 30 days gives
    // widths of 3, 3, 4 and so on.
    const int left = area.left() + area.width() * index / int(days_.size());
    const int right = area.left() + area.width() * (index + 1) / int(days_.size());
    return QRect(left, area.top(), right - left, area.height());
}

std::optional<QString> DayBars::tipAt(QPoint point) const
{
    for (int i = 0; i < int(days_.size()); ++i) {
        if (barSlot(i).contains(point))
            return CalendarTexts::dayTip(days_[size_t(i)].date, days_[size_t(i)].characters, days_[size_t(i)].minutes);
    }
    return std::nullopt;
}

void DayBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours_.background());
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    const QRect area = chartArea();
    qint64 most = 0;
    for (const WritingDay &day : days_)
        most = std::max(most, day.characters);

    // The scale at the left, the base line under the bars.
    painter.setPen(colours_.text());
    painter.drawText(QRect(0, area.top(), kLabelWidth - 8, 14), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1 字").arg(most));
    painter.drawText(QRect(0, area.bottom() - 14, kLabelWidth - 8, 14), Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("0"));
    painter.setPen(CalendarColours::mixed(colours_.background(), colours_.text(), 0.35));
    painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < int(days_.size()); ++i) {
        const WritingDay &day = days_[size_t(i)];
        const QRect slot = barSlot(i);
        // A fifth of the slot, at least one pixel, is left empty, half on each side of the bar.
        const int gap = std::max(1, slot.width() / 5);
        if (day.characters > 0 && most > 0) {
            // The best day fills the area less one pixel, and any day with writing is at least 2
            // pixels tall. For example, an area 100 pixels high, a best day of 3000 and a day of
            // 600 give 99 × 600 / 3000 = 19 pixels.
            const int height = std::max(2, int(qint64(area.height() - 1) * day.characters / most));
            painter.setBrush(colours_.bar());
            painter.drawRect(QRect(slot.left() + gap / 2, area.bottom() - height, slot.width() - gap, height));
        }
    }
    // A date under the last bar (today) and under every seventh before it.
    painter.setPen(colours_.text());
    // With no days, last is -1 and no date is drawn.
    const int last = int(days_.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // Counting back from the last day: with 30 days, indexes 29, 22, 15, 8 and 1 get a date.
        if ((last - i) % 7 != 0)
            continue;
        const QRect slot = barSlot(i);
        const QDate date = days_[size_t(i)].date;
        painter.drawText(QRect(slot.center().x() - 30, area.bottom() + 4, 60, kDateHeight), Qt::AlignCenter,
                         QStringLiteral("%1/%2").arg(date.month()).arg(date.day()));
    }
}
