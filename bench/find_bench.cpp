// Find-next and replace-all on manuscripts of realistic size (8,000,000 characters are about the
// 16 MB the editor takes) and on the search's worst case: the search over the GBK bytes alone,
// and the whole work a click costs in the real windows over the real editor (reading the editor,
// encoding, searching, selecting or setting the text, and the text-changed handling that follows).
#include "app/main_window.h"
#include "app/search_windows.h"
#include "bench_manuscript.h"
#include "core/gbk_codec.h"
#include "find/find_window.h"
#include "find/replace_window.h"
#include "find/text_search.h"
#include "statistics/regex_service.h"
#include "support/unattended_program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kAbsent = QStringLiteral("不存在的词");
const QString kComma = QStringLiteral("，");

void FindNextOverTheWholeText(benchmark::State &state)
{
    const QByteArray text = GbkCodec::encode(manuscript(state.range(0)));
    const QByteArray search = GbkCodec::encode(kAbsent);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSearch::findNext(text, {}, search, SearchDirection::Down, false));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FindNextOverTheWholeText)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The search's worst case for a plain walk: a search box full of "a" ending in "b" (32,767
// characters, all the box takes) over a text of nothing but "a", so that every start matches all
// but the last byte.
QByteArray worstCaseSearch()
{
    return QByteArray(32'766, 'a') + 'b';
}

void FindNextWorstCase(benchmark::State &state)
{
    const QByteArray text(state.range(0), 'a');
    const QByteArray search = worstCaseSearch();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSearch::findNext(text, {}, search, SearchDirection::Down, false));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FindNextWorstCase)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void ReplaceAllWorstCase(benchmark::State &state)
{
    const QByteArray text(state.range(0), 'a');
    const QByteArray search = worstCaseSearch();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSearch::replaceAll(text, search, "x", false));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReplaceAllWorstCase)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void ReplaceAllCommonCharacter(benchmark::State &state)
{
    const QByteArray text = GbkCodec::encode(manuscript(state.range(0)));
    const QByteArray search = GbkCodec::encode(kComma);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSearch::replaceAll(text, search, ",", false));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReplaceAllCommonCharacter)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The regular-expression find over a 1,000,000-character manuscript: a pattern that runs to a
// miss, one with a class and a repetition, and every chapter-like match counted by replace-all.
void RegexFindOverTheWholeText(benchmark::State &state)
{
    const QString text = manuscript(1'000'000);
    const QString patterns[] = {QStringLiteral("不存在的词"), QStringLiteral("第\\d+号[^，。]*门"), QStringLiteral("[\\u4e00-\\u9fa5]+开会")};
    RegexService service;
    service.preparePattern(patterns[state.range(0)], false);
    for (auto _ : state) {
        RegexService::TextMatch match;
        benchmark::DoNotOptimize(service.firstMatchFrom(text, text.size() / 2, match));
    }
    state.SetItemsProcessed(state.iterations() * text.size() / 2);
}
BENCHMARK(RegexFindOverTheWholeText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void RegexReplaceAllOverTheWholeText(benchmark::State &state)
{
    const QString text = manuscript(1'000'000);
    RegexService service;
    service.preparePattern(QStringLiteral("(\\d+)"), false);
    for (auto _ : state) {
        RegexService::TextReplacement result;
        benchmark::DoNotOptimize(service.replaceAllIn(text, QStringLiteral("<$1>"), result));
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(RegexReplaceAllOverTheWholeText)->Unit(benchmark::kMillisecond);

// The program writing a manuscript of the given length.
struct WritingProgram {
    explicit WritingProgram(qsizetype length)
        : program(folder.path(), PromptAnswer::Ok)
    {
        program.startButton()->click();
        editor()->setPlainText(manuscript(length));
    }
    QPlainTextEdit *editor() { return program.editor(); }

    QTemporaryDir folder;
    UnattendedProgram program;
};

// Clicks "查找下一个" for the search once per iteration, the caret at the text's start each time.
void clickFindNextFromTheStart(benchmark::State &state, WritingProgram &program, const QString &search)
{
    program.program.app.searchWindows().showFindWindow();
    FindWindow *window = program.program.app.searchWindows().findWindow();
    window->findChild<QLineEdit *>(QStringLiteral("编辑框1"))->setText(search);
    QPushButton *findNext = window->findChild<QPushButton *>(QStringLiteral("按钮1"));
    for (auto _ : state) {
        state.PauseTiming();
        program.editor()->moveCursor(QTextCursor::Start);
        state.ResumeTiming();
        findNext->click();
    }
}

// A click on "查找下一个" that runs through the whole text to a miss.
void FindNextInTheEditor(benchmark::State &state)
{
    WritingProgram program(state.range(0));
    clickFindNextFromTheStart(state, program, kAbsent);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FindNextInTheEditor)->Arg(100'000)->Arg(1'000'000)->Arg(8'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on "查找下一个" with the worst-case search over a text of "a" alone, in lines of 65,536
// bytes (each longer than the search, so that a plain walk would compare nearly the whole search at
// every start), from the start to the miss: what the window freezes for.
void FindNextWorstCaseInTheEditor(benchmark::State &state)
{
    QString line(65'535, u'a');
    line += u'\n';
    WritingProgram program(0);
    program.editor()->setPlainText(line.repeated(state.range(0) / line.size()));
    clickFindNextFromTheStart(state, program, QString::fromLatin1(worstCaseSearch()));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FindNextWorstCaseInTheEditor)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on "全部替换" turning every full-width comma into an ASCII one, and back.
void ReplaceAllInTheEditor(benchmark::State &state)
{
    WritingProgram program(state.range(0));
    program.program.app.searchWindows().showReplaceWindow();
    ReplaceWindow *window = program.program.app.searchWindows().replaceWindow();
    auto *searchBox = window->findChild<QLineEdit *>(QStringLiteral("编辑框1"));
    auto *replacementBox = window->findChild<QLineEdit *>(QStringLiteral("编辑框2"));
    QPushButton *replaceAll = window->findChild<QPushButton *>(QStringLiteral("按钮3"));
    bool forth = true;
    for (auto _ : state) {
        state.PauseTiming();
        searchBox->setText(forth ? kComma : QStringLiteral(","));
        replacementBox->setText(forth ? QStringLiteral(",") : kComma);
        forth = !forth;
        state.ResumeTiming();
        replaceAll->click();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReplaceAllInTheEditor)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
