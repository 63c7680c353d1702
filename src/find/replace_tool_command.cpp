/*
 * Runs the command-line replace: it parses the arguments into search, replacement and optional
 * input and output names, reads the input whole, runs TextSearch::replaceAll on its GBK form, and
 * writes the result. Bad usage exits with 2, a read, refusal or write failure with 1 and a message
 * on the error stream, and success with 0 and a count line. UTF-8 input is converted to GBK for
 * the search and back to UTF-8 afterwards, keeping a leading byte-order mark. When nothing
 * matched, the input bytes are written out unchanged.
 */
#include "find/replace_tool_command.h"

#include "core/editor_limits.h"
#include "core/gbk_codec.h"
#include "core/regular_file.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "platform/output_file.h"
#include "find/text_search.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

struct ReplaceArguments {
    bool matchCase = false;
    QString search;
    QString replacement;
    // Both names default to "-", so leaving them out means the standard streams.
    QString input = u"-"_s;
    QString output = u"-"_s;
};

std::optional<ReplaceArguments> parseArguments(const QStringList &args)
{
    ReplaceArguments parsed;
    QStringList words;
    bool optionsEnded = false;
    for (const QString &arg : args) {
        // Before "--", "--match-case" sets the flag, and any other word starting with '-' and
        // longer than one character is refused. A lone "-" is a word; after "--" every argument is
        // a word.
        if (!optionsEnded && arg == "--"_L1) {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--match-case"_L1) {
            parsed.matchCase = true;
        } else if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            return std::nullopt;
        } else {
            words << arg;
        }
    }
    // Two to four words: search, replacement, then input and output; e.g. "a b in.txt" leaves
    // output as "-".
    if (words.size() < 2 || words.size() > 4)
        return std::nullopt;
    parsed.search = words.at(0);
    parsed.replacement = words.at(1);
    if (words.size() > 2)
        parsed.input = words.at(2);
    if (words.size() > 3)
        parsed.output = words.at(3);
    return parsed;
}

// Why the text was left as it was: the result would be larger than the editor takes.
QString refusalReason(const ReplaceAllResult &result)
{
    // The same two refusals the editor's replace-all words, given here in bytes and line feeds.
    if (result.outcome == ReplaceAllOutcome::TooManyLines) {
        return u"the result would hold %1 line feeds, more than the %2 lines Penmoor's editor takes"_s
            .arg(result.lineFeeds)
            .arg(kMostDocumentLines);
    }
    return u"the result would hold %1 bytes, more than the %2 bytes Penmoor's editor takes"_s.arg(result.size).arg(
        kLargestDocumentFile);
}

}  // namespace

int runReplaceCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    const std::optional<ReplaceArguments> parsed = parseArguments(args);
    if (!parsed) {
        // Only the usage string's part before its three-space gap is printed, dropping the
        // description.
        err << "usage: penmoor-tool " << QString::fromLatin1(kReplaceToolCommand.usage).section("   "_L1, 0, 0) << '\n';
        return 2;
    }
    const FileReadResult input = readToolInput(parsed->input, kWholeFileLimit);
    const QString inputName = toolInputName(parsed->input);
    if (!input.ok()) {
        err << "penmoor-tool replace: cannot read " << inputName << ": " << input.reason() << '\n';
        return 1;
    }

    // A UTF-8 file is searched as the same text in GBK and written back in UTF-8; only a file that
    // goes there and back unchanged is taken, so nothing outside the matches can change.
    const bool utf8 = GbkCodec::isUtf8Text(input.bytes);
    const bool byteOrderMark = utf8 && input.bytes.startsWith(kUtf8ByteOrderMark);
    // A file that isUtf8Text accepts, but whose bytes after any mark are not all valid UTF-8, is
    // refused.
    if (utf8 && !QByteArrayView(input.bytes).sliced(byteOrderMark ? kUtf8ByteOrderMark.size() : 0).isValidUtf8()) {
        err << "penmoor-tool replace: cannot read " << inputName
            << ": it starts as UTF-8 but holds bytes that are no UTF-8 character\n";
        return 1;
    }
    // Input that is not UTF-8 is searched as its bytes stand, taken as GBK.
    const QByteArray text = utf8 ? GbkCodec::fromUtf8Text(input.bytes) : input.bytes;
    const ReplaceAllResult result = TextSearch::replaceAll(text, GbkCodec::encode(parsed->search),
                                                           GbkCodec::encode(parsed->replacement), parsed->matchCase);
    // A refused result never reaches writeToolOutput, so an OUTPUT file is left as it was.
    if (!result.replaced()) {
        err << "penmoor-tool replace: " << refusalReason(result) << "; nothing was written\n";
        return 1;
    }
    QByteArray output = input.bytes;
    // With zero matches the input bytes are written back unconverted, so the UTF-8 round trip
    // never alters a file that needed no change.
    if (result.count > 0) {
        output = utf8 ? (byteOrderMark ? kUtf8ByteOrderMark.toByteArray() : QByteArray())
                + GbkCodec::decode(result.text).toUtf8()
                      : result.text;
    }

    const FileWriteResult written = writeToolOutput(parsed->output, output, parsed->input);
    if (!written.ok) {
        err << "penmoor-tool replace: cannot write " << toolOutputName(parsed->output) << ": "
            << written.error << '\n';
        return 1;
    }
    // The count goes to the error stream, which keeps standard output for the text when OUTPUT is
    // "-".
    err << "replaced " << result.count << '\n';
    return 0;
}
