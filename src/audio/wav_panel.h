#pragma once

#include "audio/wav_panel_view.h"

#include <QGroupBox>
#include <QSize>

class QLabel;
class QPushButton;

// wav播放器: the playback panel at the bottom right of the main window, hidden until a WAV file
// is opened. It shows the file's name and reports which of its three buttons was pressed.
// Narrower than designed, the buttons keep their size at the right and the name gives way: a name
// that does not fit loses characters from its middle, and the whole name is its tooltip.
class WavPanel : public QGroupBox, public WavPanelView {
    Q_OBJECT
public:
    static constexpr QSize kDesignedSize{470, 58};

    explicit WavPanel(QWidget *parent = nullptr);

    void showPanel(bool shown) override;
    void showFileName(const QString &name) override;

Q_SIGNALS:
    void openRequested();       // 音乐相关1 "打开"
    void playPauseRequested();  // 音乐相关2 "播放/暂停"
    void stopRequested();       // 音乐相关3 "停止播放"

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeControls();
    // The name as it fits the label: whole, or shortened in the middle.
    void showFittingName();

    QString fullName_;
    QLabel *fileName_;           // wav地址
    QPushButton *openButton_;    // 音乐相关1
    QPushButton *playButton_;    // 音乐相关2
    QPushButton *stopButton_;    // 音乐相关3
};
