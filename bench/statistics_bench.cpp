// The editor's text-changed handling on manuscripts of realistic size: the single-pass counts
// against the regular-expression reference, and the handling as a keystroke pays for it.
#include "core/system_clock.h"
#include "statistics/paragraph_figures.h"
#include "statistics/text_change_handler.h"
#include "statistics/text_statistics.h"
#include "statistics/word_count_text.h"
#include "bench_manuscript.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

void CountFigures(benchmark::State &state)
{
    const QString text = manuscript(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextStatistics::countFigures(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CountFigures)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void ReferenceFigures(benchmark::State &state)
{
    const QByteArray text = TextStatistics::systemText(manuscript(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextStatistics::referenceFigures(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReferenceFigures)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One keystroke: a character appended to the last paragraph of the manuscript, the kept figures
// brought up to date, then the handling with the daily marks due (setting.ini looked at, and
// written on the first run).
void TextChangeHandling(benchmark::State &state)
{
    QTemporaryDir folder;
    SystemClock clock;
    TextChangeHandler handler(AppPaths{folder.path(), folder.path(), {}}, clock);
    const QString text = manuscript(state.range(0));
    ParagraphFigures figures;
    figures.reset(text);
    const QString lastParagraphLoaded = text.mid(text.lastIndexOf(u'\n') + 1);
    QString lastParagraph = lastParagraphLoaded;
    TextChange change;
    for (auto _ : state) {
        // A paragraph grows by a sentence or so, then the writer starts the next one.
        lastParagraph = lastParagraph.size() < lastParagraphLoaded.size() + 100 ? lastParagraph + u'字' : lastParagraphLoaded;
        figures.replace(figures.paragraphCount() - 1, 1, {lastParagraph});
        change.figures = figures.totals();
        benchmark::DoNotOptimize(handler.handle(change));
    }
}
BENCHMARK(TextChangeHandling)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void WindowText(benchmark::State &state)
{
    const TextFigures figures = TextStatistics::countFigures(manuscript(100'000));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordCountText::windowText(figures, 10));
        benchmark::DoNotOptimize(WordCountText::statusText(figures.current()));
    }
}
BENCHMARK(WindowText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
