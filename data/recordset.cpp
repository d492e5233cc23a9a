/*
 * Reads rows from a module's SQLite database through a cursor that moves forward or back to the
 * start. Open parses the connection string, opens the database, prepares the statement in a fresh
 * Impl and steps to the first row; after that ReadFromOrdinal and Step do the moving, and a row
 * they reach is copied to the bound CCustomRs if there is one. A plain "select * from TABLE" is
 * rewritten to run by rowid, so that Move can jump in it, while other statements are stepped row
 * by row. Misuse, such as reading while closed or past the end, is thrown as a ComError.
 */
#include "data/recordset.h"

#include "data/moduledatabase.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The results and texts the reader's database layer gave for misuse of a
// recordset; callers report them like any other failure.
constexpr HResult ObjectClosedResult = HResult(0x800A0E78u);
constexpr HResult NoCurrentRecordResult = HResult(0x800A0BCDu);
constexpr HResult ItemNotFoundResult = HResult(0x800A0CC1u);
constexpr HResult FeatureNotAvailableResult = HResult(0x800A0CB3u);

// "select * from TABLE": the one shape of statement that reads a whole table
// in stored order, and the only one Move can seek in.
std::optional<QString> WholeTableName(const QString& source)
{
    // "SELECT * FROM BibleTable;" matches; a column list, a WHERE clause or a quoted table name
    // does not, and such a statement runs as given.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*select\s+\*\s+from\s+(\w+)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(source);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString QuotedIdentifier(QString name)
{
    // A table name cannot be a bound parameter, so it becomes part of the SQL text. Doubling inner
    // quotes turns a"b into "a""b", which stays one identifier.
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

int BindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because `bytes` is gone before
        // the statement is stepped.
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default:
        return SqliteBindText(statement, index, value.toString());
    }
}

QVariant ColumnValue(sqlite3_stmt* statement, int column)
{
    // The type of the value in this row decides, not the column's declaration, since one SQLite
    // column may hold values of different types.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    case SQLITE_NULL:
        return {};
    default:
        return SqliteColumnText(statement, column);
    }
}

// The bound text arrives cut to the row buffer's capacity, never in the
// middle of a surrogate pair.
QString BoundText(sqlite3_stmt* statement)
{
    if (sqlite3_column_count(statement) < 2)
        return {};
    QString text = SqliteColumnText(statement, 1);
    if (text.size() >= CCustomRs::TextCapacity) {
        // With a capacity of 8, a text of 8 or more units keeps 7, or 6 when the seventh is the
        // first half of a surrogate pair.
        qsizetype length = CCustomRs::TextCapacity - 1;
        if (text.at(length - 1).isHighSurrogate())
            --length;
        text.truncate(length);
    }
    return text;
}

} // namespace

struct Recordset::Impl {
    // Declared before the statement so that it is destroyed after it: a statement has to be
    // finalized while its connection is still open.
    std::optional<ModuleDatabase> database;
    SqliteStatement statement;
    // Not owned: the caller's row must stay alive while bound. Open and Close start with a new
    // Impl, so a binding made earlier is dropped and has to be made again.
    CCustomRs* binding = nullptr;
    bool bof = false; // only an empty set stands before its first row
    bool eof = false;
    // Whole-table reads: ordinal of the current row (rowCount + 1 at end of
    // file). Seeking needs rowids without gaps, which a module written as
    // our writer does has; a table with gaps is read row by row instead.
    bool seekable = false;
    qint64 position = 0;
    qint64 firstRowid = 0;
    // Counted for whole-table reads only; it stays 0 for other statements, whose `position` is
    // never used for seeking.
    qint64 rowCount = 0;

    [[nodiscard]] sqlite3_stmt* Statement() const { return statement.get(); }
    void CheckOpen() const;
    void CheckCurrentRow() const;
    void PrepareWholeTable(const QString& table);
    void PrepareStatement(const QString& source, const QVariantList& parameters);
    [[nodiscard]] qint64 QueryNumber(const QString& sql) const;
    void ReadFromOrdinal(qint64 ordinal);
    void Step();
    void CopyToBinding() const;
};

void Recordset::Impl::CheckOpen() const
{
    if (!statement)
        throw ComError(ObjectClosedResult,
                       QStringLiteral("Operation is not allowed when the object is closed."));
}

void Recordset::Impl::CheckCurrentRow() const
{
    CheckOpen();
    if (bof || eof)
        throw ComError(NoCurrentRecordResult,
                       QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                      "deleted. Requested operation requires a current record."));
}

