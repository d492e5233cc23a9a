// The reader window as a user drives it, offscreen, on the real modules: the
// program's own window is built once the way the program starts, then
//   ShowChapter  the reading session asked for a chapter, as the book tree and
//                the history ask: the visible page reads the chapter from
//                its module, shows and marks it and adds it to the history;
//   Next         the " >>> " menu item, which moves to the next chapter and
//                shows it;
//   GoTo         Enter in the Go to Reference box with the reference typed,
//                until its chapter is shown: the text is read, the history
//                list is filled anew and its first entry, selected, shows the
//                chapter as ShowChapter from the history does.
// Psalm 119 is the longest chapter; Genesis 2 an ordinary one. Chosen in the
// book tree, a chapter is shown from its top; at its last verse (as from the
// history) the whole chapter is laid out to bring that verse into view.
//
//     XDG_CONFIG_HOME=build/test-modules-config VERSORA_MODULE_DIR=build/test-modules
//     build/bench/bench_readerwindow --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
// (one command line)
//
// The median of the repetitions is the figure to read. Start-up and memory
// are measured on the whole process by bench/startup.sh.

#include "ui/window/gotoreferencebox.h"
#include "ui/window/mainwindow.h"
#include "ui/window/readerapplication.h"
#include "core/session/readingsession.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <benchmark/benchmark.h>

namespace {

MainWindow* Frame = nullptr;

QAction* MenuAction(const QString& text)
{
    for (QAction* action : Frame->menuBar()->cornerWidget()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The navigation pane shows the list, which decides how a chapter is marked.
void ShowList(NavigationDisplay display)
{
    if (display == NavigationDisplay::History)
        Frame->Session().ShowHistory();
    else
        Frame->Session().ShowBookTree();
}

void ShowChapter(benchmark::State& state, Reference chapter, NavigationDisplay display)
{
    ShowList(display);
    for (auto _ : state)
        Frame->Session().ShowChapter(chapter);
}

void Next(benchmark::State& state, Reference before)
{
    QAction* next = MenuAction(QStringLiteral(" >>> "));
    if (next == nullptr) {
        state.SkipWithError("no \" >>> \" menu item");
        return;
    }
    ShowList(NavigationDisplay::BookTree);
    for (auto _ : state) {
        state.PauseTiming();
        Frame->Session().MakeVerseActive(EncodeVerseCode(before));
        state.ResumeTiming();
        next->trigger();
    }
}

void GoTo(benchmark::State& state, const char* typed, Reference expected)
{
    GoToReferenceBox* box = Frame->GoToBox();
    ShowList(NavigationDisplay::BookTree);
    for (auto _ : state) {
        state.PauseTiming();
        Frame->Session().MakeVerseActive(EncodeVerseCode({1, 1, 1}));
        box->Open();
        box->Entry()->setText(QString::fromUtf8(typed));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        state.ResumeTiming();
        QCoreApplication::sendEvent(box->Entry(), &enter);
    }
    if (Frame->Session().CurrentReference() != expected || box->isVisible())
        state.SkipWithError("the typed reference was not shown");
}

BENCHMARK_CAPTURE(ShowChapter, Psalm119FromTheTree, Reference{19, 119, 1}, NavigationDisplay::BookTree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Psalm119At176FromTheHistory, Reference{19, 119, 176},
                  NavigationDisplay::History)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Genesis2FromTheTree, Reference{1, 2, 1}, NavigationDisplay::BookTree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Next, ToPsalm119, Reference{19, 118, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Next, ToGenesis2, Reference{1, 1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoTo, Psalm119At176, "ps 119:176", Reference{19, 119, 176})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoTo, Genesis2, "gen 2", Reference{1, 2, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    application.Start();
    Frame = application.MainFrame();
    ReaderApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
