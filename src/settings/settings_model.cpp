/*
 * Holds the settings page's choices and the editor's zoom, and converts both to and from the
 * settings store. setChoices and setZoomPercent change the held value and emit a signal only when
 * it really differs, so listeners see no echo of unchanged values. loadFrom overlays the stored
 * values on a base set of choices, checking and clamping each one, and storeTo writes the choices
 * back, leaving the status bar and transparency to their own handlers.
 */
#include "settings/settings_model.h"

#include "settings/setting_keys.h"
#include "settings/settings.h"

namespace {

int itemOrNone(int item, int count)
{
    // Example: with count 4, items 0 to 3 pass, while 4 or -1 become -1.
    return item >= 0 && item < count ? item : -1;
}

}  // namespace

void SettingsModel::setChoices(const SettingsChoices &choices)
{
    // Without this check, a page answering changed with the same choices would start an endless
    // exchange.
    if (choices == choices_)
        return;
    choices_ = choices;
    Q_EMIT changed(choices_);
}

SettingsChoices SettingsModel::loadFrom(const Settings &settings, SettingsChoices c)
{
    using S = SettingsChoices;
    // What the first run stores: a flag missing from the file, or holding neither "真" nor "假",
    // keeps it.
    const SettingsChoices firstRun;
    // Only the low 24 bits of the colour are kept: a stored 0xFF102030 becomes 0x102030.
    c.backgroundColour = quint32(settings.readNumber(SettingSection::text, SettingKey::backgroundColour)) & 0xFFFFFF;
    // The status bar is hidden only when the text equals the hidden value; a missing or other
    // value shows it.
    c.hideStatusBar = settings.readText(SettingSection::software, SettingKey::statusBar) == SettingValue::hidden;
    c.transparent = settings.readFlag(SettingSection::software, SettingKey::transparency, firstRun.transparent);
    c.autoBackup = settings.readFlag(SettingSection::software, SettingKey::autoBackup, firstRun.autoBackup);
    c.alwaysOnTop = settings.readFlag(SettingSection::software, SettingKey::alwaysOnTop, firstRun.alwaysOnTop);
    c.pointsSystem = settings.readFlag(SettingSection::software, SettingKey::pointsSystem, firstRun.pointsSystem);
    c.showStatistics = settings.readFlag(SettingSection::software, SettingKey::showStatistics, firstRun.showStatistics);
    c.tipKind = itemOrNone(settings.readNumber(SettingSection::software, SettingKey::tipKind), S::kTipKinds);
    c.buttonStyle = itemOrNone(settings.readNumber(SettingSection::software, SettingKey::buttonStyle), S::kButtonStyles);
    c.topPicture = itemOrNone(settings.readNumber(SettingSection::software, SettingKey::topPicture), S::kTopPictures);
    c.textColour = itemOrNone(settings.readNumber(SettingSection::text, SettingKey::textColour), S::kTextColours);
    // largeFont is never read here, so it keeps the value from the base choices.
    c.newDocumentsUtf8 = storedNewDocumentsUtf8(settings);
    c.fontFamily = settings.readText(SettingSection::text, SettingKey::fontFamily);
    c.fontSize = WritingPageValues::fontSizeFrom(settings.readText(SettingSection::text, SettingKey::fontSize));
    c.lineSpacing = WritingPageValues::lineSpacingFrom(settings.readText(SettingSection::text, SettingKey::lineSpacing));
    c.columnChars = WritingPageValues::columnFrom(settings.readText(SettingSection::text, SettingKey::columnChars));
    c.firstLineIndent = settings.readFlag(SettingSection::text, SettingKey::firstLineIndent, firstRun.firstLineIndent);
    // The goal is clamped to 0 to kLargestDailyGoal, so a negative stored number becomes 0, the
    // page's "no goal".
    c.dailyGoal = qBound(0, settings.readNumber(SettingSection::software, SettingKey::dailyGoal), S::kLargestDailyGoal);
    return c;
}

void SettingsModel::storeTo(const Settings &settings, const SettingsChoices &c)
{
    // The status bar and transparency keys are not written here.
    settings.writeNumber(SettingSection::text, SettingKey::backgroundColour, c.backgroundColour);
    settings.writeFlag(SettingSection::software, SettingKey::autoBackup, c.autoBackup);
    settings.writeFlag(SettingSection::software, SettingKey::showStatistics, c.showStatistics);
    settings.writeFlag(SettingSection::software, SettingKey::alwaysOnTop, c.alwaysOnTop);
    settings.writeFlag(SettingSection::software, SettingKey::pointsSystem, c.pointsSystem);
    settings.writeNumber(SettingSection::software, SettingKey::buttonStyle, c.buttonStyle);
    settings.writeNumber(SettingSection::software, SettingKey::tipKind, c.tipKind);
    settings.writeNumber(SettingSection::software, SettingKey::topPicture, c.topPicture);
    settings.writeNumber(SettingSection::text, SettingKey::textColour, c.textColour);
    settings.writeText(SettingSection::text, SettingKey::newDocumentEncoding,
                       c.newDocumentsUtf8 ? SettingValue::utf8 : SettingValue::gbk);
    settings.writeText(SettingSection::text, SettingKey::fontFamily, c.fontFamily);
    settings.writeNumber(SettingSection::text, SettingKey::fontSize, c.fontSize);
    settings.writeNumber(SettingSection::text, SettingKey::lineSpacing, c.lineSpacing);
    // The column count is written as text through columnText, the form columnFrom reads back.
    settings.writeText(SettingSection::text, SettingKey::columnChars, WritingPageValues::columnText(c.columnChars));
    settings.writeFlag(SettingSection::text, SettingKey::firstLineIndent, c.firstLineIndent);
    settings.writeNumber(SettingSection::software, SettingKey::dailyGoal, c.dailyGoal);
}

void SettingsModel::setZoomPercent(int percent)
{
    // Equal values return without a signal, as setChoices does.
    if (percent == zoomPercent_)
        return;
    zoomPercent_ = percent;
    Q_EMIT zoomChanged(percent);
}

int SettingsModel::loadZoomFrom(const Settings &settings)
{
    // The zoom is read as text and converted by zoomFrom, while storeZoomTo writes it as a number.
    return WritingPageValues::zoomFrom(settings.readText(SettingSection::text, SettingKey::zoom));
}

void SettingsModel::storeZoomTo(const Settings &settings, int percent)
{
    settings.writeNumber(SettingSection::text, SettingKey::zoom, percent);
}

bool SettingsModel::storedNewDocumentsUtf8(const Settings &settings)
{
    // The comparison ignores letter case, so a value differing from SettingValue::utf8 only in
    // case still means UTF-8; any other text, empty included, means GBK.
    return settings.readText(SettingSection::text, SettingKey::newDocumentEncoding).compare(SettingValue::utf8, Qt::CaseInsensitive) == 0;
}
