#include "core/text/pickword.h"

#include "fuzz/fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The picked word is one run of the window that starts at or before the
// clicked place (it need not reach that place: "." ends a word going forward
// but not going back), and clicking its first character picks it again.
void CheckPick(const QString& window, qsizetype clicked)
{
    const QString word = PickWordFromWindow(window, clicked);
    const qsizetype place = qBound<qsizetype>(0, clicked, window.size());
    const qsizetype start = window.lastIndexOf(word, place);
    FuzzCheck(start >= 0, "the word stands in the window at or before the clicked place");
    const QString bounded = PickWordFromWindow(window, start);
    FuzzCheck(bounded == word, "clicking where the word starts picks the same word");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const qsizetype clicked = input.ConsumeIntegral<qint64>();
    const std::vector<uint8_t> rest = input.ConsumeRemainingBytes<uint8_t>();
    for (const QString& window : TextReadings(rest.data(), rest.size()))
        CheckPick(window, clicked);
    return 0;
}
