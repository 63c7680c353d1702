// The automatic backup's work, done when typing pauses and off the keystroke path: the bytes of
// the editor's text, and the durable replace of the backup file.
#include "documents/backup_copy.h"
#include "bench_manuscript.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The bytes of a backup: the editor's text as GBK with CR LF line breaks.
void BackupBytes(benchmark::State &state)
{
    const QString text = manuscript(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(BackupCopy::systemBytes(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BackupBytes)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the background writer does per write: encode to GBK with CR LF and replace the file
// durably. Writes that fall behind are coalesced to the latest text.
void BackupWrite(benchmark::State &state)
{
    QTemporaryDir folder;
    BackupCopy copy(folder.path());
    const QString text = manuscript(state.range(0));
    for (auto _ : state) {
        copy.schedule(BackupRequest{QStringLiteral("第一章 雨夜"), text, {}, {}});
        if (!copy.flush().ok())
            state.SkipWithError("backup failed");
    }
}
BENCHMARK(BackupWrite)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
