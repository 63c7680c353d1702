#include "audio/wav_panel.h"

#include <algorithm>

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>

namespace {

QPushButton *panelButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

WavPanel::WavPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("wav播放控制面板"), parent)
{
    setObjectName(QStringLiteral("wav播放器"));
    setGeometry(QRect(QPoint(648, 760), kDesignedSize));
    // A panel of its own light colour, like the status bar it sits on: its caption and the file's
    // name read whatever the window's background.
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    light.setColor(QPalette::WindowText, Qt::black);
    setPalette(light);
    fullName_ = QStringLiteral("wav文件未打开");
    fileName_ = new QLabel(fullName_, this);
    fileName_->setObjectName(QStringLiteral("wav地址"));
    fileName_->setAttribute(Qt::WA_TranslucentBackground);
    openButton_ = panelButton(QStringLiteral("打开"), QStringLiteral("音乐相关1"), this);
    playButton_ = panelButton(QStringLiteral("播放/暂停"), QStringLiteral("音乐相关2"), this);
    stopButton_ = panelButton(QStringLiteral("停止播放"), QStringLiteral("音乐相关3"), this);
    connect(openButton_, &QPushButton::clicked, this, &WavPanel::openRequested);
    connect(playButton_, &QPushButton::clicked, this, &WavPanel::playPauseRequested);
    connect(stopButton_, &QPushButton::clicked, this, &WavPanel::stopRequested);
    placeControls();
    hide();
}

void WavPanel::showPanel(bool shown)
{
    setVisible(shown);
    if (shown)
        raise();
}

void WavPanel::showFileName(const QString &name)
{
    fullName_ = name;
    fileName_->setToolTip(name);
    showFittingName();
}

void WavPanel::showFittingName()
{
    fileName_->setText(fileName_->fontMetrics().elidedText(fullName_, Qt::ElideMiddle, fileName_->width()));
}

void WavPanel::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    placeControls();
}

void WavPanel::placeControls()
{
    // The buttons keep their designed distance from the right edge; the name takes what is left,
    // at the designed width room for a recording's whole proposed name.
    const int shift = width() - kDesignedSize.width();
    fileName_->setGeometry(10, 24, std::max(0, 226 + shift), 24);
    openButton_->setGeometry(242 + shift, 24, 58, 26);
    playButton_->setGeometry(304 + shift, 24, 76, 26);
    stopButton_->setGeometry(384 + shift, 24, 76, 26);
    showFittingName();
}
