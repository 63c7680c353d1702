#include "points/points_page_controller.h"

#include "core/app_context.h"
#include "core/url_opener.h"
#include "points/points_total.h"
#include "points/points_view.h"

PointsPageController::PointsPageController(AppContext &context, PointsTotal &total, PointsView &view)
    : total_(total)
    , view_(view)
    , urls_(context.urls)
    , ledger_(context.paths)
    , board_(context.paths, context.clock)
{
}

void PointsPageController::loadPointsTotal()
{
    // A total an earlier version kept where it was started from moves in with the settings.
    ledger_.takeOverOldTotal();
    total_.setValue(ledger_.loadPointsTotal());
    view_.showPointsLabel(PointsLedger::pointsLabelText(total_.value()));
    // The title the loaded total has earned shows from the start, not only after a refresh.
    if (const std::optional<EarnedTitle> title = TaskBoard::titleFor(total_.value()))
        view_.showTitle(title->text, title->colour);
}

void PointsPageController::refreshTaskBoard()
{
    qint32 total = total_.value();
    const TaskBoardView board = board_.refreshTaskBoard(total);
    total_.setValue(total);
    view_.showTaskRows(board.rows);
    if (!board.pointsLabels.isEmpty())
        view_.showPointsLabel(board.pointsLabels.last());
    if (board.title)
        view_.showTitle(*board.title, board.titleColour);
}

void PointsPageController::openTitleHelp()
{
    urls_.open(kTitleHelpPage);
}
