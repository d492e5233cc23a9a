#include "core/style/colourvalue.h"

#include "fuzz/fuzzcheck.h"

namespace {

// The form every colour of the settings file has: whatever three bytes the
// input starts with must come back exactly.
void CheckWellFormedColour(const uint8_t* data)
{
    const QString text = QStringLiteral("\\red%1\\green%2\\blue%3").arg(data[0]).arg(data[1]).arg(data[2]);
    const ColourValue expected = ColourValue(data[0]) | ColourValue(data[1]) << 8 | ColourValue(data[2]) << 16;
    FuzzCheck(ParseRtfColour(text) == expected, "a well-formed colour reads back exactly");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 3)
        CheckWellFormedColour(data);
    for (const QString& text : TextReadings(data, size))
        FuzzCheck(ParseRtfColour(text) <= 0xFFFFFF, "every colour component lies in 0..255");
    return 0;
}
