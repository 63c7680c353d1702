// Converting a whole manuscript between the scripts, as the conversion window does on the
// editor's text: a 1,000,000-character novel, bytes only and through the text codec.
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

}  // namespace

BENCHMARK_MAIN();
