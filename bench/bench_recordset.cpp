// The chapter read of the Bible page, on a full-size module: positioning at
// Revelation 22 (31,081 rows from the first) and reading its 21 rows, by a
// seeking Move(n) against stepping every row. Also what every search and
// lookup pays to open a module, and what writing a whole Bible costs, for
// the importer and for the tests.
//
//   build/bench/bench_recordset --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "data/recordset.h"
#include "scripture/canon.h"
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

const qint32 Revelation22 = AbsoluteVerseIndex({66, 22, 1});

void OpenWholeBible(Recordset& recordset, CCustomRs& row)
{
    recordset.Open(QStringLiteral("select * from BibleTable"),
                   Modules().ConnectionString(QStringLiteral("KJV")), adOpenForwardOnly,
                   adLockOptimistic, adCmdTableDirect);
    recordset.BindToRecordset(&row);
}

// Reads the chapter the way the page does, from wherever the recordset stands.
qsizetype ReadChapter(Recordset& recordset, const CCustomRs& row)
{
    qsizetype length = 0;
    for (int verse = 0; verse < 21; ++verse) {
        length += row.m_szText.size();
        recordset.MoveNext();
    }
    return length;
}

// Positions at Revelation 22:1 from the first row, as every chapter display
// does, then reads the chapter.
void RevelationTwentyTwo(benchmark::State& state, bool seek)
{
    Recordset recordset;
    CCustomRs row;
    OpenWholeBible(recordset, row);
    for (auto _ : state) {
        recordset.MoveFirst();
        if (seek) {
            recordset.Move(Revelation22 - 1);
        } else {
            for (qint32 i = 1; i < Revelation22; ++i)
                recordset.MoveNext();
        }
        benchmark::DoNotOptimize(ReadChapter(recordset, row));
    }
}
BENCHMARK_CAPTURE(RevelationTwentyTwo, BySeeking, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RevelationTwentyTwo, ByStepping, false)->Unit(benchmark::kMicrosecond);

// What a page pays to open its module: a connection of its own, the format
// and password check (the slow hash is paid once per process), the row count
// that lets Move seek, the first row.
void OpenPageAndClose(benchmark::State& state)
{
    for (auto _ : state) {
        Recordset recordset;
        CCustomRs row;
        OpenWholeBible(recordset, row);
        recordset.Close();
    }
}
BENCHMARK(OpenPageAndClose)->Unit(benchmark::kMicrosecond);

// What every lookup pays: the same checks, a statement with a parameter.
void OpenLookupAndClose(benchmark::State& state)
{
    for (auto _ : state) {
        Recordset recordset;
        recordset.Open(QStringLiteral("select * from BibleTable where Code = ?1"),
                       Modules().ConnectionString(QStringLiteral("KJV")), adOpenForwardOnly,
                       adLockReadOnly, adCmdTableDirect, {43003016});
        benchmark::DoNotOptimize(recordset.Field(1));
        recordset.Close();
    }
}
BENCHMARK(OpenLookupAndClose)->Unit(benchmark::kMicrosecond);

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
