#pragma once

#include "audio/wav_panel_controller.h"
#include "audio/wav_panel_view.h"

#include <QString>

// The WAV panel as its controller sees it: whether it is shown and the file name it shows.
class FakeWavPanel : public WavPanelView {
public:
    void showPanel(bool shown) override { this->shown = shown; }
    void showFileName(const QString &name) override { this->name = name; }

    bool shown = false;
    QString name = WavPanelController::kNoFileName;
};
