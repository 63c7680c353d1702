#pragma once

#include <QObject>

class Prompter;
class SettingsModel;
class TipPicker;
class TipView;

// The status bar's rotating tip: each tick of the tip timer, and each confirm of the settings,
// puts the picker's tip of the chosen kind into the tip field. The diary owns the field while it
// runs by stopping the timer, so this class acts only when called.
class StatusTips : public QObject {
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 7500;

    StatusTips(const SettingsModel &choices, TipView &view, Prompter &prompter, TipPicker &picker,
               QObject *parent = nullptr);

public Q_SLOTS:
    void showNextTip();

private:
    const SettingsModel &choices_;
    TipView &view_;
    Prompter &prompter_;
    TipPicker &picker_;
};
