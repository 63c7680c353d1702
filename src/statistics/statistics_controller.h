#pragma once

#include "statistics/text_change_handler.h"

#include <QObject>

struct AppContext;
class PointsTotal;
class StatisticsView;
class WritingSession;

// The editor's text-changed handler: gathers what the counting logic needs (the figures, the
// points total, whether the text was opened), lets it do its work (status and word-count window
// texts, daily marks), shows the results and says that the text changed.
class StatisticsController : public QObject {
    Q_OBJECT
public:
    StatisticsController(AppContext &context, const WritingSession &session, const PointsTotal &points,
                         StatisticsView &view);

    void updateStatistics();

Q_SIGNALS:
    // The editor's text changed; its figures are shown.
    void textChanged();

private:
    const WritingSession &session_;
    const PointsTotal &points_;
    StatisticsView &view_;
    TextChangeHandler handler_;
};
