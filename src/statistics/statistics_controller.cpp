#include "statistics/statistics_controller.h"

#include "core/app_context.h"
#include "core/url_opener.h"
#include "documents/writing_session.h"
#include "points/points_total.h"
#include "settings/settings_model.h"
#include "statistics/statistics_view.h"

#include <QUrl>

StatisticsController::StatisticsController(AppContext &context, const WritingSession &session,
                                           const SettingsModel &choices, const PointsTotal &points,
                                           StatisticsView &view)
    : session_(session)
    , choices_(choices)
    , points_(points)
    , view_(view)
    , urls_(context.urls)
    , handler_(context.paths, context.clock)
{
    // Whatever comes after the end of a session (a dropped document brings its text before
    // writing mode begins) is the next session's, whose first backup of a title keeps the text
    // the last one left there.
    connect(&session_, &WritingSession::modeChanged, this, [this](SessionMode mode) {
        if (mode == SessionMode::Idle)
            handler_.backup().beginSession();
    });
}

void StatisticsController::updateStatistics()
{
    TextChange change;
    change.editorText = view_.editorText();
    change.title = session_.title();
    change.pointsTotal = points_.value();
    change.autoBackup = choices_.choices().autoBackup;
    change.farewellText = session_.showingFarewell();
    change.documentOpened = session_.documentOpened();
    const TextChangeOutcome outcome = handler_.handle(change);
    view_.showCountStatus(outcome.statusText);
    QString windowText = outcome.windowText;
    windowText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    view_.showDetailedCounts(windowText);
}

void StatisticsController::openBackupFolder()
{
    BackupCopy &backup = handler_.backup();
    backup.ensureBackupFolder();
    urls_.open(QUrl::fromLocalFile(backup.backupFolderPath()));
}