void Recordset::Impl::PrepareWholeTable(const QString& table)
{
    if (!database->HasTable(table))
        database->ThrowNotAModule(QStringLiteral("it has no table %1").arg(table));
    if (table.compare(BibleTableName, Qt::CaseInsensitive) == 0
        || table.compare(DictionaryTableName, Qt::CaseInsensitive) == 0) {
        QStringList names;
        for (const TableColumn& column : database->Columns(table))
            names << column.name;
        // The lists must agree in order and in case, because CopyToBinding takes the code and the
        // text by column index, not by name.
        if (names != QStringList{QStringLiteral("Code"), QStringLiteral("Text")})
            database->ThrowNotAModule(QStringLiteral("table %1 has the columns (%2), not (Code, Text)")
                                          .arg(table, names.join(QStringLiteral(", "))));
    }
    const QString quoted = QuotedIdentifier(table);
    rowCount = QueryNumber(QStringLiteral("SELECT count(*) FROM %1").arg(quoted));
    // On an empty table min and max are NULL, which QueryNumber reads as 0; the rowCount == 0 test
    // below covers that case.
    firstRowid = QueryNumber(QStringLiteral("SELECT min(rowid) FROM %1").arg(quoted));
    const qint64 lastRowid = QueryNumber(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoted));
    // Rowids are unique, so the span equals the count exactly when there are no gaps: 5 to 9 with
    // 5 rows is seekable, 1, 2, 4 is not, as 4 - 1 + 1 is 4 against 3 rows.
    seekable = rowCount == 0 || lastRowid - firstRowid + 1 == rowCount;
    // The start is a parameter so that ReadFromOrdinal can seek by binding another rowid to the
    // same prepared statement. The explicit order makes ordinals follow rowids.
    statement = database->Prepare(
        QStringLiteral("SELECT * FROM %1 WHERE rowid >= ?1 ORDER BY rowid").arg(quoted));
    sqlite3_bind_int64(Statement(), 1, firstRowid);
}

void Recordset::Impl::PrepareStatement(const QString& source, const QVariantList& parameters)
{
    try {
        statement = database->Prepare(source);
    } catch (const ComError&) {
        // Whatever the statement asked for, a module without its own table
        // is damaged, and the user is better told that than SQLite's words.
        const QString table = MainTableName(database->Kind()).toString();
        if (!database->HasTable(table))
            database->ThrowNotAModule(QStringLiteral("it has no table %1").arg(table));
        throw;
    }
    // Checked up front because SQLite treats an unbound parameter as NULL and would run the
    // statement without complaint.
    const int expected = sqlite3_bind_parameter_count(Statement());
    if (expected != parameters.size())
        throw ComError(E_FAIL_RESULT,
                       QStringLiteral("The statement takes %1 parameters, but %2 were given.")
                           .arg(expected)
                           .arg(parameters.size()));
    for (int i = 0; i < expected; ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        const int bound = BindValue(Statement(), i + 1, parameters.at(i));
        if (bound != SQLITE_OK)
            database->ThrowSqliteError(bound);
    }
}

qint64 Recordset::Impl::QueryNumber(const QString& sql) const
{
    const SqliteStatement query = database->Prepare(sql);
    const int stepped = sqlite3_step(query.get());
    if (stepped != SQLITE_ROW)
        database->ThrowSqliteError(stepped);
    return sqlite3_column_int64(query.get(), 0);
}

// Starts the statement again at row `ordinal` (1-based) of a seekable whole
// table, or at the top of any other statement.
void Recordset::Impl::ReadFromOrdinal(qint64 ordinal)
{
    // SQLite refuses to bind to a statement that is being stepped, so the reset comes first. It
    // keeps the bound values, so a table with gaps starts again from firstRowid.
    sqlite3_reset(Statement());
    if (seekable)
        sqlite3_bind_int64(Statement(), 1, firstRowid + ordinal - 1);
    // One row short of the goal, since Step adds one. With firstRowid 5, ordinal 3 binds rowid 7,
    // and position goes from 2 to 3.
    position = ordinal - 1;
    eof = false;
    Step();
}

void Recordset::Impl::Step()
{
    const int stepped = sqlite3_step(Statement());
    if (stepped == SQLITE_ROW) {
        ++position;
        CopyToBinding();
        return;
    }
    // Set before the error is thrown, so after a failed step the recordset stands at its end and
    // Field refuses to read. The bound row keeps its last values.
    eof = true;
    position = rowCount + 1;
    if (stepped != SQLITE_DONE)
        database->ThrowSqliteError(stepped);
}

