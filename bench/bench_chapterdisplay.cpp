// What the reader pays to show a chapter once its document is read: stream
// the RTF into the text control, find every verse's label, and mark the
// active verse and the search words — offscreen, on the real KJV.
//
//     XDG_CONFIG_HOME=build/test-modules-config VERSORA_MODULE_DIR=build/test-modules
//     build/bench/bench_chapterdisplay --benchmark_repetitions=10
//
// The median of the repetitions is the figure to read.

#include "app/profile.h"
#include "appearance/stylesheet.h"
#include "data/errorreport.h"
#include "reader/autoricheditctrl.h"
#include "reader/biblemodulereader.h"
#include "reader/versemarking.h"
#include "scripture/modulecatalogue.h"
#include "session/readingsession.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void ShowChapter(benchmark::State& state, Reference active, const QString& term)
{
    static BibleModuleReader reader;
    QString document;
    QList<quint32> codes;
    try {
        reader.OpenModule(ModulePath(QStringLiteral("KJV")));
        reader.BuildChapterDocument(SharedStyleSheet().documentHeader, active.book,
                                    active.chapter, document, codes);
    } catch (const ModuleError& error) {
        state.SkipWithError(qUtf8Printable(FormatErrorText(error)));
        return;
    }
    // Reached from the search hits of the term, which are marked.
    ReadingSession session({active, {}});
    if (!session.Search(term, {}) || !session.RunSearch(reader.OpenedModule())
        || session.Display() != NavigationDisplay::SearchHits) {
        state.SkipWithError("the term was not found");
        return;
    }
    CAutoRichEditCtrl control;
    control.resize(480, 320);
    VersePositionMap map;
    for (auto _ : state)
        VerseMarking(control, map, session).DisplayChapter(document, codes);
    state.counters["verses"] = double(map.Size());
}

BENCHMARK_CAPTURE(ShowChapter, Psalm119, Reference{19, 119, 176}, QStringLiteral("law"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowChapter, Genesis1, Reference{1, 1, 27}, QStringLiteral("God"))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpSettingsFile();
    LoadStyleSheet();
    BuildDocumentHeader();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
