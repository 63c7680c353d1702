/*
 * Runs the format command: parse the arguments, read the input file or standard input, refuse text
 * the tool will not lay out, lay out the rest keeping its encoding, then write the result. It
 * returns 2 on bad arguments and 1 when reading, refusal or writing fails, each time with one line
 * on err, and 0 on success.
 */
#include "aids/format_tool_command.h"

#include "aids/manuscript_layout.h"
#include "aids/tool_text_file.h"
#include "core/atomic_file.h"
#include "core/standard_streams.h"
#include "platform/output_file.h"
#include "platform/standard_input.h"

#include <optional>

namespace {

struct FormatArguments {
    ManuscriptLayout::Options options;
    QString input = QStringLiteral("-");
    QString output = QStringLiteral("-");
};

// Any argument starting with '-' other than "-" or --no-blank-lines is rejected. The first file is
// the input and the second the output, so "a.txt" reads a.txt and writes to standard output.
std::optional<FormatArguments> parseFormatArguments(const QStringList &args)
{
    FormatArguments parsed;
    QStringList files;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--no-blank-lines"))
            parsed.options.keepOneBlankLine = false;
        else if (arg.startsWith(u'-') && arg.size() > 1)
            return std::nullopt;  // "-" alone is a standard stream
        else
            files << arg;
    }
    if (files.size() > 2)
        return std::nullopt;
    if (!files.isEmpty())
        parsed.input = files.at(0);
    if (files.size() == 2)
        parsed.output = files.at(1);
    return parsed;
}

}  // namespace

int runFormatCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<FormatArguments> parsed = parseFormatArguments(args);
    if (!parsed) {
        // The usage string is cut at its first run of three spaces, leaving "format
        // [--no-blank-lines] [INPUT [OUTPUT]]" without the description.
        err << "usage: penmoor-tool " << QString::fromLatin1(kFormatToolCommand.usage).section(QLatin1String("   "), 0, 0)
            << '\n';
        return 2;
    }
    const FileReadResult input = readToolInput(parsed->input, kWholeFileLimit);
    if (!input.ok()) {
        err << "penmoor-tool format: cannot read " << toolInputName(parsed->input) << ": " << input.reason() << '\n';
        return 1;
    }
    if (const std::optional<QString> reason = ToolTextFile::refusal(input.bytes)) {
        err << "penmoor-tool format: cannot lay out " << toolInputName(parsed->input) << ": " << *reason << '\n';
        return 1;
    }
    const QByteArray output = ToolTextFile::changedKeepingEncoding(
        input.bytes, [&](const QString &text) { return ManuscriptLayout::layOut(text, parsed->options).text; });
    const FileWriteResult written = writeToolOutput(parsed->output, output, parsed->input);
    if (!written.ok) {
        err << "penmoor-tool format: cannot write " << toolOutputName(parsed->output) << ": " << written.error << '\n';
        return 1;
    }
    return 0;
}
