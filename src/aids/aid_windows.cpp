/*
 * Opens each of three aid windows over the owner and keeps at most one of each open at a time.
 * Each open method builds its window only while its QPointer is null, sets it to delete itself on
 * close, wires it to its controller, and then brings it forward. Closing a window deletes it and
 * nulls its QPointer, so the next open call builds a fresh window and the getters return nullptr
 * in between.
 */
#include "aids/aid_windows.h"

#include "aids/help_window.h"
#include "aids/random_names_controller.h"
#include "aids/random_names_window.h"
#include "aids/script_conversion_controller.h"
#include "aids/script_conversion_window.h"
#include "platform/bring_forward.h"

#include <QCheckBox>
#include <QPushButton>

AidWindows::AidWindows(PointsTotal &points, Prompter &prompter, RandomSource &random,
                       ScriptConversionController &conversion, QWidget *owner)
    : QObject(owner)
    , points_(points)
    , prompter_(prompter)
    , random_(random)
    , conversionController_(conversion)
    , owner_(owner)
{
}

RandomNamesWindow *AidWindows::openRandomNames()
{
    if (!randomNames_) {
        auto *window = new RandomNamesWindow(owner_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The controller is a child of the window and is deleted with it, so each new window gets
        // a controller of its own.
        auto *controller = new RandomNamesController(points_, prompter_, random_, *window, window);
        connect(window->anotherPersonButton, &QPushButton::clicked, controller,
                &RandomNamesController::generatePersonName);
        connect(window->copyPersonButton, &QPushButton::clicked, controller, &RandomNamesController::copyPersonName);
        connect(window->anotherPlaceButton, &QPushButton::clicked, controller,
                &RandomNamesController::generatePlaceName);
        connect(window->copyPlaceButton, &QPushButton::clicked, controller, &RandomNamesController::copyPlaceName);
        randomNames_ = window;
        // Runs once per window, after the four buttons are wired, so a new window shows a person
        // name and a place name straight away.
        controller->fillNewWindow();
    }
    bringForward(*randomNames_);
    return randomNames_;
}

ScriptConversionWindow *AidWindows::openScriptConversion()
{
    if (!conversion_) {
        conversion_ = new ScriptConversionWindow(owner_);
        conversion_->setAttribute(Qt::WA_DeleteOnClose);
        // The conversion controller is shared and outlives its windows. It is the context of each
        // connection, so the lambdas stop firing once the window or the controller is gone.
        ScriptConversionController *controller = &conversionController_;
        connect(conversion_, &ScriptConversionWindow::toSimplifiedRequested, controller,
                [controller] { controller->convertEditorText(ScriptDirection::ToSimplified); });
        connect(conversion_, &ScriptConversionWindow::toTraditionalRequested, controller,
                [controller] { controller->convertEditorText(ScriptDirection::ToTraditional); });
        // The window starts with the controller's current phrase choice, set before the
        // phrasesChosen connection is made.
        conversion_->showPhrasesChosen(controller->phrasesChosen());
        connect(conversion_, &ScriptConversionWindow::phrasesChosen, controller,
                &ScriptConversionController::choosePhrases);
    }
    bringForward(*conversion_);
    return conversion_;
}

HelpWindow *AidWindows::openHelp()
{
    if (!help_) {
        help_ = new HelpWindow(owner_);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(*help_);
    return help_;
}

RandomNamesWindow *AidWindows::randomNamesWindow() const
{
    return randomNames_;
}

ScriptConversionWindow *AidWindows::scriptConversionWindow() const
{
    return conversion_;
}

HelpWindow *AidWindows::helpWindow() const
{
    return help_;
}
