// Any text (UTF-16 units as they come, lone surrogates included): the one-walk count equals the
// reference of regular-expression extractions over the GBK bytes, for both line-break readings.
#include "statistics/text_statistics.h"
#include "fuzz_check.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    for (const LineBreaks lineBreaks : {LineBreaks::EditorCrLf, LineBreaks::AsWritten}) {
        const TextFigures counted = TextStatistics::countFigures(text, lineBreaks);
        const TextFigures reference = TextStatistics::referenceFigures(TextStatistics::systemText(text, lineBreaks));
        FUZZ_CHECK(counted == reference);
    }
    return 0;
}
