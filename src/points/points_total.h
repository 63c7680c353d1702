#pragma once

#include "points/feature_gate.h"
#include "settings/choice_gate.h"

#include <QObject>

#include <optional>

class Prompter;

// The one owner of the run's points total: loaded at start-up, raised by the task board, and
// asked by every gate. A refused gate shows its message box here.
class PointsTotal : public QObject, public ChoiceGate {
    Q_OBJECT
public:
    explicit PointsTotal(Prompter &prompter, QObject *parent = nullptr);

    qint32 value() const { return total_; }
    void setValue(qint32 total);

    // Runs the gate of a feature: shows its refusal and says false when the total is too low.
    bool passesGate(std::optional<GatedFeature> feature);
    bool allows(GatedChoice choice, int item) override;

Q_SIGNALS:
    void changed(qint32 total);

private:
    Prompter &prompter_;
    qint32 total_ = 0;
};
