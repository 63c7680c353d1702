// Converting a whole manuscript between the scripts, as the conversion window does on the
// editor's text: a 1,000,000-character novel, bytes only and through the text codec, by the
// tables and by phrases; and laying the same manuscript out for posting.
#include "aids/manuscript_layout.h"
#include "aids/phrase_converter.h"
#include "aids/script_converter.h"
#include "bench_manuscript.h"
#include "core/gbk_codec.h"

#include <benchmark/benchmark.h>

namespace {

void convertBytes(benchmark::State &state)
{
    const QByteArray bytes = GbkCodec::encode(manuscript(1000000));
    const ScriptConverter &converter = ScriptConverter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(bytes, ScriptDirection::ToTraditional));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(convertBytes)->Unit(benchmark::kMillisecond);

void convertEditorText(benchmark::State &state)
{
    const QString text = manuscript(1000000);
    const ScriptConverter &converter = ScriptConverter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convertText(text, ScriptDirection::ToTraditional));
}
BENCHMARK(convertEditorText)->Unit(benchmark::kMillisecond);

// "按词转换（更准确）": the same text by phrases through OpenCC, both ways.
void convertEditorTextByPhrases(benchmark::State &state)
{
    const QString text = manuscript(1000000);
    const auto direction = state.range(0) ? ScriptDirection::ToTraditional : ScriptDirection::ToSimplified;
    const PhraseConverter &converter = PhraseConverter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convertText(text, direction));
}
BENCHMARK(convertEditorTextByPhrases)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 一键排版 of the same manuscript, its paragraphs first stripped of their indents and padded with
// ASCII marks and blank lines, so that every rule has work.
void layOutManuscript(benchmark::State &state)
{
    QString text = manuscript(1000000);
    text.replace(QStringLiteral("\u3000\u3000"), QStringLiteral("  "));
    text.replace(QStringLiteral("，"), QStringLiteral(","));
    text.replace(QStringLiteral("。"), QStringLiteral("."));
    text.replace(QStringLiteral("\n"), QStringLiteral("\n\n\n"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ManuscriptLayout::layOut(text));
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(layOutManuscript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
