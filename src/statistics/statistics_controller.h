#pragma once

#include "statistics/text_change_handler.h"

#include <QObject>

struct AppContext;
class PointsTotal;
class Prompter;
class SettingsModel;
class StatisticsView;
class UrlOpener;
class WritingSession;

// The editor's text-changed handler: gathers what the counting logic needs (the text, the
// session's title, the backup choice, the points total), lets it do its work (counts, word-count
// window text, backup copy, daily marks) and shows the results. Also the recovery button that
// opens the backup folder, and the writer's word when the backup fails.
class StatisticsController : public QObject {
    Q_OBJECT
public:
    StatisticsController(AppContext &context, const WritingSession &session, const SettingsModel &choices,
                         const PointsTotal &points, StatisticsView &view);

    void updateStatistics();
    void openBackupFolder();
    // Tells the writer, once a session, that the backup could not be written.
    void showBackupProblem();
    TextChangeHandler &handler() { return handler_; }

    static QString backupProblemStatus(const BackupResult &problem);
    static QString backupProblemMessage(const QString &folder, const BackupResult &problem);

private:
    const WritingSession &session_;
    const SettingsModel &choices_;
    const PointsTotal &points_;
    StatisticsView &view_;
    UrlOpener &urls_;
    Prompter &prompter_;
    TextChangeHandler handler_;
};
