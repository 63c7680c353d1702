#pragma once

#include "transfer/transfer_view.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The window "P穿越": a hint line, a group with the two ways of sending and one with receiving,
// and the timer that polls for the receiver. The behaviour is the transfer controller's.
class TransferWindow : public QWidget, public TransferView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("P穿越 v1.2");
    static const QString &introduction();
    static constexpr int kWidth = 380;
    static constexpr int kHeight = 243;

    // A window of its own, owned by nobody.
    TransferWindow();

    // TransferView
    QString hint() const override;
    void showHint(const QString &hint) override;
    int pollPeriod() const override;
    void setPollPeriod(int milliseconds) override;
    void copyToClipboard(const QString &text) override;

Q_SIGNALS:
    // What the writer asked for: "跨软件发送", "穿越到剪贴板", "跨软件接收".
    void sendRequested();
    void clipboardRequested();
    void receiveRequested();
    // The poll period came round: time to look at the exchange file.
    void pollDue();
    // The window is closing, by the writer or at the end of the program.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *hintLabel_;           // 提示
    QGroupBox *sendGroup_;        // 我要发送
    QPushButton *sendButton_;     // 跨软件发送
    QPushButton *clipboardButton_;  // 穿越到剪贴板
    QGroupBox *receiveGroup_;     // 我要接收
    QPushButton *receiveButton_;  // 跨软件接收
    QTimer *pollTimer_;           // 时钟1
};
