/*
 * Implements the names subcommand of penmoor-tool. parseNamesArguments reads the arguments into a
 * kind, a suffix and a count, or rejects them. runNamesCommand checks the suffix, drives a
 * NameGenerator over a SystemRandom, and writes each name, decoded from code page 936, on its own
 * line. Bad arguments print a usage line and return 2; success returns 0.
 */
#include "aids/names_tool_command.h"

#include "aids/name_generator.h"
#include "core/gbk_codec.h"
#include "core/system_random.h"

#include <optional>

namespace {

// Far more than anyone reads, yet a bound: a mistyped count does not flood the terminal for hours.
constexpr int kMostNames = 100000;

struct NamesArguments {
    bool place = false;
    QString suffix;
    int count = 1;
};

std::optional<NamesArguments> parseNamesArguments(const QStringList &args)
{
    NamesArguments parsed;
    std::optional<QString> kind;
    std::optional<QString> suffix;
    bool countGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--suffix")) {
            // Each option may appear only once and needs a following value; whatever that value
            // is, even another option's name, is taken as given.
            if (suffix || i + 1 >= args.size())
                return std::nullopt;
            suffix = args.at(++i);
        } else if (arg == QLatin1String("--count")) {
            if (countGiven || i + 1 >= args.size())
                return std::nullopt;
            countGiven = true;
            bool isNumber = false;
            parsed.count = args.at(++i).toInt(&isNumber);
            // A failed toInt, zero, a negative number or a value above kMostNames rejects the
            // whole command.
            if (!isNumber || parsed.count < 1 || parsed.count > kMostNames)
                return std::nullopt;
        } else if (!kind && (arg == QLatin1String("person") || arg == QLatin1String("place"))) {
            kind = arg;
        } else {
            // Any other word, whether an unknown option or a stray argument, rejects the command.
            return std::nullopt;
        }
    }
    if (!kind)
        return std::nullopt;
    parsed.place = *kind == QLatin1String("place");
    if (suffix && !parsed.place)
        return std::nullopt;  // a person has no suffix
    // Without --suffix, a place name gets the window's first suffix; an explicit --suffix "" gives
    // no suffix.
    parsed.suffix = suffix.value_or(NameGenerator::placeSuffixes().front());
    return parsed;
}

}  // namespace

int runNamesCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<NamesArguments> parsed = parseNamesArguments(args);
    if (!parsed) {
        // The usage text is cut at its first run of three spaces, which drops the description and
        // keeps the syntax.
        err << "usage: penmoor-tool " << QString::fromLatin1(kNamesToolCommand.usage).section(QLatin1String("   "), 0, 0)
            << " (N from 1 to " << kMostNames << ")\n";
        return 2;
    }
    // The suffix becomes code-page-936 bytes joined to the generated characters, so it must
    // encode, and a line break in it would split one name over two output lines.
    if (!GbkCodec::fitsGbk(parsed->suffix) || parsed->suffix.contains(u'\n') || parsed->suffix.contains(u'\r')) {
        err << "penmoor-tool names: the suffix must be one line of characters GBK can encode\n";
        return 2;
    }
    SystemRandom random;
    NameGenerator generator(random);
    const QByteArray suffix = GbkCodec::encode(parsed->suffix);
    for (int i = 0; i < parsed->count; ++i)
        out << GbkCodec::decode(parsed->place ? generator.placeName(suffix) : generator.personName()) << '\n';
    out.flush();
    return 0;
}
