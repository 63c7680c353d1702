#include "statistics/stats_tool_command.h"

#include "core/regular_file.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "documents/document_codec.h"
#include "documents/document_file.h"
#include "statistics/text_statistics.h"
#include "statistics/word_count_text.h"

#include <optional>

int runStatsCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() > 1 || (args.size() == 1 && args.front().startsWith(u'-') && args.front().size() > 1)) {
        err << "usage: penmoor-tool " << kStatsToolCommand.usage << '\n';
        return 2;
    }
    const bool fromFile = args.size() == 1 && args.front() != QLatin1String("-");
    // The editor's limit: the figures are those of the text the editor would hold.
    const FileReadResult read = fromFile ? readRegularFile(args.front(), kLargestDocumentFile) : readStandardInput(kLargestDocumentFile);
    if (!read.ok()) {
        err << "penmoor-tool stats: cannot read " << (fromFile ? args.front() : QStringLiteral("standard input"))
            << ": " << read.reason() << '\n';
        return 1;
    }
    // The same text the editor would hold after opening the file, counted the way its
    // text-changed handler counts it; a terminal has no points gate.
    // The editor takes CR LF as one line break and a CR that no LF follows as a line break of its
    // own.
    QString text = DocumentCodec::decodePlain(read.bytes).text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const TextFigures figures = TextStatistics::countFigures(text, LineBreaks::EditorCrLf);
    const QString shown = WordCountText::windowText(figures, 0);
    for (const QString &line : shown.split(QStringLiteral("\r\n")))
        out << line << '\n';
    return 0;
}
