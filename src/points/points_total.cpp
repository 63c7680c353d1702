/*
 * Holds the run's points total, signals each change and answers choice gates. A refused gate may
 * show a message box through the prompter.
 */
#include "points/points_total.h"

#include "core/prompter.h"

PointsTotal::PointsTotal(Prompter &prompter, QObject *parent)
    : QObject(parent)
    , prompter_(prompter)
{
}

void PointsTotal::setValue(qint32 total)
{
    // An unchanged value emits nothing, so listeners see only real changes.
    if (total == total_)
        return;
    total_ = total;
    Q_EMIT changed(total_);
}

bool PointsTotal::passesGate(std::optional<GatedFeature> feature)
{
    if (!feature)
        return true;
    const GateCheck check = checkGate(*feature, total_);
    if (check.allowed)
        return true;
    // A refusal meant for the owner's window shows nothing here; the caller only gets false.
    if (check.messageBox)
        prompter_.inform(kGateCaption, check.refusal);
    return false;
}

bool PointsTotal::allows(GatedChoice choice, int item)
{
    switch (choice) {
    case GatedChoice::TextColour: return passesGate(textColourGate(item));
    case GatedChoice::TopPicture: return passesGate(topPictureGate(item));
    case GatedChoice::ButtonStyle: return passesGate(buttonStyleGate(item));
    }
    // Reached only for a value outside the GatedChoice enumerators; such a choice is allowed.
    return true;
}
