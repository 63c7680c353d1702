#pragma once

#include "audio/wav_panel_view.h"

#include <QGroupBox>
#include <QSize>

class QLabel;
class QPushButton;

// wav播放器: the playback panel at the bottom right of the main window, hidden until a WAV file
// is opened. It holds the file's name and the three buttons; what they do is wired outside.
// Narrower than designed, the buttons keep their size at the right and the name gives way.
class WavPanel : public QGroupBox, public WavPanelView {
    Q_OBJECT
public:
    static constexpr QSize kDesignedSize{470, 58};

    explicit WavPanel(QWidget *parent = nullptr);

    QLabel *fileName;           // wav地址
    QPushButton *openButton;    // 音乐相关1 "打开"
    QPushButton *playButton;    // 音乐相关2 "播放/暂停"
    QPushButton *stopButton;    // 音乐相关3 "停止播放"

    void showPanel(bool shown) override;
    void showFileName(const QString &name) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeControls();
};
