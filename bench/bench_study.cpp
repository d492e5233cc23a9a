// What the reader's own study costs where the reader uses it: the marks of
// a chapter (Psalm 119, 176 verses) from a file of 10,000 bookmarks,
// 10,000 notes and 10,000 highlights against an empty file, the Bookmarks
// and Notes lists filled, and a search of the notes.
//
//   build/bench/bench_study --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true

#include "filledstudy.h"

#include "core/search/searchtext.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Study {
    explicit Study(bool filled) : store(folder.filePath(QStringLiteral("study.db")))
    {
        if (filled)
            Fill(store);
    }
    QTemporaryDir folder;
    StudyStore store;
};

StudyStore& FullStudy()
{
    static Study study(true);
    return study.store;
}

StudyStore& EmptyStudy()
{
    static Study study(false);
    return study.store;
}

void MarksOfPsalm119(benchmark::State& state, StudyStore& (*study)())
{
    StudyStore& store = study();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.MarksOfChapter(19, 119, QStringLiteral("KJV")));
}
BENCHMARK_CAPTURE(MarksOfPsalm119, Full, FullStudy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MarksOfPsalm119, Empty, EmptyStudy)->Unit(benchmark::kMicrosecond);

void BookmarkList(benchmark::State& state, BookmarkOrder order)
{
    StudyStore& store = FullStudy();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Bookmarks(order));
}
BENCHMARK_CAPTURE(BookmarkList, CanonOrder, BookmarkOrder::Canon)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BookmarkList, NewestFirst, BookmarkOrder::NewestFirst)
    ->Unit(benchmark::kMillisecond);

void BookmarkListByLabel(benchmark::State& state)
{
    StudyStore& store = FullStudy();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Bookmarks(BookmarkOrder::Canon, QStringLiteral("grace")));
}
BENCHMARK(BookmarkListByLabel)->Unit(benchmark::kMillisecond);

void NoteList(benchmark::State& state)
{
    StudyStore& store = FullStudy();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Notes());
}
BENCHMARK(NoteList)->Unit(benchmark::kMillisecond);

void NoteSearch(benchmark::State& state, const char* text, SearchMode mode)
{
    StudyStore& store = FullStudy();
    const SearchRequest request =
        *ReadSearchWords(QString::fromUtf8(text), {mode, true, 0, BookCount - 1}).request;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.FindNotes(request));
}
BENCHMARK_CAPTURE(NoteSearch, EveryWord, "lord shepherd", SearchMode::EveryWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoteSearch, Phrase, "my shepherd", SearchMode::Phrase)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NoteSearch, AccentsIgnored, "senor", SearchMode::EveryWord)
    ->Unit(benchmark::kMillisecond);

// One change as the reader makes it: a transaction on the disk.
void ToggleBookmark(benchmark::State& state)
{
    StudyStore& store = FullStudy();
    const quint32 code = EncodeVerseCode({19, 119, 105});
    for (auto _ : state) {
        if (store.IsBookmarked(code))
            store.RemoveBookmark(code);
        else
            store.AddBookmark(code);
    }
}
BENCHMARK(ToggleBookmark)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
