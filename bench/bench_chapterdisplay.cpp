// What the reader pays to show a chapter once its rows are read: read the
// verses' RTF into the chapter text, mark the active verse and the search
// words in it and show it in the text control — offscreen, on the real KJV.
//
//     XDG_CONFIG_HOME=build/test-modules-config VERSORA_MODULE_DIR=build/test-modules
//     build/bench/bench_chapterdisplay --benchmark_repetitions=10
//
// The median of the repetitions is the figure to read.

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/errors/errorreport.h"
#include "ui/controls/richtextview.h"
#include "core/chapter/biblemodulereader.h"
#include "core/chapter/versemarks.h"
#include "core/scripture/canon.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulepassword.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The reader's settings: the module password and the style sheet.
Settings& ReaderSettings()
{
    static Settings settings = Settings::InConfigFolder();
    return settings;
}

void ShowChapter(benchmark::State& state, Reference active, const QString& term)
{
    static BibleModuleReader reader;
    QList<ModuleVerse> verses;
    try {
        reader.OpenModule(ModulePath(QStringLiteral("KJV")), ConfiguredModuleKey(ReaderSettings()));
        verses = reader.OpenedModule().ChapterVerses(active.book, active.chapter);
    } catch (const ModuleError& error) {
        state.SkipWithError(qUtf8Printable(FormatErrorText(error)));
        return;
    }
    // Reached from the search hits of the term, which are marked.
    ChapterMarks marks;
    marks.activeVerse = EncodeVerseCode(active);
    marks.activeBackground = true;
    marks.searchTerms = {term};
    RichTextView control;
    control.resize(480, 320);
    const StyleSheet style = LoadStyleSheet(ReaderSettings());
    for (auto _ : state) {
        ChapterText chapter(style.documentHeader, verses);
        const qint32 caret = MarkChapter(chapter, marks, style);
        control.ShowRichDocument(chapter.Document(), caret);
    }
    state.counters["verses"] = double(verses.size());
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