void Recordset::Impl::CopyToBinding() const
{
    if (!binding)
        return;
    binding->m_nCode = qint32(sqlite3_column_int64(Statement(), 0));
    binding->m_szText = BoundText(Statement());
}

Recordset::Recordset() : m_impl(std::make_unique<Impl>()) {}

Recordset::~Recordset() = default;

void Recordset::Open(const QString& source, const QString& connectionString, int /*cursorType*/,
                     int /*lockType*/, int /*options*/, const QVariantList& parameters)
{
    // Every recordset reads, whatever lock type the caller asks for: the
    // connection is read-only, so the cursor and lock arguments change nothing.
    Close();
    const std::optional<ModuleConnection> connection = ParseModuleConnectionString(connectionString);
    if (!connection)
        throw ComError(E_FAIL_RESULT, QStringLiteral("The connection string names no module file."));
    // Built aside and installed only once the first row has been tried; if anything throws before
    // that, the recordset stays closed.
    auto opened = std::make_unique<Impl>();
    opened->database.emplace(ModuleDatabase::Open(connection->path, connection->password));
    // A whole-table statement given parameters takes the other path, where the count check rejects
    // them.
    const std::optional<QString> table = WholeTableName(source);
    if (table && parameters.isEmpty())
        opened->PrepareWholeTable(*table);
    else
        opened->PrepareStatement(source, parameters);
    opened->ReadFromOrdinal(1);
    opened->bof = opened->eof;
    m_impl = std::move(opened);
}

void Recordset::BindToRecordset(CCustomRs* row)
{
    m_impl->binding = row;
    // Open has already read the first row, so a row bound afterwards is filled at once instead of
    // at the next move.
    if (m_impl->statement && !m_impl->bof && !m_impl->eof)
        m_impl->CopyToBinding();
}

bool Recordset::IsBOF() const
{
    m_impl->CheckOpen();
    return m_impl->bof;
}

bool Recordset::IsEOF() const
{
    m_impl->CheckOpen();
    return m_impl->eof;
}

void Recordset::MoveFirst()
{
    m_impl->CheckOpen();
    // An empty set has no first row to return to; from the end of a non-empty one this starts
    // over.
    if (!m_impl->bof)
        m_impl->ReadFromOrdinal(1);
}

void Recordset::MoveNext()
{
    m_impl->CheckOpen();
    // Without this check, stepping a finished statement would start it again from the top.
    // Reaching the end is allowed once; moving on from there is the error.
    if (m_impl->eof)
        m_impl->database->ThrowTooFewRows();
    m_impl->Step();
}

void Recordset::Move(qint64 rows)
{
    m_impl->CheckOpen();
    if (rows < 0)
        throw ComError(FeatureNotAvailableResult,
                       QStringLiteral("The recordset can only move forward."));
    if (rows == 0)
        return;
    if (!m_impl->seekable) {
        // The rows in between are really read and pass through the bound row. Running past the end
        // throws midway and leaves the recordset at its end.
        for (qint64 i = 0; i < rows; ++i)
            MoveNext();
        return;
    }
    const qint64 target = m_impl->position + rows;
    // With 10 rows and position 8, Move(2) reads row 10, Move(3) lands on the end, and Move(4)
    // throws without moving.
    if (m_impl->eof || target > m_impl->rowCount + 1)
        m_impl->database->ThrowTooFewRows();
    if (target == m_impl->rowCount + 1) {
        // Landing just behind the last row needs no read; the reset ends the running query, and
        // MoveFirst can still start it again.
        sqlite3_reset(m_impl->Statement());
        m_impl->eof = true;
        m_impl->position = target;
        return;
    }
    m_impl->ReadFromOrdinal(target);
}

QVariant Recordset::Field(int index) const
{
    // Past the last row the statement has no values to give, so this check precedes any column
    // access.
    m_impl->CheckCurrentRow();
    if (index < 0 || index >= sqlite3_column_count(m_impl->Statement()))
        throw ComError(ItemNotFoundResult,
                       QStringLiteral("Item cannot be found in the collection corresponding to the "
                                      "requested name or ordinal."));
    return ColumnValue(m_impl->Statement(), index);
}

int Recordset::State() const
{
    // Can be asked of a closed recordset, unlike IsBOF and IsEOF, which throw.
    return m_impl->statement ? adStateOpen : adStateClosed;
}

void Recordset::Close()
{
    m_impl = std::make_unique<Impl>();
}
