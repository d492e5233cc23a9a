/*
 * Reads each text that the fuzzer's bytes give as a typed reference. The reading must hold either
 * a verse of the canon or a problem, and the label of an accepted reference must read back as that
 * reference.
 */
#include "core/scripture/typedreference.h"

#include "fuzz/fuzzcheck.h"

namespace {

void CheckReference(const QString& text)
{
    const TypedReference read = ReadTypedReference(text);
    // Equal truth values rule out both bad mixes: a reference together with a problem, and neither
    // of the two.
    FuzzCheck(read.reference.has_value() == read.problem.isEmpty(),
              "a typed text gives either a reference or the reason it names none");
    if (!read.reference)
        return;
    FuzzCheck(IsCanonVerse(*read.reference), "a parsed reference names a verse of the canon");
    FuzzCheck(ReadTypedReference(ReferenceLabel(*read.reference)).reference == read.reference,
              "the label of a parsed reference parses back to it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& text : TextReadings(data, size))
        CheckReference(text);
    return 0;
}
