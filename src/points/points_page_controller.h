#pragma once

#include "points/points_ledger.h"
#include "points/task_board.h"

#include <QObject>
#include <QUrl>

struct AppContext;
class PointsTotal;
class PointsView;
class UrlOpener;

// The task page on the settings page: loads the total, refreshes the board (paying what is due)
// and shows the points label, the title and the task list.
class PointsPageController : public QObject {
    Q_OBJECT
public:
    static inline const QUrl kTitleHelpPage = QUrl(QStringLiteral("https://penmoor.example.org/titles.html"));

    PointsPageController(AppContext &context, PointsTotal &total, PointsView &view);

    void loadPointsTotal();
    void refreshTaskBoard();
    void openTitleHelp();

private:
    PointsTotal &total_;
    PointsView &view_;
    UrlOpener &urls_;
    PointsLedger ledger_;
    TaskBoard board_;
};
