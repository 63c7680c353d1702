#include "transfer/transfer_controller.h"

#include "core/clock.h"
#include "documents/document_file.h"
#include "documents/writing_session.h"
#include "documents/writing_view.h"
#include "settings/setting_keys.h"
#include "transfer/exchange_text.h"
#include "transfer/received_title.h"
#include "transfer/transfer_view.h"

#include <QCryptographicHash>

#include <utility>

TransferController::TransferController(Settings settings, const Clock &clock, WritingSession &session,
                                       WritingView &editor, TransferView &view, QString exchangePath, Pause pause,
                                       QObject *parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , clock_(clock)
    , session_(session)
    , editor_(editor)
    , view_(view)
    , exchangeFile_(std::move(exchangePath))
    , pause_(std::move(pause))
{
}

void TransferController::sendToExchangeFile()
{
    if (!session_.isWriting()) {
        view_.showHint(kNotWriting);
        return;
    }
    const QByteArray bytes = ExchangeText::bytesOf(editor_.editorText());
    const ExchangeWriteResult written = exchangeFile_.write(bytes);
    if (!written.ok()) {
        // No connection is announced for a text nobody can receive; a text sent before still
        // waits, and its poll goes on.
        view_.showHint(problemHint(written.problem, written.reason, QStringLiteral("建立连接失败")));
        return;
    }
    sent_ = SentText{written.identity, digestOf(bytes)};
    view_.showHint(kConnected);
    view_.setPollPeriod(kPollPeriod);
}

void TransferController::sendToClipboard()
{
    if (!session_.isWriting()) {
        view_.showHint(kNotWriting);
        return;
    }
    view_.copyToClipboard(editor_.editorText());
}

void TransferController::receiveFromExchangeFile()
{
    // Two looks: the window waits half a second at most for a click.
    const ExchangeReadResult read = exchangeFile_.readWhenStill(kLargestDocumentFile, pause_, 2);
    if (read.problem == ExchangeProblem::Missing) {
        view_.showHint(kNothingWaiting);
        return;
    }
    if (!read.ok()) {
        view_.showHint(problemHint(read.problem, read.reason, kReceiveFailed));
        return;
    }
    const ExchangeText::Received received = ExchangeText::read(read.bytes);
    if (!received.ok()) {
        view_.showHint(zeroByteHint(received.zeroByteAt));
        return;
    }
    const QString &text = received.text;
    const bool writing = session_.isWriting();
    if (writing) {
        editor_.insertBeforeSelection(text, true);
    } else {
        // The title first: the backup of the text that follows is due under it, never under the
        // empty title of the idle editor.
        const QString title = receivedDocumentTitle(clock_.now());
        editor_.setTitle(title);
        session_.setTitle(title);
        editor_.setEditorText(text);
    }
    exchangeFile_.remove(read.identity);
    view_.showHint(kReceived);
    if (!writing)
        Q_EMIT receivedOutsideWriting();
}

void TransferController::pollExchangeFile()
{
    // Whatever removed the file completes the transfer: the sender cannot tell a receiver apart.
    if (exchangeFile_.occupied())
        return;
    sent_.reset();
    view_.showHint(kCompleted);
    settings_.writeFlag(SettingSection::software, SettingKey::transferDone, true);
    view_.setPollPeriod(0);
}

void TransferController::discardExchangeFile()
{
    if (!sent_)
        return;
    const SentText sent = *std::exchange(sent_, std::nullopt);
    // Only the very file this window wrote, still holding what it wrote: a text sent since by
    // another program (even to the same file) is not this window's to withdraw.
    const ExchangeReadResult waiting = exchangeFile_.read(kLargestDocumentFile);
    if (waiting.ok() && waiting.identity == sent.identity && digestOf(waiting.bytes) == sent.digest)
        exchangeFile_.remove(waiting.identity);
}

QString TransferController::zeroByteHint(qsizetype position)
{
    return kReceiveFailed + QStringLiteral("：交换文件第%1字节是零字节，它不是文本，没有接收").arg(position + 1);
}

QByteArray TransferController::digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString TransferController::problemHint(ExchangeProblem problem, const QString &reason,
                                        const QString &failedStep) const
{
    const QString &path = exchangeFile_.path();
    switch (problem) {
    case ExchangeProblem::Link:
        return failedStep + QStringLiteral("：交换文件是一个符号链接，为了安全没有使用它。请删除后再试：") + path;
    case ExchangeProblem::ForeignOwner:
        return failedStep + QStringLiteral("：交换文件属于其他用户，为了安全没有使用它：") + path;
    case ExchangeProblem::NotRegularFile:
        return failedStep + QStringLiteral("：交换文件不是普通文件，没有使用它：") + path;
    case ExchangeProblem::ManyLinks:
        return failedStep + QStringLiteral("：交换文件还有别的名字（硬链接），可能是别处的私人文件，为了安全没有使用它：")
            + path;
    case ExchangeProblem::TooLarge:
        return failedStep + QStringLiteral("：文本超过") + QString::number(kLargestDocumentFile / (1024 * 1024))
            + QStringLiteral("MB，编辑器无法载入");
    case ExchangeProblem::Changing:
        return failedStep + QStringLiteral("：发送方还在写入文本，请稍后再接收");
    case ExchangeProblem::Missing:
    case ExchangeProblem::Failed:
    case ExchangeProblem::None:
        break;
    }
    return failedStep + QStringLiteral("：") + reason + QStringLiteral("。传输失败可以再试一次");
}
