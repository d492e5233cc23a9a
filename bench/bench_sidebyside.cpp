// The translations side by side, offscreen, on the real modules, through the
// program's own window: every installed translation (up to three) in
// columns, against the single translation the tabs show.
//   SideBySide   the session asked for a chapter while the columns are
//                shown: each translation's chapter read and marked, the
//                rows aligned and the table laid out, and the hidden tab in
//                front showing the chapter as it always does;
//   Tabs         the same with the tabs shown;
//   VerseStep    Ctrl+Down within the chapter: the active label moved in
//                every column.
//
//     XDG_CONFIG_HOME=build/test-modules-config VERSORA_MODULE_DIR=build/test-modules
//     build/bench/bench_sidebyside --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
// (one command line)
//
// With VERSORA_SHOTS set to a folder, it first saves the window side by side
// there, Psalm 119 and John 3, light and dark (sbs-*.png).

#include "ui/pages/sidebysidepage.h"
#include "ui/window/mainwindow.h"
#include "ui/window/readerapplication.h"
#include "ui/window/readerpane.h"
#include "core/session/readingsession.h"
#include "core/style/colourscheme.h"

#include <algorithm>

#include <QDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

MainWindow* Frame = nullptr;

void ShowColumns(bool sideBySide)
{
    ReaderPane* pane = Frame->UpperView();
    if (!sideBySide) {
        pane->ShowSheet();
        return;
    }
    QList<qsizetype> columns;
    const qsizetype open = Frame->Session().Texts().Translations().size();
    for (qsizetype i = 0; i < std::min<qsizetype>(3, open); ++i)
        columns.append(i);
    pane->ShowSideBySide(columns);
}

void ShowChapter(benchmark::State& state, Reference chapter, bool sideBySide)
{
    ShowColumns(sideBySide);
    Frame->Session().ShowBookTree();
    for (auto _ : state)
        Frame->Session().ShowChapter(chapter);
    state.counters["columns"] =
        sideBySide ? double(Frame->UpperView()->SideBySide()->Translations().size()) : 1.0;
    ShowColumns(false);
}

void VerseStep(benchmark::State& state, Reference chapter, bool sideBySide)
{
    ShowColumns(sideBySide);
    Frame->Session().ShowChapter(chapter);
    for (auto _ : state) {
        state.PauseTiming();
        Frame->Session().MakeVerseActive(EncodeVerseCode(chapter));
        state.ResumeTiming();
        Frame->Session().StepToNextVerse();
    }
    ShowColumns(false);
}

// The dark look as a dark desktop gives it, without the desktop's own colours.
void SaveShots(const QString& folder)
{
    QDir().mkpath(folder);
    Frame->resize(1100, 800);
    ShowColumns(true);
    for (const ColourScheme scheme : {ColourScheme::Light, ColourScheme::Dark}) {
        Frame->Session().Look().SetScheme(scheme);
        const QString name = scheme == ColourScheme::Light ? u"light"_s : u"dark"_s;
        Frame->Session().GoToReference({19, 119, 105});
        Frame->grab().save(folder + u"/sbs-psalm119-"_s + name + u".png"_s);
        Frame->Session().GoToReference({43, 3, 16});
        Frame->grab().save(folder + u"/sbs-john3-"_s + name + u".png"_s);
    }
    Frame->Session().Look().SetScheme(ColourScheme::Light);
    ShowColumns(false);
}

BENCHMARK_CAPTURE(ShowChapter, Psalm119SideBySide, Reference{19, 119, 1}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Psalm119Tabs, Reference{19, 119, 1}, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, John3SideBySide, Reference{43, 3, 1}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, John3Tabs, Reference{43, 3, 1}, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerseStep, Psalm119SideBySide, Reference{19, 119, 100}, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VerseStep, Psalm119Tabs, Reference{19, 119, 100}, false)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    application.Start();
    Frame = application.Window();
    ReaderApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("VERSORA_SHOTS"); !shots.isEmpty())
        SaveShots(shots);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
