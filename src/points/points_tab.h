#pragma once

#include "points/points_view.h"

#include <QWidget>

class QLabel;
class QListWidget;

// The tab "积分任务" of the settings page: the points, the title, the task list, and the buttons
// that refresh the board and explain the titles. It shows what the points page controller hands
// it and reports the two buttons.
class PointsTab : public QWidget, public PointsView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("积分任务");

    explicit PointsTab(QWidget *parent = nullptr);

    // PointsView
    void showPointsLabel(const QString &text) override;
    void showTaskRows(const QStringList &rows) override;
    void showTitle(const QString &title, std::optional<quint32> colour) override;

Q_SIGNALS:
    void refreshRequested();     // 刷新任务按钮
    void titleHelpRequested();   // 称号说明按钮

private:
    QLabel *pointsLabel_;     // 积分显示
    QLabel *titleLabel_;      // 称号显示
    QListWidget *taskList_;   // 超级列表框1
};
