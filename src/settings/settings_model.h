#pragma once

#include "settings/settings_choices.h"

#include <QObject>

class Settings;

// The one owner of the settings page's choices. The page shows them and reports the writer's
// edits; the controllers read and change them here; setting.ini holds them once confirmed.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const SettingsChoices &choices() const { return choices_; }
    // Emits changed when anything differs.
    void setChoices(const SettingsChoices &choices);

    // The stored choices over base (the large font is not stored: it keeps base's); an item
    // number outside a box's items means no item.
    static SettingsChoices loadFrom(const Settings &settings, SettingsChoices base);
    // Writes the page's choices (the status bar and transparency are written when clicked).
    static void storeTo(const Settings &settings, const SettingsChoices &choices);
    // The stored choice of encoding for new text documents: UTF-8 only when the file says
    // "UTF-8", so an older or damaged file keeps GBK.
    static bool storedNewDocumentsUtf8(const Settings &settings);

    // The editor's zoom in percent of the chosen size: set by keys and the wheel, not the page.
    int zoomPercent() const { return zoomPercent_; }
    // Emits zoomChanged when it differs.
    void setZoomPercent(int percent);
    static int loadZoomFrom(const Settings &settings);
    static void storeZoomTo(const Settings &settings, int percent);

Q_SIGNALS:
    void changed(const SettingsChoices &choices);
    void zoomChanged(int percent);

private:
    SettingsChoices choices_;
    int zoomPercent_ = WritingPageValues::kDesignedZoom;
};
