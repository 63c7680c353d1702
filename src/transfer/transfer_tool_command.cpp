/*
 * Runs the terminal send and receive commands over the transfer window's exchange file. Both
 * commands parse the same arguments: an optional --exchange-file path and at most one file
 * operand, which defaults to a standard stream. Send reads the input up to the editor's size
 * limit, refuses any zero byte, recodes input that reads as UTF-8, turns line breaks into CR LF
 * and writes the exchange file. Receive waits for the file to stand still, refuses zero bytes,
 * writes raw GBK to a named output or UTF-8 to a standard stream, and removes the exchange file
 * only after that write succeeds. Failures print to the error stream and return 1, and bad
 * arguments print the usage line and return 2.
 */
#include "transfer/transfer_tool_command.h"

#include "core/gbk_codec.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "platform/output_file.h"
#include "documents/document_file.h"
#include "transfer/exchange_file.h"
#include "transfer/exchange_text.h"

#include <optional>

namespace {

// A file that another program writes in place is waited for this many looks, half a second
// apart: four and a half seconds.
constexpr int kMostLooks = 10;

// The parsed arguments start as ExchangeFile::defaultPath() and "-", so omitted arguments keep
// those values.
struct TransferArguments {
    QString exchangePath;
    QString file;  // "-" for a standard stream
};

// Arguments may come in any order. Returns nullopt for a repeated --exchange-file, one with no
// value or an empty value, any other word starting with '-', or a second operand. Example:
// {"--exchange-file", "x", "out.txt"} gives x and out.txt, while {"a", "b"} gives nullopt.
std::optional<TransferArguments> parseArguments(const QStringList &args)
{
    TransferArguments parsed{ExchangeFile::defaultPath(), QStringLiteral("-")};
    bool exchangeGiven = false;
    bool fileGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--exchange-file")) {
            // The check i + 1 >= args.size() catches a --exchange-file that ends the list with
            // nothing after it.
            if (exchangeGiven || i + 1 >= args.size() || args.at(i + 1).isEmpty())
                return std::nullopt;
            exchangeGiven = true;
            // The pre-increment consumes the value, so the next pass does not read it as the file
            // operand.
            parsed.exchangePath = args.at(++i);
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            // Because the size must exceed 1, a bare "-" skips this branch and is taken as the
            // operand meaning a standard stream, while "--" is refused.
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

// Keeps only the usage text before its first run of three spaces. For send that is "send
// [--exchange-file PATH] [FILE]", without the description. Exit code 2 marks bad arguments.
int usage(const ToolCommand &command, QTextStream &err)
{
    err << "usage: penmoor-tool " << QString::fromLatin1(command.usage).section(QLatin1String("   "), 0, 0) << '\n';
    return 2;
}

// Gives each specific problem its own message naming the path. Failed and None leave the switch
// and end up as the path, a colon and the underlying reason.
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
    case ExchangeProblem::ManyLinks:
        return path + QStringLiteral(" has another name too (a hard link); it is not read");
    case ExchangeProblem::TooLarge:
        return path + QStringLiteral(" holds more than %1 bytes, more than Penmoor's editor takes").arg(kLargestDocumentFile);
    case ExchangeProblem::Changing:
        return path + QStringLiteral(" is still being written; try again when the sender has finished");
    case ExchangeProblem::Failed:
    case ExchangeProblem::None:
        break;
    }
    return path + QStringLiteral(": ") + reason;
}

}  // namespace

// The output stream is not written.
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
    // indexOf is 0-based, so the message adds 1: a zero as the very first byte is reported as byte
    // 1.
    const qsizetype zero = input.bytes.indexOf('\0');
    if (zero >= 0) {
        err << "penmoor-tool send: " << toolInputName(parsed->file) << " holds a zero byte at byte " << zero + 1
            << ", so it is no text; a receiver would refuse it\n";
        return 1;
    }
    // Line breaks go out as the window writes them.
    const QByteArray text = ExchangeText::withCrLf(
        GbkCodec::isUtf8Text(input.bytes) ? GbkCodec::fromUtf8Text(input.bytes) : input.bytes);
    const ExchangeWriteResult written = ExchangeFile(parsed->exchangePath).write(text);
    if (!written.ok()) {
        err << "penmoor-tool send: cannot send: " << problemText(written.problem, written.reason, parsed->exchangePath)
            << '\n';
        return 1;
    }
    return 0;
}

// The file is looked at no more than kMostLooks times, with pauseThisThread doing the waiting
// between looks.
int runReceiveCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<TransferArguments> parsed = parseArguments(args);
    if (!parsed)
        return usage(kReceiveToolCommand, err);
    const ExchangeFile exchange(parsed->exchangePath);
    const ExchangeReadResult read = exchange.readWhenStill(kLargestDocumentFile, &pauseThisThread, kMostLooks);
    if (!read.ok()) {
        err << "penmoor-tool receive: " << problemText(read.problem, read.reason, parsed->exchangePath) << '\n';
        return 1;
    }
    // Nothing has been removed yet, because removal is the last step, so a refused text stays in
    // the exchange file.
    const qsizetype zero = read.bytes.indexOf('\0');
    if (zero >= 0) {
        err << "penmoor-tool receive: " << parsed->exchangePath << " holds a zero byte at byte " << zero + 1
            << ", so it is no text; it is left waiting\n";
        return 1;
    }
    // The exchange file is GBK whatever else its bytes could be read as.
    const QByteArray output = isStandardStream(parsed->file) ? GbkCodec::decode(read.bytes).toUtf8() : read.bytes;
    const FileWriteResult written = writeToolOutput(parsed->file, output, QStringLiteral("-"));
    if (!written.ok) {
        // The text stays waiting: nothing is lost to a failed write.
        err << "penmoor-tool receive: cannot write " << toolOutputName(parsed->file) << ": " << written.error << '\n';
        return 1;
    }
    // Reached only after a successful write. The removal is handed the identity that the read
    // returned.
    exchange.remove(read.identity);
    return 0;
}
