#pragma once

#include "settings/settings.h"
#include "transfer/exchange_file.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class Clock;
class TransferView;
class WritingSession;
class WritingView;

// The behaviour of one transfer window: sending the editor's text to the exchange file or the
// clipboard, waiting for a receiver to take it, taking a waiting text into the editor, and
// withdrawing a waiting text when the window closes.
class TransferController : public QObject {
    Q_OBJECT
public:
    static inline const QString kNotWriting = QStringLiteral("编辑器可能处于不可用的状态");
    static inline const QString kConnected =
        QStringLiteral("建立连接成功，请打开接收方的P穿越功能并选择接收。传输结束前不要关闭本窗口。传输失败可以再试一次");
    static inline const QString kCompleted = QStringLiteral("恭喜您，传输完成！");
    static inline const QString kNothingWaiting = QStringLiteral("未发现支持P穿越软件");
    static inline const QString kReceived = QStringLiteral("完成！");
    static inline const QString kReceiveFailed = QStringLiteral("接收失败");
    static constexpr int kPollPeriod = 500;

    TransferController(Settings settings, const Clock &clock, WritingSession &session, WritingView &editor,
                       TransferView &view, QString exchangePath, Pause pause, QObject *parent = nullptr);

    // "跨软件发送": the editor's text, as the system's bytes with CR LF, waits for a receiver.
    void sendToExchangeFile();
    // "穿越到剪贴板".
    void sendToClipboard();
    // "跨软件接收": the waiting text goes in at the selection's start while writing; outside
    // writing mode it becomes the editor's text under a received-document title, which is the
    // session's before the text arrives, so that its backup is written under it from the first.
    // The file is taken once it has stood still for kExchangeStillTime (the pause waits that
    // long), read as code page 936 only; a file that moved meanwhile, or holds a zero byte, is
    // refused with a hint and waits on.
    void receiveFromExchangeFile();
    // The poll timer: the sent text is gone, so the transfer is complete.
    void pollExchangeFile();
    // The window closes: the text this window sent is withdrawn while nobody has taken it. A text
    // that another program left, or that replaced this window's, waits on for its receiver.
    void discardExchangeFile();

Q_SIGNALS:
    // A text came in while the editor was locked: it is the start of a new text, and writing
    // begins with it, so that starting to write does not replace it with the title line.
    void receivedOutsideWriting();

private:
    // The file this window put in the exchange folder, known again by its identity and content.
    struct SentText {
        ExchangeFileIdentity identity;
        QByteArray digest;
    };
    static QByteArray digestOf(const QByteArray &bytes);

    QString problemHint(ExchangeProblem problem, const QString &reason, const QString &failedStep) const;
    // A file whose byte at position (from 0) is zero: no text, so it is left for its sender.
    static QString zeroByteHint(qsizetype position);

    Settings settings_;
    const Clock &clock_;
    WritingSession &session_;
    WritingView &editor_;
    TransferView &view_;
    ExchangeFile exchangeFile_;
    Pause pause_;
    std::optional<SentText> sent_;
};
