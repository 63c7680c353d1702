/*
 * Runs the command-line conversion: it parses the arguments, reads the input, refuses bytes that
 * cannot be taken as UTF-8 or GBK text, converts them in their own encoding and writes the result.
 * It returns 2 for bad usage, 1 for a read, refusal, OpenCC or write failure, and 0 on success.
 */
#include "aids/script_tool_command.h"

#include "aids/phrase_converter.h"
#include "aids/script_converter.h"
#include "aids/tool_text_file.h"
#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "platform/output_file.h"

#include <optional>

namespace {

struct ConvertArguments {
    ScriptDirection direction;
    QString input = QStringLiteral("-");
    QString output = QStringLiteral("-");
    bool phrases = false;  // by phrases through OpenCC instead of the character tables
};

std::optional<ConvertArguments> parseConvertArguments(const QStringList &args)
{
    std::optional<ScriptDirection> direction;
    bool phrases = false;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--to")) {
            // A second --to, or a --to with nothing after it, is a usage error.
            if (direction || i + 1 >= args.size())
                return std::nullopt;
            const QString &script = args.at(++i);
            if (script == QLatin1String("simplified"))
                direction = ScriptDirection::ToSimplified;
            else if (script == QLatin1String("traditional"))
                direction = ScriptDirection::ToTraditional;
            else
                return std::nullopt;
        } else if (arg == QLatin1String("--phrases")) {
            phrases = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return std::nullopt;  // "-" alone is a standard stream
        } else {
            files << arg;
        }
    }
    // --to is required and at most two file names are taken. With none, input and output stay on
    // the standard streams; with one, only the input is named.
    if (!direction || files.size() > 2)
        return std::nullopt;
    // Aggregate initialisation sets direction; input and output keep their "-" defaults until they
    // are overwritten below.
    ConvertArguments parsed{*direction};
    parsed.phrases = phrases;
    if (!files.isEmpty())
        parsed.input = files.at(0);
    if (files.size() == 2)
        parsed.output = files.at(1);
    return parsed;
}

// The text converted, in the encoding it came in: by the tables, or by phrases through OpenCC
// (nothing when OpenCC cannot be opened).
std::optional<QByteArray> convertKeepingEncoding(const QByteArray &bytes, const ConvertArguments &arguments)
{
    if (arguments.phrases) {
        const PhraseConverter &converter = PhraseConverter::instance();
        // The UTF-8 body, without its byte-order mark, goes to the phrase converter as bytes, and
        // the mark is put back afterwards. Any other text is decoded as GBK, converted and encoded
        // back.
        if (ToolTextFile::isUtf8(bytes)) {
            // OpenCC's own bytes, untouched.
            const std::optional<QByteArray> converted =
                converter.convertUtf8(ToolTextFile::utf8Body(bytes), arguments.direction);
            if (!converted)
                return std::nullopt;
            return ToolTextFile::withMarkOf(bytes, *converted);
        }
        const std::optional<QString> converted = converter.convertText(GbkCodec::decode(bytes), arguments.direction);
        if (!converted)
            return std::nullopt;
        return GbkCodec::encode(*converted);
    }
    const ScriptConverter &converter = ScriptConverter::instance();
    // A GBK file is converted byte for byte with no decoding, so its length and every byte that is
    // no convertible code stay as they were. A UTF-8 file is converted as text inside
    // changedKeepingEncoding.
    if (!ToolTextFile::isUtf8(bytes))
        return converter.convert(bytes, arguments.direction);
    return ToolTextFile::changedKeepingEncoding(
        bytes, [&](const QString &text) { return converter.convertText(text, arguments.direction); });
}

}  // namespace

int runConvertCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<ConvertArguments> parsed = parseConvertArguments(args);
    if (!parsed) {
        // The usage line is the command's usage string up to its three-space gap, so the
        // description after it is left out.
        err << "usage: penmoor-tool " << QString::fromLatin1(kConvertToolCommand.usage).section(QLatin1String("   "), 0, 0)
            << '\n';
        return 2;
    }
    const FileReadResult input = readToolInput(parsed->input, kWholeFileLimit);
    if (!input.ok()) {
        err << "penmoor-tool convert: cannot read " << toolInputName(parsed->input) << ": " << input.reason() << '\n';
        return 1;
    }
    // Checked before converting, so a UTF-16 or binary input is reported and never written out.
    if (const std::optional<QString> reason = ToolTextFile::refusal(input.bytes)) {
        err << "penmoor-tool convert: cannot convert " << toolInputName(parsed->input) << ": " << *reason << '\n';
        return 1;
    }
    const std::optional<QByteArray> output = convertKeepingEncoding(input.bytes, *parsed);
    // Only the phrase path can give nothing, so the message names OpenCC.
    if (!output) {
        err << "penmoor-tool convert: cannot convert by phrases: OpenCC or its dictionaries are missing "
               "(Debian package opencc)\n";
        return 1;
    }
    const FileWriteResult written = writeToolOutput(parsed->output, *output, parsed->input);
    if (!written.ok) {
        err << "penmoor-tool convert: cannot write " << toolOutputName(parsed->output) << ": " << written.error << '\n';
        return 1;
    }
    return 0;
}
