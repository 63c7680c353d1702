/*
 * Feeds one text change through the counting logic: collects the editor's figures, the points
 * total and whether the document was opened, hands them to the handler, shows its two texts, and
 * only then emits textChanged.
 */
#include "statistics/statistics_controller.h"

#include "core/app_context.h"
#include "documents/writing_session.h"
#include "points/points_total.h"
#include "statistics/statistics_view.h"

StatisticsController::StatisticsController(AppContext &context, const WritingSession &session,
                                           const PointsTotal &points, StatisticsView &view)
    : session_(session)
    , points_(points)
    , view_(view)
    , handler_(context.paths, context.clock)
{
}

void StatisticsController::updateStatistics()
{
    TextChange change;
    change.figures = view_.editorFigures();
    change.pointsTotal = points_.value();
    change.documentOpened = session_.documentOpened();
    const TextChangeOutcome outcome = handler_.handle(change);
    view_.showCountStatus(outcome.statusText);
    QString windowText = outcome.windowText;
    // The handler's window text breaks lines with CR LF; the view is given LF.
    windowText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    view_.showDetailedCounts(windowText);
    Q_EMIT textChanged();
}
