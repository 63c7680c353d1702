#include "transfer/transfer_tool_command.h"

#include "core/gbk_codec.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "platform/output_file.h"
#include "documents/document_file.h"
#include "transfer/exchange_file.h"

#include <optional>

namespace {

struct TransferArguments {
    QString exchangePath;
    QString file;  // "-" for a standard stream
};

std::optional<TransferArguments> parseArguments(const QStringList &args)
{
    TransferArguments parsed{ExchangeFile::defaultPath(), QStringLiteral("-")};
    bool exchangeGiven = false;
    bool fileGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--exchange-file")) {
            if (exchangeGiven || i + 1 >= args.size() || args.at(i + 1).isEmpty())
                return std::nullopt;
            exchangeGiven = true;
            parsed.exchangePath = args.at(++i);
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return std::nullopt;
        } else {
            if (fileGiven)
                return std::nullopt;
            fileGiven = true;
            parsed.file = arg;
        }
    }
    return parsed;
}

int usage(const ToolCommand &command, QTextStream &err)
{
    err << "usage: penmoor-tool " << QString::fromLatin1(command.usage).section(QLatin1String("   "), 0, 0) << '\n';
    return 2;
}

QString problemText(ExchangeProblem problem, const QString &reason, const QString &path)
{
    switch (problem) {
    case ExchangeProblem::Missing:
        return QStringLiteral("no text is waiting in ") + path;
    case ExchangeProblem::Link:
        return path + QStringLiteral(" is a symbolic link; it is not followed");
    case ExchangeProblem::ForeignOwner:
        return path + QStringLiteral(" belongs to another user; it is left alone");
    case ExchangeProblem::NotRegularFile:
        return path + QStringLiteral(" is not a regular file");
    case ExchangeProblem::TooLarge:
        return path + QStringLiteral(" holds more than %1 bytes, more than Penmoor's editor takes").arg(kLargestDocumentFile);
    case ExchangeProblem::Failed:
    case ExchangeProblem::None:
        break;
    }
    return path + QStringLiteral(": ") + reason;
}

}  // namespace

int runSendCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<TransferArguments> parsed = parseArguments(args);
    if (!parsed)
        return usage(kSendToolCommand, err);
    // A receiver takes no more than this, so no more is sent.
    const FileReadResult input = readToolInput(parsed->file, kLargestDocumentFile);
    if (!input.ok()) {
        err << "penmoor-tool send: cannot read " << toolInputName(parsed->file) << ": " << input.reason() << '\n';
        return 1;
    }
    const QByteArray text = GbkCodec::isUtf8Text(input.bytes) ? GbkCodec::fromUtf8Text(input.bytes) : input.bytes;
    const ExchangeWriteResult written = ExchangeFile(parsed->exchangePath).write(text);
    if (!written.ok()) {
        err << "penmoor-tool send: cannot send: " << problemText(written.problem, written.reason, parsed->exchangePath)
            << '\n';
        return 1;
    }
    return 0;
}

int runReceiveCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<TransferArguments> parsed = parseArguments(args);
    if (!parsed)
        return usage(kReceiveToolCommand, err);
    const ExchangeFile exchange(parsed->exchangePath);
    const ExchangeReadResult read = exchange.read(kLargestDocumentFile);
    if (!read.ok()) {
        err << "penmoor-tool receive: " << problemText(read.problem, read.reason, parsed->exchangePath) << '\n';
        return 1;
    }
    const QByteArrayView text = GbkCodec::untilZero(QByteArrayView(read.bytes));
    const bool utf8 = GbkCodec::isUtf8Text(text);
    QByteArray output;
    if (isStandardStream(parsed->file))
        output = utf8 ? text.toByteArray() : GbkCodec::decode(text).toUtf8();
    else
        output = utf8 ? GbkCodec::fromUtf8Text(text) : text.toByteArray();
    const FileWriteResult written = writeToolOutput(parsed->file, output, QStringLiteral("-"));
    if (!written.ok) {
        // The text stays waiting: nothing is lost to a failed write.
        err << "penmoor-tool receive: cannot write " << toolOutputName(parsed->file) << ": " << written.error << '\n';
        return 1;
    }
    exchange.remove(read.identity);
    return 0;
}
