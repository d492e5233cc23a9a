// The reader window with a study of 10,000 bookmarks, notes and highlights
// (filledstudy.h) against the same window on an empty study file, both
// built in this run, offscreen, on the real modules:
//   ShowChapter  Psalm 119 chosen in the book tree, shown with the marks
//                of the study;
//   ListFilled   View → Bookmarks or View → Notes, until the navigation
//                pane holds the list; the bookmarks with the start of each
//                verse as kept from the last listing, and Cold, read afresh
//                as after a change of the translation in front;
//   Search       Enter in the Search page with "lord shepherd" typed, in the
//                notes (100 of them match) and in the Bible's text (22
//                verses), until the hits are listed and the first hit's
//                chapter is shown.
//
//     XDG_CONFIG_HOME=build/test-modules-config VERSORA_MODULE_DIR=build/test-modules
//     build/bench/bench_studywindow --benchmark_repetitions=10
//     --benchmark_report_aggregates_only=true
// (one command line; the study files are temporary, the user's is untouched)

#include "filledstudy.h"

#include "ui/pages/searchpage.h"
#include "ui/window/mainwindow.h"
#include "ui/window/pagesheet.h"
#include "ui/window/readerpane.h"
#include "ui/window/readerprogram.h"
#include "core/session/readingsession.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A reader started on a study folder of its own.
struct StudyWindow {
    explicit StudyWindow(bool filled)
    {
        const QString studyFolder = dataHome.filePath(QStringLiteral("Versora"));
        QDir().mkpath(studyFolder);
        if (filled) {
            StudyStore store(studyFolder + QStringLiteral("/study.db"));
            Fill(store);
        }
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        program = std::make_unique<ReaderProgram>(QString());
    }

    [[nodiscard]] MainWindow& Frame() const { return program->Frame(); }
    [[nodiscard]] ReadingSession& Session() const { return program->Session(); }

    QTemporaryDir dataHome;
    std::unique_ptr<ReaderProgram> program;
};

StudyWindow* Full = nullptr;
StudyWindow* Empty = nullptr;

StudyWindow& Window(bool full)
{
    return full ? *Full : *Empty;
}

void ShowChapter(benchmark::State& state, bool full)
{
    ReadingSession& session = Window(full).Session();
    session.ShowBookTree();
    for (auto _ : state)
        session.ShowChapter({19, 119, 1});
}
BENCHMARK_CAPTURE(ShowChapter, Psalm119FromTheTreeEmptyStudy, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Psalm119FromTheTreeFullStudy, true)
    ->Unit(benchmark::kMillisecond);

void ListFilled(benchmark::State& state, void (ReadingSession::*show)(), bool cold = false)
{
    ReadingSession& session = Full->Session();
    PageSheet& translations = *Full->Frame().UpperView()->Sheet();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            // The starts kept are then another translation's.
            translations.setCurrentIndex(1);
            (session.*show)();
            session.ShowBookTree();
            translations.setCurrentIndex(0);
        }
        session.ShowBookTree();
        state.ResumeTiming();
        (session.*show)();
    }
    if (session.ShownList().Entries().size() != ItemsOfEachKind)
        state.SkipWithError("the list does not hold every item");
}
BENCHMARK_CAPTURE(ListFilled, Bookmarks, &ReadingSession::ShowBookmarks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListFilled, BookmarksCold, &ReadingSession::ShowBookmarks, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListFilled, Notes, &ReadingSession::ShowNotes)->Unit(benchmark::kMillisecond);

void Search(benchmark::State& state, bool inNotes, qsizetype expectedHits)
{
    SearchPage& page = *Full->Frame().LowerView()->Sheet()->Search();
    page.InNotesBox()->setChecked(inNotes);
    QComboBox* text = page.SearchTextBox();
    for (auto _ : state) {
        state.PauseTiming();
        Full->Session().ShowBookTree();
        text->setEditText(QStringLiteral("lord shepherd"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        state.ResumeTiming();
        QCoreApplication::sendEvent(text->lineEdit(), &enter);
    }
    if (Full->Session().Hits().size() != expectedHits)
        state.SkipWithError("the search did not list the hits expected");
}
BENCHMARK_CAPTURE(Search, LordShepherdInTheNotes, true, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, LordShepherdInTheText, false, 22)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(versora);
    QApplication application(argc, argv);
    StudyWindow empty(false);
    StudyWindow full(true);
    Empty = &empty;
    Full = &full;
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
