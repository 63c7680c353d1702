#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The task page: the points label, the title label and the task list.
class PointsView {
public:
    virtual ~PointsView() = default;
    virtual void showPointsLabel(const QString &text) = 0;
    virtual void showTaskRows(const QStringList &rows) = 0;
    // colour 0x00BBGGRR; none keeps the label's colour.
    virtual void showTitle(const QString &title, std::optional<quint32> colour) = 0;
};
