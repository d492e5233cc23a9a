// The reads of the Bible page and the Lookup page on a full-size module:
// the chapter Revelation 22 (its 21 verses at the end of the table) and
// Genesis 1, one verse by its code, and what every page pays to open its
// module. Also what writing a whole Bible costs, for the importer and for
// the tests.
//
//   build/bench/bench_biblemodule --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "core/modules/biblemodule.h"
#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <benchmark/benchmark.h>

namespace {

FixtureModules& Modules()
{
    static FixtureModules modules;
    static const bool written = [] {
        modules.WriteBible(QStringLiteral("KJV"));
        return true;
    }();
    (void)written;
    return modules;
}

std::shared_ptr<const BibleModule> OpenKjv()
{
    return BibleModule::Open(Modules().Path(QStringLiteral("KJV")), FixtureModules::Password());
}

qsizetype ChapterLength(const BibleModule& module, qint32 book, qint32 chapter)
{
    qsizetype length = 0;
    for (const ModuleVerse& verse : module.ChapterVerses(book, chapter))
        length += verse.text.size();
    return length;
}

void ReadChapter(benchmark::State& state, Reference chapter)
{
    const std::shared_ptr<const BibleModule> module = OpenKjv();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterLength(*module, chapter.book, chapter.chapter));
}
BENCHMARK_CAPTURE(ReadChapter, RevelationTwentyTwo, Reference{66, 22, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadChapter, GenesisOne, Reference{1, 1, 1})->Unit(benchmark::kMicrosecond);

// The cross reference of the Lookup page.
void VerseByCode(benchmark::State& state)
{
    const std::shared_ptr<const BibleModule> module = OpenKjv();
    for (auto _ : state)
        benchmark::DoNotOptimize(module->VerseText(43003016));
}
BENCHMARK(VerseByCode)->Unit(benchmark::kMicrosecond);

// What a page pays to open its module: a connection of its own, the format
// and password check (the slow hash is paid once per process), the table
// check and the statements it keeps.
void OpenAndClose(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenKjv());
}
BENCHMARK(OpenAndClose)->Unit(benchmark::kMicrosecond);

void WriteFullBible(benchmark::State& state)
{
    for (auto _ : state)
        Modules().WriteShortBible(QStringLiteral("Written"), TotalVerseCount);
}
BENCHMARK(WriteFullBible)->Unit(benchmark::kMillisecond);

// What a test pays for a full Bible with words of its own in a few verses.
void FixtureBibleWithPlantedVerses(benchmark::State& state)
{
    const FixtureVerses planted = {{1001001, "In the beginning"}, {43003016, "For God so loved"}};
    for (auto _ : state)
        Modules().WriteBible(QStringLiteral("Planted"), planted);
}
BENCHMARK(FixtureBibleWithPlantedVerses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
