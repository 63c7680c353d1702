/*
 * Connects the window "随机取名" to the name generator. Each generate call asks the points total for
 * its gate, makes a short-lived NameGenerator over the shared RandomSource, and shows the decoded
 * name in the view. Each copy call sends the box's current text to the clipboard and confirms with
 * a prompt.
 */
#include "aids/random_names_controller.h"

#include "aids/name_generator.h"
#include "aids/random_names_view.h"
#include "core/gbk_codec.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "points/points_total.h"

RandomNamesController::RandomNamesController(PointsTotal &points, Prompter &prompter, RandomSource &random,
                                             RandomNamesView &view, QObject *parent)
    : QObject(parent)
    , points_(points)
    , prompter_(prompter)
    , random_(random)
    , view_(view)
{
}

void RandomNamesController::generatePersonName()
{
    // A refused gate returns before anything is shown, so the box keeps its previous name.
    if (!points_.passesGate(GatedFeature::RandomPersonName))
        return;
    view_.showPersonName(GbkCodec::decode(NameGenerator(random_).personName()));
}

void RandomNamesController::generatePlaceName()
{
    if (!points_.passesGate(GatedFeature::RandomPlaceName))
        return;
    // The chosen suffix is encoded to code page 936 so that it can be joined to the generated
    // bytes.
    const QByteArray suffix = GbkCodec::encode(view_.chosenSuffix());
    view_.showPlaceName(GbkCodec::decode(NameGenerator(random_).placeName(suffix)));
}

void RandomNamesController::fillNewWindow()
{
    generatePersonName();
    // The two gates are asked separately: a refused person name does not skip the place name.
    generatePlaceName();
}

void RandomNamesController::copyPersonName()
{
    copy(view_.personName());
}

void RandomNamesController::copyPlaceName()
{
    copy(view_.placeName());
}

void RandomNamesController::copy(const QString &text)
{
    // Copies whatever the box holds, even its initial text, and always reports success.
    view_.copyToClipboard(text);
    prompter_.inform(kProgramCaption, kCopied);
}
