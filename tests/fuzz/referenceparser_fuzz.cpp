/*
 * Parses each text that the fuzzer's bytes give as a reference. Whatever the parser accepts must
 * be a verse of the canon, and the label made from it must parse back to the same reference.
 */
#include "core/scripture/referenceparser.h"

#include "fuzz/fuzzcheck.h"

namespace {

void CheckReference(const QString& text)
{
    const std::optional<Reference> reference = ParseReference(text);
    if (!reference)
        return;
    FuzzCheck(IsCanonVerse(*reference), "a parsed reference names a verse of the canon");
    FuzzCheck(ParseReference(ReferenceLabel(*reference)) == reference,
              "the label of a parsed reference parses back to it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& text : TextReadings(data, size))
        CheckReference(text);
    return 0;
}
