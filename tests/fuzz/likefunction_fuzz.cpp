#include "data/likefunction.h"
#include "data/sqlitehandles.h"

#include "fuzz/fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace {

SqliteConnection OpenMemory(bool fastLike)
{
    sqlite3* raw = nullptr;
    FuzzCheck(sqlite3_open(":memory:", &raw) == SQLITE_OK, "an in-memory database opens");
    if (fastLike)
        UseFastLike(raw);
    return SqliteConnection(raw);
}

// "text LIKE pattern": 1 or 0, -1 for NULL, -2 for an error.
int Like(sqlite3* connection, const std::string& text, const std::string& pattern)
{
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection, "select ?1 like ?2", -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    sqlite3_bind_text(raw, 1, text.data(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_text(raw, 2, pattern.data(), int(pattern.size()), SQLITE_STATIC);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return -2;
    if (sqlite3_column_type(raw, 0) == SQLITE_NULL)
        return -1;
    return sqlite3_column_int(raw, 0);
}

} // namespace

// Ours against SQLite's own LIKE on any pattern and text. Half the inputs
// wrap the pattern in "%...%", the form every search uses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SqliteConnection sqlite = OpenMemory(false);
    static const SqliteConnection ours = OpenMemory(true);
    FuzzedDataProvider input(data, size);
    const bool enclosed = input.ConsumeBool();
    std::string pattern = input.ConsumeRandomLengthString(64);
    if (enclosed)
        pattern = '%' + pattern + '%';
    const std::string text = input.ConsumeRemainingBytesAsString();
    FuzzCheck(Like(ours.get(), text, pattern) == Like(sqlite.get(), text, pattern),
              "LIKE matches as SQLite's own");
    return 0;
}
