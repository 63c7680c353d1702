#include "audio/wav_panel.h"

#include <QLabel>
#include <QPushButton>

namespace {

QPushButton *panelButton(const QString &text, const QString &name, QRect geometry, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

WavPanel::WavPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("wav播放控制面板"), parent)
{
    setObjectName(QStringLiteral("wav播放器"));
    setGeometry(648, 760, 470, 58);
    fileName = new QLabel(QStringLiteral("wav文件未打开"), this);
    fileName->setObjectName(QStringLiteral("wav地址"));
    fileName->setGeometry(10, 24, 196, 24);
    fileName->setAttribute(Qt::WA_TranslucentBackground);
    openButton = panelButton(QStringLiteral("打开"), QStringLiteral("音乐相关1"), QRect(212, 24, 72, 26), this);
    playButton = panelButton(QStringLiteral("播放/暂停"), QStringLiteral("音乐相关2"), QRect(290, 24, 84, 26), this);
    stopButton = panelButton(QStringLiteral("停止播放"), QStringLiteral("音乐相关3"), QRect(380, 24, 80, 26), this);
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
    fileName->setText(name);
    fileName->setToolTip(name);
}
