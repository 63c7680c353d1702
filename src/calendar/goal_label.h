#pragma once

#include "calendar/daily_goal_view.h"

#include <QLabel>

// The status bar's field for the day's progress toward the goal; hidden while there is no goal.
class GoalLabel : public QLabel, public DailyGoalView {
    Q_OBJECT
public:
    explicit GoalLabel(QWidget *parent = nullptr);

    void showGoalProgress(const QString &text) override;
};
