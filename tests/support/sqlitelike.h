#pragma once

#include "core/modules/sqlitehandles.h"

#include <optional>
#include <string>

// An empty in-memory database, to judge LIKE on. Shared by the LIKE
// function's tests and its fuzz target.
[[nodiscard]] inline SqliteConnection OpenInMemoryDatabase()
{
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    return SqliteConnection(raw);
}

// "text LIKE pattern", or "text LIKE pattern ESCAPE escape" when an escape
// is given, on `connection`: "1", "0", "NULL", or SQLite's error.
[[nodiscard]] inline std::string LikeResult(sqlite3* connection, const std::string& text,
                                            const std::string& pattern,
                                            const std::optional<std::string>& escape = {})
{
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection, escape ? "select ?1 like ?2 escape ?3" : "select ?1 like ?2",
                       -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    sqlite3_bind_text(raw, 1, text.data(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_text(raw, 2, pattern.data(), int(pattern.size()), SQLITE_STATIC);
    if (escape)
        sqlite3_bind_text(raw, 3, escape->data(), int(escape->size()), SQLITE_STATIC);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return sqlite3_errmsg(connection);
    if (sqlite3_column_type(raw, 0) == SQLITE_NULL)
        return "NULL";
    return std::to_string(sqlite3_column_int(raw, 0));
}
