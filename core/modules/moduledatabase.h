#pragma once

#include "core/errors/moduleerror.h"
#include "core/modules/modulekey.h"
#include "core/modules/moduleformat.h"
#include "core/modules/sqlitehandles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A read-only connection to a module file whose format and password have
// been checked, the common ground of the module types and the module checker.
// Every failure throws ModuleError with a description for the user: the file is
// missing or may not be read, it is not a Versora module and why, the password is wrong
// ("Not a valid password.", ErrorKind::InvalidPassword), or SQLite's message.

struct TableColumn {
    QString name;
    QString type; // as declared
};

// What a module says of itself in ModuleInfo. That table is no secret, so it
// is read without the password (and without its slow check).
struct ModuleIdentity {
    ModuleKind kind = ModuleKind::Bible;
    QString longName; // empty when the module names none
    // The table of its kind is there, with the columns the readers read.
    bool holdsItsTable = false;
};

class ModuleDatabase {
public:
    // Opens `path` read-only (a missing file is never created), checks that
    // it is a module of our format and that the key's password opens it.
    // Nothing else is prepared before the password has been checked.
    [[nodiscard]] static ModuleDatabase Open(const QString& path, const ModuleKey& key);
    // Opens `path` read-only and checks its format as Open does, but reads
    // ModuleInfo and the shape of its kind's table alone and asks for no
    // password. Throws as Open does.
    [[nodiscard]] static ModuleIdentity Identify(const QString& path);

    [[nodiscard]] sqlite3* Handle() const { return m_connection.get(); }
    [[nodiscard]] const QString& Path() const { return m_path; }
    [[nodiscard]] ModuleKind Kind() const { return m_kind; }
    // Between OldestReadableFormatVersion and ModuleFormatVersion.
    [[nodiscard]] int FormatVersion() const { return m_formatVersion; }
    // The ModuleInfo value of `key`; empty when the key is missing.
    [[nodiscard]] QString Info(QStringView key) const;
    [[nodiscard]] bool HasInfo(QStringView key) const;

    // Prepares exactly one statement. Throws on an SQL error, and when text
    // other than blanks follows the statement.
    [[nodiscard]] SqliteStatement Prepare(const QString& sql) const;

    // Steps `statement` of this connection: true at a row, false at its end.
    // Throws on failure, as ThrowSqliteError.
    [[nodiscard]] bool StepToRow(sqlite3_stmt* statement) const;

    [[nodiscard]] bool HasTable(const QString& name) const;
    // Why the table of a module of `kind` (MainTableName) cannot be read
    // here: "it has no table BibleTable", or the columns it has in place of
    // (Code, Text). Nothing when it can.
    [[nodiscard]] std::optional<QString> MainTableProblem(ModuleKind kind) const;
    // Why table `name` cannot be read as one of the columns `wanted`, in
    // that order: "it has no table X", or "table X has the columns (...),
    // not (...)". Nothing when it can.
    [[nodiscard]] std::optional<QString> ColumnsProblem(const QString& name,
                                                        const QStringList& wanted) const;
    // In declared order; empty for a table that does not exist.
    [[nodiscard]] QList<TableColumn> Columns(const QString& name) const;

    // Throws the ModuleError for SQLite result `code` on this connection: a
    // damaged or foreign file becomes "... is not a Versora module", anything
    // else SQLite's own message.
    [[noreturn]] void ThrowSqliteError(int code) const;
    // "The module '<path>' has too few rows."
    [[noreturn]] void ThrowTooFewRows() const;
    // "'<path>' is not a Versora module: <why>."
    [[noreturn]] void ThrowNotAModule(const QString& why) const;

private:
    ModuleDatabase(SqliteConnection connection, QString path)
        : m_connection(std::move(connection)), m_path(std::move(path))
    {
    }

    // Open up to, and not including, the password check.
    [[nodiscard]] static ModuleDatabase OpenWithoutPassword(const QString& path);
    void ReadInfo();
    void CheckFormat();
    void CheckPassword(const ModuleKey& key) const;

    SqliteConnection m_connection;
    QString m_path;
    ModuleKind m_kind = ModuleKind::Bible;
    int m_formatVersion = ModuleFormatVersion;
    QHash<QString, QString> m_info;
};

// "'<path>' is not a Versora module: <why>." as a ModuleError.
[[nodiscard]] ModuleError NotAModuleError(const QString& path, const QString& why);

// "'<path>' is a dictionary module, not a Bible translation." as a
// ModuleError: a sound module, of another kind than it was opened as.
[[nodiscard]] ModuleError WrongKindError(const QString& path, ModuleKind found, ModuleKind wanted);
