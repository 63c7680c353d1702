#include "transfer/transfer_window.h"

#include "platform/named_widget.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The design's place of a control: its name, then x, y, width and height.
template <class Control>
Control *place(Control *control, const QString &name, int x, int y, int w, int h)
{
    return named(control, name, QRect(x, y, w, h));
}

}  // namespace

const QString &TransferWindow::introduction()
{
    static const QString text =
        QStringLiteral("Penmoor支持文本穿越功能。您可以使用支持P穿越功能的软件将本软件中的文本内容共享到其它软件中\n"
                       "P穿越可能造成文本内容泄漏，请认真阅读许可协议\n"
                       "*部分软件不支持P穿越，您可以将文本穿越到剪贴板再进行粘贴");
    return text;
}

TransferWindow::TransferWindow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("TransferWindow"));
    setWindowTitle(kCaption);
    setFixedSize(kWidth, kHeight);

    hintLabel_ = place(new QLabel(introduction(), this), QStringLiteral("提示"), 8, 8, kWidth - 16, 96);
    hintLabel_->setWordWrap(true);
    hintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hintLabel_->setAttribute(Qt::WA_TranslucentBackground);
    // A point smaller than the buttons, so that each of the three lines fits the window's width.
    QFont hintFont = hintLabel_->font();
    hintFont.setPointSizeF(hintFont.pointSizeF() - 1);
    hintLabel_->setFont(hintFont);

    sendGroup_ = place(new QGroupBox(QStringLiteral("我要发送"), this), QStringLiteral("我要发送"), 12, 110, 220, 120);
    sendButton_ = place(new QPushButton(QStringLiteral("跨软件发送"), sendGroup_), QStringLiteral("跨软件发送"), 14, 28,
                       192, 36);
    clipboardButton_ = place(new QPushButton(QStringLiteral("穿越到剪贴板"), sendGroup_), QStringLiteral("穿越到剪贴板"),
                            14, 72, 192, 36);

    receiveGroup_ = place(new QGroupBox(QStringLiteral("我要接收"), this), QStringLiteral("我要接收"), 244, 110, 124, 120);
    receiveButton_ = place(new QPushButton(QStringLiteral("跨软件接收"), receiveGroup_), QStringLiteral("跨软件接收"),
                          14, 28, 96, 80);

    // No button takes the keyboard: a space or an Enter meant for the editor never sends the
    // manuscript or takes a waiting text. They answer the pointer only.
    for (QPushButton *button : {sendButton_, clipboardButton_, receiveButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Stopped until a text is sent.
    pollTimer_ = new QTimer(this);
    pollTimer_->setObjectName(QStringLiteral("时钟1"));
    connect(sendButton_, &QPushButton::clicked, this, &TransferWindow::sendRequested);
    connect(clipboardButton_, &QPushButton::clicked, this, &TransferWindow::clipboardRequested);
    connect(receiveButton_, &QPushButton::clicked, this, &TransferWindow::receiveRequested);
    connect(pollTimer_, &QTimer::timeout, this, &TransferWindow::pollDue);
}

QString TransferWindow::hint() const
{
    return hintLabel_->text();
}

void TransferWindow::showHint(const QString &hint)
{
    hintLabel_->setText(hint);
}

int TransferWindow::pollPeriod() const
{
    return pollTimer_->isActive() ? pollTimer_->interval() : 0;
}

void TransferWindow::setPollPeriod(int milliseconds)
{
    if (milliseconds <= 0) {
        pollTimer_->stop();
        return;
    }
    // A running poll goes on at the same pace.
    if (!pollTimer_->isActive() || pollTimer_->interval() != milliseconds)
        pollTimer_->start(milliseconds);
}

void TransferWindow::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void TransferWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closing();
    event->accept();
}
