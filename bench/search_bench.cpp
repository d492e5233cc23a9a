#include "core/settings/settings.h"
#include "core/library/furthermodules.h"
#include "core/modules/modulepassword.h"
#include "core/session/readingsession.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

// One search as the window runs it, with every step of the Search command,
// on the translation in front: the real KJV, and the real Spanish SpaRV for
// the words typed with and without their accents; and with "All
// Translations", in the KJV, the WEB and the SpaRV at once.
//
//     VERSORA_MODULE_DIR=build/test-modules build/bench/search_bench
//
// The module folder must hold KJV.vrd (versora-tool import engKJV2006eb KJV)
// and the module password must be set as for the reader; the Spanish
// searches, and the one in every translation, are skipped when it lacks
// SpaRV.vrd (or WEB.vrd).

namespace {

// Where the module password may be kept.
Settings& ReaderSettings()
{
    static Settings settings = Settings::InConfigFolder();
    return settings;
}

// Opens the translations as the window does; false, and the benchmark
// skipped, when one of them did not open.
bool OpenTranslations(benchmark::State& state, ReadingSession& session, const QStringList& codes)
{
    InstalledModules modules;
    modules.translations = {};
    for (const QString& code : codes)
        modules.translations.Append(code, code);
    session.SetModules(modules);
    session.OpenTranslations(ConfiguredModuleKey(ReaderSettings()));
    for (const OpenTranslation& open : session.Texts().Translations()) {
        if (!open.reader.Module()) {
            state.SkipWithError("a module did not open");
            return false;
        }
    }
    return true;
}

using SearchCommand = bool (ReadingSession::*)(const QString&, const SearchChoices&);

// The command run again and again in a session with the translations open;
// the hits as the caption counts them.
void SearchIn(benchmark::State& state, const QStringList& codes, SearchCommand command,
              const QString& text, SearchChoices choices)
{
    ReadingSession session;
    if (!OpenTranslations(state, session, codes))
        return;
    qsizetype hits = 0;
    QObject::connect(&session, &ReadingSession::searchHitsCounted, &session,
                     [&hits](qsizetype count) { hits = count; });
    for (auto _ : state) {
        if (!(session.*command)(text, choices)) {
            state.SkipWithError("the search did not run");
            return;
        }
    }
    state.counters["hits"] = double(hits);
}

void Search(benchmark::State& state, const QString& text, SearchChoices choices)
{
    SearchIn(state, {"KJV"}, &ReadingSession::Search, text, choices);
}

void SpanishSearch(benchmark::State& state, const QString& text, SearchChoices choices)
{
    SearchIn(state, {"SpaRV"}, &ReadingSession::Search, text, choices);
}

void SearchEveryTranslation(benchmark::State& state, const QString& text, SearchChoices choices)
{
    SearchIn(state, {"KJV", "WEB", "SpaRV"}, &ReadingSession::SearchEveryTranslation, text,
             choices);
}

const SearchChoices EveryWord;
const SearchChoices AnyWords = {SearchMode::AnyWords, true, 0, 65};
const SearchChoices Phrase = {SearchMode::Phrase, true, 0, 65};
const SearchChoices WholeWords = {SearchMode::EveryWord, false, 0, 65};

BENCHMARK_CAPTURE(Search, EveryWord, QStringLiteral("lord shepherd"), EveryWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, AnyWords, QStringLiteral("lord shepherd"), AnyWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Phrase, QStringLiteral("the lord said"), Phrase)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, WholeWord, QStringLiteral("Lord"), WholeWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, WholeWordPhrase, QStringLiteral("the lord said"),
                  SearchChoices{SearchMode::Phrase, false, 0, 65})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, NewTestamentOnly, QStringLiteral("lord shepherd"),
                  SearchChoices{SearchMode::AnyWords, true, 39, 65})
    ->Unit(benchmark::kMillisecond);
// Strong's numbers: Elohim (<430>, about 2,600 verses) and theos (<2316>,
// about 1,300), each one range of the table of tagged numbers.
BENCHMARK_CAPTURE(Search, StrongsElohim, QStringLiteral("<430>"), EveryWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, StrongsTheos, QStringLiteral("<2316>"), EveryWord)
    ->Unit(benchmark::kMillisecond);
// A word typed with its accent is looked for folded and as typed.
BENCHMARK_CAPTURE(Search, AccentedWord, QStringLiteral("séñor"), EveryWord)
    ->Unit(benchmark::kMillisecond);
// "and" stands in more than 15,000 verses: the run stops at the cap.
BENCHMARK_CAPTURE(Search, ReachesTheCap, QStringLiteral("and"), EveryWord)
    ->Unit(benchmark::kMillisecond);
// The Spanish words are stored without their accents: "señor" is looked
// for folded and as typed, "senor" as it stands.
BENCHMARK_CAPTURE(SpanishSearch, AccentFree, QStringLiteral("senor"), EveryWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpanishSearch, Accented, QStringLiteral("señor"), EveryWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpanishSearch, WholeWordPhrase, QStringLiteral("el señor dijo"),
                  SearchChoices{SearchMode::Phrase, false, 0, 65})
    ->Unit(benchmark::kMillisecond);
// The three translations searched at once, each with a limit of its own.
BENCHMARK_CAPTURE(SearchEveryTranslation, EveryWord, QStringLiteral("lord shepherd"), EveryWord)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!QFileInfo::exists(ModulePath(QStringLiteral("KJV")))) {
        std::fprintf(stderr, "search_bench: no KJV.vrd in the module folder; set %s\n",
                     ModuleDirectoryVariable);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
