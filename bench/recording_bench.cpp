// The recorder's file work: one reading's worth of sound (a tenth of a second) added to the
// recording file with its header kept right, and the save of an hour's recording, which moves
// the file. Both run on the user-interface thread, so both must stay far below a frame.
#include "audio/recording_file.h"
#include "audio/wav_header.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPieceBytes = RecordingFormat::kBytesPerSecond / 10;

void AppendATenthOfASecond(benchmark::State &state)
{
    QTemporaryDir dir;
    RecordingFile file(dir.filePath(QStringLiteral("r.wav")));
    file.create();
    const QByteArray piece(kPieceBytes, '\x11');
    for (auto _ : state)
        benchmark::DoNotOptimize(file.append(piece));
    state.SetBytesProcessed(state.iterations() * kPieceBytes);
}
BENCHMARK(AppendATenthOfASecond)->Unit(benchmark::kMicrosecond);

void SaveAnHourLongRecording(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("r.wav"));
    const QString saved = dir.filePath(QStringLiteral("saved.wav"));
    {
        RecordingFile file(recording);
        file.create();
        file.append(QByteArray(RecordingFormat::kBytesPerSecond * 3600, '\x11'));
    }
    bool there = true;
    for (auto _ : state) {
        // Back and forth, so every round moves a whole hour.
        benchmark::DoNotOptimize(there ? RecordingFile::moveFile(recording, saved) : RecordingFile::moveFile(saved, recording));
        there = !there;
    }
}
BENCHMARK(SaveAnHourLongRecording)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
