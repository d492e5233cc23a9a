// The cost of reading a chapter on a real module, as a Bible page pays it
// at every display: positioning from the first row, then one row per verse;
// and of one verse's words, as an entry of the Bookmarks list pays it.
//
//     VERSORA_MODULE_DIR=build/test-modules build/bench/bench_chapter
//
// Reads KJV.vrd from the module folder (VERSORA_MODULE_DIR, else the folder
// of this program) with the configured module password.

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/errors/errorreport.h"
#include "core/chapter/biblemodulereader.h"
#include "core/chapter/passagecopy.h"
#include "core/library/modulecatalogue.h"
#include "core/modules/modulepassword.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The reader's settings: the module password and the style sheet.
Settings& ReaderSettings()
{
    static Settings settings = Settings::InConfigFolder();
    return settings;
}

BibleModuleReader* OpenedReader()
{
    static BibleModuleReader* reader = [] {
        auto* opened = new BibleModuleReader;
        opened->OpenModule(ModulePath(QStringLiteral("KJV")), ConfiguredModuleKey(ReaderSettings()));
        return opened;
    }();
    return reader;
}

// The reader, or nullptr when the module does not open, which skips the
// benchmark with the reason.
BibleModuleReader* ReaderOrSkip(benchmark::State& state)
{
    try {
        return OpenedReader();
    } catch (const ModuleError& error) {
        state.SkipWithError(qUtf8Printable(FormatErrorText(error)));
        return nullptr;
    }
}

void BuildChapter(benchmark::State& state, qint32 book, qint32 chapter)
{
    BibleModuleReader* reader = ReaderOrSkip(state);
    if (!reader)
        return;
    const QString header = LoadStyleSheet(ReaderSettings()).documentHeader;
    ChapterText text;
    for (auto _ : state) {
        text = reader->ReadChapter(header, book, chapter);
        benchmark::DoNotOptimize(text.Text().data());
    }
    state.counters["verses"] = double(text.Verses().size());
    state.counters["characters"] = double(text.Text().size());
}

BENCHMARK_CAPTURE(BuildChapter, Genesis1, 1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildChapter, Revelation22, 66, 22)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildChapter, Psalm119, 19, 119)->Unit(benchmark::kMicrosecond);

// What an entry of the Bookmarks list pays for the start of its verse.
void VerseWords(benchmark::State& state)
{
    BibleModuleReader* reader = ReaderOrSkip(state);
    if (!reader)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(VerseWordsAsCopied(reader->OpenedModule(), 43003016));
}
BENCHMARK(VerseWords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
