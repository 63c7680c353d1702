// Sealed documents: deriving the key from a password (what the busy cursor covers when a sealed
// document is opened or saved under a new password), and sealing and unsealing a
// 1,000,000-character manuscript under a key already derived (what every save and backup costs).
#include "documents/sealed_format.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

QByteArray manuscriptBytes()
{
    const QString paragraph = QStringLiteral("　　夜色渐深，长街上只剩几盏灯笼在风里摇晃。他把信折好，塞进怀里，转身走进了雨中。\r\n");
    QString text;
    while (text.size() < 1000000)
        text += paragraph;
    return text.toUtf8();
}

void BM_DeriveKeyAtTheLimitsForNewFiles(benchmark::State &state)
{
    const QByteArray password = QStringLiteral("一个不太短的口令").toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(SealingKey::deriveForNewFile(password));
}
BENCHMARK(BM_DeriveKeyAtTheLimitsForNewFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SealManuscript(benchmark::State &state)
{
    const auto key = SealingKey::deriveForNewFile("pw");
    const QByteArray text = manuscriptBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(sealBytes(text, *key));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SealManuscript)->Unit(benchmark::kMillisecond);

void BM_UnsealManuscript(benchmark::State &state)
{
    const auto key = SealingKey::deriveForNewFile("pw");
    const QByteArray sealed = sealBytes(manuscriptBytes(), *key);
    for (auto _ : state)
        benchmark::DoNotOptimize(unsealBytes(sealed, *key));
    state.SetBytesProcessed(state.iterations() * sealed.size());
}
BENCHMARK(BM_UnsealManuscript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
