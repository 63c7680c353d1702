/*
 * Lays out the calendar window: a year row with the previous and next buttons around the heading,
 * the DayGrid, a row of four figure labels, and the 30-day DayBars. The window keeps its own
 * copies of the last figures and colours. showFigures and followColours each replace one copy, and
 * paintAll redraws everything from both, so the order of those two calls does not matter. The year
 * buttons only emit signals and change nothing in this window.
 */
#include "calendar/calendar_window.h"

#include "calendar/calendar_texts.h"
#include "calendar/day_bars.h"
#include "calendar/day_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel *namedLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

// Qt::Window makes it a top-level window of its own, while parentWidget() still returns the main
// window, whose screen it opens on.
CalendarWindow::CalendarWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(CalendarTexts::kWindowTitle);
    setWindowTitle(CalendarTexts::kWindowTitle);
    setAutoFillBackground(true);

    previousYear_ = new QPushButton(QStringLiteral("‹ 上一年"), this);
    previousYear_->setObjectName(QStringLiteral("上一年"));
    yearLabel_ = namedLabel(QStringLiteral("年份"), this);
    // The heading is bold and three points larger than the label's default font.
    QFont heading = yearLabel_->font();
    heading.setPointSize(heading.pointSize() + 3);
    heading.setBold(true);
    yearLabel_->setFont(heading);
    nextYear_ = new QPushButton(QStringLiteral("下一年 ›"), this);
    nextYear_->setObjectName(QStringLiteral("下一年"));
    connect(previousYear_, &QPushButton::clicked, this, &CalendarWindow::previousYearRequested);
    connect(nextYear_, &QPushButton::clicked, this, &CalendarWindow::nextYearRequested);

    grid_ = new DayGrid(this);
    currentStreak_ = namedLabel(QStringLiteral("当前连续"), this);
    longestStreak_ = namedLabel(QStringLiteral("最长连续"), this);
    week_ = namedLabel(QStringLiteral("本周字数"), this);
    month_ = namedLabel(QStringLiteral("本月字数"), this);
    recentHeading_ = namedLabel(QStringLiteral("近30天标题"), this);
    recentHeading_->setText(QStringLiteral("近 30 天"));
    bars_ = new DayBars(this);

    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(previousYear_);
    yearRow->addSpacing(12);
    yearRow->addWidget(yearLabel_);
    yearRow->addSpacing(12);
    yearRow->addWidget(nextYear_);
    yearRow->addStretch();
    auto *figuresRow = new QHBoxLayout;
    // Each figure label is one point larger and followed by 28 pixels of space; the stretch after
    // the loop keeps them to the left.
    for (QLabel *label : {currentStreak_, longestStreak_, week_, month_}) {
        QFont font = label->font();
        font.setPointSize(font.pointSize() + 1);
        label->setFont(font);
        figuresRow->addWidget(label);
        figuresRow->addSpacing(28);
    }
    figuresRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(yearRow);
    layout->addWidget(grid_);
    layout->addLayout(figuresRow);
    layout->addSpacing(6);
    layout->addWidget(recentHeading_);
    layout->addWidget(bars_);
    // Painting once here gives the labels text from the default figures before any showFigures
    // arrives.
    paintAll();
}

void CalendarWindow::followColours(QColor background, QColor text)
{
    colours_ = CalendarColours(background, text);
    paintAll();
}

void CalendarWindow::showFigures(const CalendarFigures &figures)
{
    figures_ = figures;
    paintAll();
}

void CalendarWindow::showCalendar()
{
    // Opened in the middle of the screen the main window is on, whole.
    if (!isVisible()) {
        adjustSize();
        // Uses the main window's screen when there is a parent. Centring on the available geometry
        // leaves out areas such as taskbars.
        const QScreen *onScreen = parentWidget() ? parentWidget()->screen() : screen();
        if (onScreen) {
            QRect frame(QPoint(), size());
            frame.moveCenter(onScreen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void CalendarWindow::paintAll()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours_.background());
    palette.setColor(QPalette::WindowText, colours_.text());
    // Buttons are filled 12% of the way from background to text, so they stand out on light and
    // dark pages alike.
    palette.setColor(QPalette::Button, CalendarColours::mixed(colours_.background(), colours_.text(), 0.12));
    palette.setColor(QPalette::ButtonText, colours_.text());
    setPalette(palette);

    yearLabel_->setText(CalendarTexts::yearText(figures_.year, figures_.yearCharacters));
    currentStreak_->setText(CalendarTexts::currentStreakText(figures_.currentStreak));
    longestStreak_->setText(CalendarTexts::longestStreakText(figures_.longestStreak));
    week_->setText(CalendarTexts::weekText(figures_.weekCharacters));
    month_->setText(CalendarTexts::monthText(figures_.monthCharacters));
    // The grid and the bars get the same colours object, so their levels match the window's
    // palette.
    grid_->showFigures(figures_, colours_);
    bars_->showDays(figures_.recentDays, colours_);
}
