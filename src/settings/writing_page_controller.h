#pragma once

#include "settings/writing_page_values.h"

#include <QObject>

class Settings;
class SettingsModel;
class SettingsView;
class WritingPageView;
struct SettingsChoices;

// The page the writer sets up once: the confirmed font, spacing, column and indent shown on the
// editor, and the zoom, which the keys and the wheel change at once and setting.ini keeps.
class WritingPageController : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoteMs = 2000;

    WritingPageController(Settings &settings, SettingsModel &model, SettingsView &sizeView, WritingPageView &view);

    // Start-up, before the first confirm: the zoom the last run left.
    void restoreZoom();
    // The choices "确定" stored (their size is already shown, zoomed, by the confirm).
    void showConfirmedLook(const SettingsChoices &choices);

    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The wheel turned by whole notches with Ctrl held: up is larger.
    void zoomBy(int notches);

    // "文字大小：20 磅（120%）"
    static QString zoomNote(int points, int percent);

private:
    void showZoom(int percent);

    Settings &settings_;
    SettingsModel &model_;
    SettingsView &sizeView_;
    WritingPageView &view_;
    // The size last confirmed: a size edited on the page and not confirmed is not zoomed.
    int confirmedFontSize_ = WritingPageValues::kDesignedPoints;
};
