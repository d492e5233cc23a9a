#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/text/rtfreader.h"

#include <benchmark/benchmark.h>

namespace {

// The header of the default style sheet.
QString DefaultHeader()
{
    const Settings noFile({});
    return LoadStyleSheet(noFile).documentHeader;
}

// Psalm 119 as a chapter document: 176 verses of KJV text with Strong's
// numbers in the stored form, about 60 KB like the real chapter.
QString Psalm119Document()
{
    const QString words = QStringLiteral(
        "Blessed \\cf3 <835>\\cf2  are the undefiled \\cf3 <8549>\\cf2  in the way \\cf3 "
        "<1870>\\cf2 , who walk \\cf3 <1980>\\cf2  in the {\\i law} \\cf3 <8451>\\cf2  of the "
        "LORD \\cf3 <3068>\\cf2 . ");
    QString document = DefaultHeader();
    for (int verse = 1; verse <= 176; ++verse)
        document += QStringLiteral("\\cf1 Ps 119:%1\\cf2  ").arg(verse) + words + words +
                    QStringLiteral("\\par ");
    return document + u'}';
}

void ReadPsalm119(benchmark::State& state)
{
    const QString document = Psalm119Document();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRtf(document));
    state.SetBytesProcessed(state.iterations() * document.size());
    state.counters["rtf_chars"] = double(document.size());
}
BENCHMARK(ReadPsalm119)->Unit(benchmark::kMicrosecond);

void PlainTextOfPsalm119(benchmark::State& state)
{
    const RichDocument document = ReadRtf(Psalm119Document());
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainText(document));
}
BENCHMARK(PlainTextOfPsalm119)->Unit(benchmark::kMicrosecond);

// Hostile input of the same size: every character opens a group, far past
// the depth cap. Shows the reader stays linear.
void ReadDeepNesting(benchmark::State& state)
{
    const QString document = QString(60000, u'{') + u'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRtf(document));
    state.SetBytesProcessed(state.iterations() * document.size());
}
BENCHMARK(ReadDeepNesting)->Unit(benchmark::kMicrosecond);

// Hostile input of the same size: nothing but control words.
void ReadControlWords(benchmark::State& state)
{
    QString document;
    while (document.size() < 60000)
        document += QStringLiteral("\\b\\i0\\cf2\\fs30\\ul\\plain\\uc2\\u233\\'41\\zz-12 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRtf(document));
    state.SetBytesProcessed(state.iterations() * document.size());
}
BENCHMARK(ReadControlWords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
