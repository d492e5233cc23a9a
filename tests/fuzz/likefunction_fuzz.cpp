#include "core/modules/likefunction.h"
#include "support/sqlitelike.h"

#include "fuzz/fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

SqliteConnection OpenMemory(bool fastLike)
{
    SqliteConnection connection = OpenInMemoryDatabase();
    FuzzCheck(connection.get() != nullptr, "an in-memory database opens");
    if (fastLike)
        UseFastLike(connection.get());
    return connection;
}

} // namespace

// Ours against SQLite's own LIKE on any pattern and text, with or without
// an ESCAPE text (mostly one character, sometimes none or more). Half the
// inputs wrap the pattern in "%...%", the form every search uses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SqliteConnection sqlite = OpenMemory(false);
    static const SqliteConnection ours = OpenMemory(true);
    FuzzedDataProvider input(data, size);
    const bool enclosed = input.ConsumeBool();
    const bool escaped = input.ConsumeBool();
    std::string pattern = input.ConsumeRandomLengthString(64);
    if (enclosed)
        pattern = '%' + pattern + '%';
    std::optional<std::string> escape;
    if (escaped)
        escape = input.ConsumeRandomLengthString(4);
    const std::string text = input.ConsumeRemainingBytesAsString();
    FuzzCheck(LikeResult(ours.get(), text, pattern, escape) ==
                  LikeResult(sqlite.get(), text, pattern, escape),
              "LIKE matches as SQLite's own");
    return 0;
}
