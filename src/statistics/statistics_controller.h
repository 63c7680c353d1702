#pragma once

#include "statistics/text_change_handler.h"

#include <QObject>

struct AppContext;
class PointsTotal;
class SettingsModel;
class StatisticsView;
class UrlOpener;
class WritingSession;

// The editor's text-changed handler: gathers what the counting logic needs (the text, the
// session's title, the backup choice, the points total), lets it do its work (counts, word-count
// window text, backup copy, daily marks) and shows the results. Also the recovery button that
// opens the backup folder.
class StatisticsController : public QObject {
    Q_OBJECT
public:
    StatisticsController(AppContext &context, const WritingSession &session, const SettingsModel &choices,
                         const PointsTotal &points, StatisticsView &view);

    void updateStatistics();
    void openBackupFolder();
    TextChangeHandler &handler() { return handler_; }

private:
    const WritingSession &session_;
    const SettingsModel &choices_;
    const PointsTotal &points_;
    StatisticsView &view_;
    UrlOpener &urls_;
    TextChangeHandler handler_;
};
