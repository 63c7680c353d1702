#pragma once

// The record button as the recording controller sees it: one of two pictures.
class RecordButtonView {
public:
    virtual ~RecordButtonView() = default;
    virtual void showRecording(bool recording) = 0;
};
