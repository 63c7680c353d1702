#pragma once

#include "audio/record_button_view.h"

#include <QLabel>

// 录音按钮: a 24 × 24 picture in the top bar, a red dot while idle and a red square in a ring
// while recording. A left press is reported; the recording controller decides what it does.
class RecordButton : public QLabel, public RecordButtonView {
    Q_OBJECT
public:
    explicit RecordButton(QWidget *parent = nullptr);

    void showRecording(bool recording) override;
    bool showsRecording() const { return recording_; }

    static QPixmap idlePicture();
    static QPixmap recordingPicture();

Q_SIGNALS:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool recording_ = false;
};
