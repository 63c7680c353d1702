/*
 * Builds the settings page's points tab with fixed geometry and fills it with what PointsView
 * calls hand it. The refresh and title-help buttons are forwarded as signals.
 */
#include "points/points_tab.h"

#include "platform/colour_value.h"
#include "platform/named_widget.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The title label starts with a placeholder text until showTitle replaces it.
PointsTab::PointsTab(QWidget *parent)
    : QWidget(parent)
{
    pointsLabel_ = named(new QLabel(QStringLiteral("积分"), this), QStringLiteral("积分显示"), QRect(12, 8, 200, 24));
    titleLabel_ = named(new QLabel(QStringLiteral("称号：至尊等级 写作帝王 Lv.MAX"), this), QStringLiteral("称号显示"),
                        QRect(220, 8, 280, 24));
    auto *titleHelp = named(new QPushButton(QStringLiteral("说明"), this), QStringLiteral("称号说明按钮"), QRect(508, 6, 60, 26));
    auto *group = new QGroupBox(QStringLiteral("任务列表"), this);
    group->setGeometry(8, 36, 564, 232);
    taskList_ = named(new QListWidget(group), QStringLiteral("超级列表框1"), QRect(6, 20, 552, 206));
    auto *refresh = named(new QPushButton(QStringLiteral("刷新任务"), this), QStringLiteral("刷新任务按钮"), QRect(12, 274, 100, 28));
    named(new QLabel(QStringLiteral("星期日五倍积分（新手任务除外）"), this), QStringLiteral("加密器标签1"), QRect(124, 277, 300, 22));

    // Clicks are forwarded directly as signals; the tab itself never refreshes or opens anything.
    connect(refresh, &QPushButton::clicked, this, &PointsTab::refreshRequested);
    connect(titleHelp, &QPushButton::clicked, this, &PointsTab::titleHelpRequested);
}

void PointsTab::showPointsLabel(const QString &text)
{
    pointsLabel_->setText(text);
}

void PointsTab::showTaskRows(const QStringList &rows)
{
    // Clears first, so each call replaces the rows instead of appending to them.
    taskList_->clear();
    taskList_->addItems(rows);
}

void PointsTab::showTitle(const QString &title, std::optional<quint32> colour)
{
    // With no colour, the label keeps the style sheet set by an earlier call, so only the text
    // changes.
    titleLabel_->setText(title);
    // The page's style sheet colours every label in the text colour; the label's own sheet is
    // the one rule that wins over it.
    if (colour)
        titleLabel_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colourFromValue(*colour).name()));
}
