#pragma once

#include <sqlite3.h>

#include <QString>

#include <memory>

// Owning handles for the sqlite3 C API: a connection is closed and a
// statement finalised whenever its owner goes, exceptions included.

struct SqliteConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;

struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// The connection's last error message.
[[nodiscard]] inline QString SqliteMessage(sqlite3* connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

// Text of column `column` of the current row, without a trip through UTF-8
// on our side.
[[nodiscard]] inline QString SqliteColumnText(sqlite3_stmt* statement, int column)
{
    const void* text = sqlite3_column_text16(statement, column);
    const int bytes = sqlite3_column_bytes16(statement, column);
    return QString(static_cast<const QChar*>(text), bytes / qsizetype(sizeof(QChar)));
}

// Binds `value` as text to parameter `index`; SQLite keeps its own copy.
inline int SqliteBindText(sqlite3_stmt* statement, int index, const QString& value)
{
    return sqlite3_bind_text16(statement, index, value.utf16(),
                               int(value.size() * qsizetype(sizeof(QChar))), SQLITE_TRANSIENT);
}
