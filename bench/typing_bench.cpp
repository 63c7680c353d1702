// Typing into a real editor holding a long manuscript, as a writer feels it: the process's CPU per
// key, all its threads and the work deferred to when typing pauses included, for Penmoor's window
// and for a bare QPlainTextEdit in the same run. Each round types what the end-to-end harness
// types (200 letters, then 20 times Return and 9 letters) as key events through the event loop,
// then lets the program go quiet for two seconds (the paced backup writes in that time). The
// ratios are to the bare editor with the floor's font and with the program's own editor font.
// "penmoor+page" is the program with the writing page set up: a 40-character centred column,
// line spacing 1.5 and the first-line indent (each Return then puts in two full-width spaces).
#include "bench_manuscript.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "support/unattended_program.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>

namespace {

constexpr int kLetters = 200;
constexpr int kReturns = 20;
constexpr int kLettersAfterReturn = 9;
constexpr int kKeys = kLetters + kReturns * (1 + kLettersAfterReturn);
constexpr int kQuietAfterMs = 2000;

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Lets the event loop run, sleeping, for the given time.
void idle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void pressKey(QWidget *editor, Qt::Key key)
{
    QTest::keyClick(editor, key, Qt::NoModifier);
    QCoreApplication::processEvents();
}

// One round of typing at the end of the text; CPU seconds per key, the quiet time after it
// included.
double typeOneRound(QPlainTextEdit *editor)
{
    editor->moveCursor(QTextCursor::End);
    const double start = processCpuSeconds();
    for (int i = 0; i < kLetters; ++i)
        pressKey(editor, Qt::Key(Qt::Key_A + i % 26));
    for (int r = 0; r < kReturns; ++r) {
        pressKey(editor, Qt::Key_Return);
        for (int i = 0; i < kLettersAfterReturn; ++i)
            pressKey(editor, Qt::Key(Qt::Key_A + i));
    }
    idle(kQuietAfterMs);
    return (processCpuSeconds() - start) / kKeys;
}

// Milliseconds of CPU per key by editor and size, for the ratio printed at the end.
std::map<std::pair<QString, qint64>, double> &results()
{
    static std::map<std::pair<QString, qint64>, double> table;
    return table;
}

void measure(benchmark::State &state, const QString &name, QPlainTextEdit *editor)
{
    editor->setPlainText(manuscript(state.range(0)));
    idle(kQuietAfterMs);  // the loaded text's layout and backup settle first
    // The idle cost of the quiet time is subtracted, as the end-to-end harness does.
    const double idleStart = processCpuSeconds();
    idle(kQuietAfterMs);
    const double idlePerKey = (processCpuSeconds() - idleStart) / kKeys;
    double total = 0;
    for (auto _ : state) {
        const double perKey = typeOneRound(editor) - idlePerKey;
        state.SetIterationTime(perKey);
        total += perKey;
    }
    results()[{name, state.range(0)}] = total / double(state.iterations()) * 1000.0;
}

// A bare editor with the font of the end-to-end harness's floor (12 points), and one with the
// editor font the program is given (16 points), which costs more to lay out and paint on its own.
void typeIntoBareEditor(benchmark::State &state, int points, const QString &name)
{
    QPlainTextEdit editor;
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(points);
    editor.setFont(font);
    editor.resize(1000, 750);
    editor.show();
    measure(state, name, &editor);
}

void TypeIntoBareEditor(benchmark::State &state)
{
    typeIntoBareEditor(state, 12, QStringLiteral("bare"));
}

void TypeIntoBareEditorAt16Points(benchmark::State &state)
{
    typeIntoBareEditor(state, 16, QStringLiteral("bare16"));
}

void TypeIntoPenmoor(benchmark::State &state)
{
    QTemporaryDir folder;
    UnattendedProgram program(folder.path());
    program.startButton()->click();
    measure(state, QStringLiteral("penmoor"), program.editor());
}

void TypeIntoPenmoorWithPage(benchmark::State &state)
{
    QTemporaryDir folder;
    const Settings settings(AppPaths{folder.path(), folder.path(), QDir(folder.path()).filePath(QStringLiteral("exchange.txt"))});
    settings.writeText(SettingSection::text, SettingKey::columnChars, QStringLiteral("40"));
    settings.writeNumber(SettingSection::text, SettingKey::lineSpacing, 150);
    settings.writeFlag(SettingSection::text, SettingKey::firstLineIndent, true);
    UnattendedProgram program(folder.path());
    program.startButton()->click();
    measure(state, QStringLiteral("penmoor+page"), program.editor());
}

constexpr qint64 kSizes[] = {10'000, 100'000, 1'000'000};

void registerBenchmarks()
{
    for (const qint64 size : kSizes) {
        benchmark::RegisterBenchmark("TypeIntoBareEditor", TypeIntoBareEditor)->Arg(size)->UseManualTime()
            ->Iterations(3)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("TypeIntoBareEditorAt16Points", TypeIntoBareEditorAt16Points)->Arg(size)
            ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("TypeIntoPenmoor", TypeIntoPenmoor)->Arg(size)->UseManualTime()
            ->Iterations(3)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("TypeIntoPenmoorWithPage", TypeIntoPenmoorWithPage)->Arg(size)->UseManualTime()
            ->Iterations(3)->Unit(benchmark::kMillisecond);
    }
}

void printRatios()
{
    std::printf("\nCPU ms per key (all threads, quiet time after typing included)\n");
    std::printf("%10s %10s %10s %10s %8s %8s %12s %8s %8s\n", "chars", "bare", "bare16", "penmoor", "ratio", "ratio16",
                "penmoor+page", "ratio", "ratio16");
    for (const qint64 size : kSizes) {
        const auto bare = results().find({QStringLiteral("bare"), size});
        const auto bare16 = results().find({QStringLiteral("bare16"), size});
        const auto penmoor = results().find({QStringLiteral("penmoor"), size});
        const auto page = results().find({QStringLiteral("penmoor+page"), size});
        if (bare == results().end() || bare16 == results().end() || penmoor == results().end())
            continue;
        std::printf("%10lld %10.3f %10.3f %10.3f %7.2fx %7.2fx", static_cast<long long>(size), bare->second,
                    bare16->second, penmoor->second, penmoor->second / bare->second, penmoor->second / bare16->second);
        if (page != results().end())
            std::printf(" %12.3f %7.2fx %7.2fx", page->second, page->second / bare->second, page->second / bare16->second);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
