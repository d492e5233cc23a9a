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
//                chapter as ShowChapter from the history does;
//   Search       Enter in the Search page with the text typed, until the
//                hits are listed and the first hit's chapter is shown.
//   StepVerse    the session's step to the next verse, from John 3:21 to
//                3:22, with the Commentary page in front of the page below,
//                or the Lookup page in front instead; Matthew Henry has no
//                comment on John 3:21 and one on 3:22-36, so the page reads
//                and shows a whole comment.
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
#include "ui/window/pagesheet.h"
#include "ui/window/readerapplication.h"
#include "ui/window/readerpane.h"
#include "ui/pages/commentarypage.h"
#include "ui/pages/lookuppage.h"
#include "ui/pages/searchpage.h"
#include "core/session/readingsession.h"

#include <QAction>
#include <QComboBox>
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

enum class List { History, BookTree };

// The navigation pane shows the list, which decides how a chapter is marked.
void ShowList(List display)
{
    if (display == List::History)
        Frame->Session().ShowHistory();
    else
        Frame->Session().ShowBookTree();
}

void ShowChapter(benchmark::State& state, Reference chapter, List display)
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
    ShowList(List::BookTree);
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
    ShowList(List::BookTree);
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

void Search(benchmark::State& state, const char* typed, qsizetype expectedHits)
{
    QComboBox* text = Frame->LowerView()->Sheet()->Search()->SearchTextBox();
    for (auto _ : state) {
        state.PauseTiming();
        Frame->Session().ShowBookTree();
        text->setEditText(QString::fromUtf8(typed));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        state.ResumeTiming();
        QCoreApplication::sendEvent(text->lineEdit(), &enter);
    }
    if (Frame->Session().Hits().size() != expectedHits)
        state.SkipWithError("the search did not list the hits expected");
}

enum class Below { Commentary, Lookup };

void StepVerse(benchmark::State& state, Below inFront)
{
    PageSheet* below = Frame->LowerView()->Sheet();
    if (inFront == Below::Commentary)
        below->setCurrentWidget(below->Commentary());
    else
        below->setCurrentWidget(below->Lookup());
    ShowList(List::BookTree);
    Frame->Session().ShowChapter({43, 3, 21});
    for (auto _ : state) {
        state.PauseTiming();
        Frame->Session().MakeVerseActive(EncodeVerseCode({43, 3, 21}));
        state.ResumeTiming();
        Frame->Session().StepToNextVerse();
    }
    if (Frame->Session().CurrentReference() != Reference{43, 3, 22})
        state.SkipWithError("the step did not reach John 3:22");
}

BENCHMARK_CAPTURE(ShowChapter, Psalm119FromTheTree, Reference{19, 119, 1}, List::BookTree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Psalm119At176FromTheHistory, Reference{19, 119, 176},
                  List::History)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Genesis2FromTheTree, Reference{1, 2, 1}, List::BookTree)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Next, ToPsalm119, Reference{19, 118, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Next, ToGenesis2, Reference{1, 1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoTo, Psalm119At176, "ps 119:176", Reference{19, 119, 176})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoTo, Genesis2, "gen 2", Reference{1, 2, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, LordShepherd, "lord shepherd", 22)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, TheCappedAt15000, "the", 15000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepVerse, CommentaryInFront, Below::Commentary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepVerse, LookupInFront, Below::Lookup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    application.Start();
    Frame = application.Window();
    ReaderApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
