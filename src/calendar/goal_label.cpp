/*
 * A status bar label that shows the progress text and hides itself whenever that text is empty.
 */
#include "calendar/goal_label.h"

GoalLabel::GoalLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("今日目标"));
    setToolTip(QStringLiteral("今天写下的字数 / 每日目标"));
    hide();
}

void GoalLabel::showGoalProgress(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}
