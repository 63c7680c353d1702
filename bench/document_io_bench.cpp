// Opening and saving whole documents: a 1,000,000-character manuscript as a GBK .txt and as a
// .qmf, and a text file just below the largest the open command takes, its worst case.
#include "documents/document_key.h"
#include "documents/document_file.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times opening, saving and comparing whole documents against files prepared once in a temporary
// folder. The first call to documents() builds a single Documents, writing the .txt, the .qmf and
// the large text file before any timed loop starts. Every benchmark then reads or rewrites those
// same paths with the same text and key, so the files stay alike whatever the order the benchmarks
// run in. Bytes processed use each file's size on disk, read after the loop.
const QByteArray kKey = QByteArray(kFixedKeyText) + "password";

// Chinese prose with punctuation, some Latin letters and digits, a line break every paragraph.
QString manuscript(qsizetype characters)
{
    const QString paragraph = QStringLiteral(
        "　　夜色渐深，长街上只剩几盏灯笼在风里摇晃。他把信折好，塞进怀里，转身走进了雨中。"
        "第12回的伏笔，到这里才算收住；Chapter one ends here.\n");
    QString text;
    // The loop can overshoot by up to one paragraph before the truncate, hence the extra room.
    text.reserve(characters + paragraph.size());
    while (text.size() < characters)
        text += paragraph;
    // The result is exactly the asked length, even if that cuts a paragraph short.
    text.truncate(characters);
    return text;
}

// Members start in declaration order, so dir exists before the paths that call dir.filePath are
// built.
struct Documents {
    QTemporaryDir dir;
    QString text = manuscript(1000000);
    QString txtPath = dir.filePath(QStringLiteral("稿.txt"));
    QString qmfPath = dir.filePath(QStringLiteral("稿.qmf"));
    QString hugePath = dir.filePath(QStringLiteral("巨.txt"));
    qint64 hugeBytes = 0;

    Documents()
    {
        writeDocumentFile(txtPath, text, DocumentFormat::newDocument(), kKey);
        writeDocumentFile(qmfPath, text, DocumentFormat::encryptedDocument(), kKey);
        const QString huge = manuscript(8 * 1000 * 1000);  // about 16 MB in GBK, within kLargestDocumentFile
        writeDocumentFile(hugePath, huge, DocumentFormat::newDocument(), kKey);
        hugeBytes = QFileInfo(hugePath).size();
    }
};

Documents &documents()
{
    // Built on the first benchmark's call, outside its timed loop, and only once, however often
    // the library reruns a benchmark function.
    static Documents instance;
    return instance;
}

void openGbkText(benchmark::State &state)
{
    Documents &d = documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlainDocumentFile(d.txtPath));
    state.SetBytesProcessed(state.iterations() * QFileInfo(d.txtPath).size());
}

void saveGbkText(benchmark::State &state)
{
    Documents &d = documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDocumentFile(d.txtPath, d.text, DocumentFormat::newDocument(), kKey));
    state.SetBytesProcessed(state.iterations() * QFileInfo(d.txtPath).size());
}

void openEncrypted(benchmark::State &state)
{
    Documents &d = documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(readEncryptedDocumentFile(d.qmfPath, kKey));
    state.SetBytesProcessed(state.iterations() * QFileInfo(d.qmfPath).size());
}

void saveEncrypted(benchmark::State &state)
{
    Documents &d = documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDocumentFile(d.qmfPath, d.text, DocumentFormat::encryptedDocument(), kKey));
    state.SetBytesProcessed(state.iterations() * QFileInfo(d.qmfPath).size());
}

// The text matches what the constructor and saveGbkText wrote to txtPath, so this times the
// unchanged case.
void compareUnchangedText(benchmark::State &state)
{
    Documents &d = documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(documentFileMatches(d.txtPath, d.text, DocumentFormat::newDocument(), kKey));
    state.SetBytesProcessed(state.iterations() * QFileInfo(d.txtPath).size());
}

void openLargestText(benchmark::State &state)
{
    Documents &d = documents();
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlainDocumentFile(d.hugePath));
    // The size is taken once in the constructor, as nothing rewrites this file.
    state.SetBytesProcessed(state.iterations() * d.hugeBytes);
}

}  // namespace

BENCHMARK(openGbkText)->Unit(benchmark::kMillisecond);
BENCHMARK(saveGbkText)->Unit(benchmark::kMillisecond);
BENCHMARK(openEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(saveEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(compareUnchangedText)->Unit(benchmark::kMillisecond);
BENCHMARK(openLargestText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
