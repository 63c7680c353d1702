#pragma once

#include <QString>

// The status bar's tip field and the timer that turns it.
class TipView {
public:
    virtual ~TipView() = default;
    virtual void showTip(const QString &tip) = 0;
    virtual void startTipTimer(int milliseconds) = 0;
    virtual void stopTipTimer() = 0;
};
