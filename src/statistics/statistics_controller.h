#pragma once

#include "documents/paced_backup.h"
#include "statistics/text_change_handler.h"

#include <QObject>

struct AppContext;
class Clock;
class PointsTotal;
class Prompter;
class SettingsModel;
class StatisticsView;
class UrlOpener;
class WritingSession;

// The editor's text-changed handler: gathers what the counting logic needs (the figures, the
// backup choice, the points total), lets it do its work (status and word-count window texts,
// daily marks), notes the change for the paced backup under the session's title, and shows the
// results. Also the recovery button that opens the backup folder, and the writer's word when the
// backup fails.
//
// The backup due is written before the session's title or mode changes and before the end of
// writing puts in its farewell line, while the editor still holds the text it is due for.
class StatisticsController : public QObject {
    Q_OBJECT
public:
    StatisticsController(AppContext &context, const WritingSession &session, const SettingsModel &choices,
                         const PointsTotal &points, StatisticsView &view);

    void updateStatistics();
    // Writes the backup due now and waits until it is on disk (a save, shut-down).
    BackupResult flushBackup();
    // Hands the backup due to the background writer now, without waiting.
    void writeBackupNow();
    BackupCopy &backup() { return backup_.copy(); }
    void openBackupFolder();
    // Tells the writer, once a session, that the backup could not be written.
    void showBackupProblem();

    static QString backupProblemStatus(const BackupResult &problem);
    static QString backupProblemMessage(const QString &folder, const BackupResult &problem);

private:
    const WritingSession &session_;
    const SettingsModel &choices_;
    const PointsTotal &points_;
    StatisticsView &view_;
    UrlOpener &urls_;
    Prompter &prompter_;
    const Clock &clock_;
    TextChangeHandler handler_;
    PacedBackup backup_;
};
