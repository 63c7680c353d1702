/*
 * Applies the confirmed writing-page look to the editor and runs the zoom. Every zoom action works
 * out a new percent from the model's current one. showZoom then stores that percent in the model
 * and in setting.ini, works out the editor's points from the last confirmed size and shows a brief
 * note. showConfirmedLook has to run on each confirm so that later zooms scale the confirmed size.
 */
#include "settings/writing_page_controller.h"

#include "settings/settings.h"
#include "settings/settings_model.h"
#include "settings/settings_view.h"
#include "settings/writing_page_values.h"
#include "settings/writing_page_view.h"

WritingPageController::WritingPageController(Settings &settings, SettingsModel &model, SettingsView &sizeView,
                                             WritingPageView &view)
    : settings_(settings)
    , model_(model)
    , sizeView_(sizeView)
    , view_(view)
{
}

void WritingPageController::restoreZoom()
{
    model_.setZoomPercent(SettingsModel::loadZoomFrom(settings_));
}

void WritingPageController::showConfirmedLook(const SettingsChoices &choices)
{
    confirmedFontSize_ = choices.fontSize;
    view_.setEditorFontFamily(choices.fontFamily);
    view_.setEditorLineSpacing(choices.lineSpacing);
    view_.setTextColumn(choices.columnChars);
    view_.setFirstLineIndent(choices.firstLineIndent);
}

void WritingPageController::zoomIn()
{
    showZoom(WritingPageValues::zoomedIn(model_.zoomPercent()));
}

void WritingPageController::zoomOut()
{
    showZoom(WritingPageValues::zoomedOut(model_.zoomPercent()));
}

void WritingPageController::resetZoom()
{
    showZoom(WritingPageValues::kDesignedZoom);
}

void WritingPageController::zoomBy(int notches)
{
    int percent = model_.zoomPercent();
    // Each notch moves one step; e.g. two notches up from 100 give 110, then 120, and a notch down
    // from 50 stays at 50.
    for (; notches > 0; --notches)
        percent = WritingPageValues::zoomedIn(percent);
    for (; notches < 0; ++notches)
        percent = WritingPageValues::zoomedOut(percent);
    showZoom(percent);
}

QString WritingPageController::zoomNote(int points, int percent)
{
    return QStringLiteral("文字大小：%1 磅（%2%）").arg(points).arg(percent);
}

void WritingPageController::showZoom(int percent)
{
    model_.setZoomPercent(percent);
    SettingsModel::storeZoomTo(settings_, percent);
    // E.g. a confirmed 16 points in large-font mode at 120% gives 16·25/16·1.2 = 30 points.
    const int points = WritingPageValues::editorPoints(confirmedFontSize_, model_.choices().largeFont, percent);
    sizeView_.setEditorFontSize(points);
    view_.showBriefNote(zoomNote(points, percent));
}
