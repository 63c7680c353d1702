#include "aids/script_tool_command.h"

#include "aids/script_converter.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "platform/output_file.h"

#include <optional>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

struct ConvertArguments {
    ScriptDirection direction;
    QString input = QStringLiteral("-");
    QString output = QStringLiteral("-");
};

std::optional<ConvertArguments> parseArguments(const QStringList &args)
{
    std::optional<ScriptDirection> direction;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--to")) {
            if (direction || i + 1 >= args.size())
                return std::nullopt;
            const QString &script = args.at(++i);
            if (script == QLatin1String("simplified"))
                direction = ScriptDirection::ToSimplified;
            else if (script == QLatin1String("traditional"))
                direction = ScriptDirection::ToTraditional;
            else
                return std::nullopt;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return std::nullopt;  // "-" alone is a standard stream
        } else {
            files << arg;
        }
    }
    if (!direction || files.size() > 2)
        return std::nullopt;
    ConvertArguments parsed{*direction};
    if (!files.isEmpty())
        parsed.input = files.at(0);
    if (files.size() == 2)
        parsed.output = files.at(1);
    return parsed;
}

// Why the bytes cannot be converted as a text, or nothing when they can.
std::optional<QString> refusal(const QByteArray &bytes)
{
    // Neither pair starts a GBK text (0xFF is no lead byte, nor a trail byte after 0xFE).
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("it starts with a UTF-16 byte-order mark; only UTF-8 and GBK texts are converted");
    // A zero byte is in no text of ours: a UTF-16 file or a binary one would be mangled.
    if (bytes.contains('\0'))
        return QStringLiteral("it holds a zero byte, so it is no UTF-8 or GBK text (UTF-16, or binary?)");
    if (bytes.startsWith(kUtf8ByteOrderMark) && !QByteArrayView(bytes).sliced(3).isValidUtf8())
        return QStringLiteral("it starts with a UTF-8 byte-order mark but is not valid UTF-8");
    return std::nullopt;
}

// The text converted, in the encoding it came in.
QByteArray convertKeepingEncoding(const QByteArray &bytes, ScriptDirection direction)
{
    const ScriptConverter &converter = ScriptConverter::instance();
    if (!GbkCodec::isUtf8Text(bytes))
        return converter.convert(bytes, direction);
    const bool marked = bytes.startsWith(kUtf8ByteOrderMark);
    const QByteArrayView body = marked ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    const QByteArray converted = converter.convertText(QString::fromUtf8(body), direction).toUtf8();
    return marked ? kUtf8ByteOrderMark.toByteArray() + converted : converted;
}

}  // namespace

int runConvertCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<ConvertArguments> parsed = parseArguments(args);
    if (!parsed) {
        err << "usage: penmoor-tool " << QString::fromLatin1(kConvertToolCommand.usage).section(QLatin1String("   "), 0, 0)
            << '\n';
        return 2;
    }
    const FileReadResult input = readToolInput(parsed->input, kWholeFileLimit);
    if (!input.ok()) {
        err << "penmoor-tool convert: cannot read " << toolInputName(parsed->input) << ": " << input.reason() << '\n';
        return 1;
    }
    if (const std::optional<QString> reason = refusal(input.bytes)) {
        err << "penmoor-tool convert: cannot convert " << toolInputName(parsed->input) << ": " << *reason << '\n';
        return 1;
    }
    const QByteArray output = convertKeepingEncoding(input.bytes, parsed->direction);
    const FileWriteResult written = writeToolOutput(parsed->output, output, parsed->input);
    if (!written.ok) {
        err << "penmoor-tool convert: cannot write " << toolOutputName(parsed->output) << ": " << written.error << '\n';
        return 1;
    }
    return 0;
}
