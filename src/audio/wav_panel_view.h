#pragma once

#include <QString>

// The WAV panel as its controller sees it: shown or hidden, and the open file's name.
class WavPanelView {
public:
    virtual ~WavPanelView() = default;
    virtual void showPanel(bool shown) = 0;
    virtual void showFileName(const QString &name) = 0;
};
