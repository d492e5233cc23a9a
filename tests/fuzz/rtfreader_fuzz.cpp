/*
 * Reads each text that the fuzzer's bytes give as RTF and checks the rich text that comes out
 * against its promises.
 */
#include "core/text/rtfreader.h"

#include "fuzz/fuzzcheck.h"
#include "support/richtextpromises.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& rtf : TextReadings(data, size)) {
        const QString broken = BrokenRichTextPromise(ReadRtf(rtf));
        // Printed ahead of the check, whose own message does not tell which promise broke.
        if (!broken.isEmpty())
            std::fprintf(stderr, "RTF reader: %s\n", qPrintable(broken));
        FuzzCheck(broken.isEmpty(), "the RTF reader keeps the promises of its rich text");
    }
    return 0;
}
