/*
 * Opens a module file through SQLite, read-only, and proves it in steps that each rest on the one
 * before: the file itself, its ModuleInfo table, the format version and kind, and last the
 * password. Open and Identify share all steps but the password, which Open alone asks for.
 * ReadInfo copies ModuleInfo into m_info, and the format and password checks work from that copy.
 * SQLite result codes from preparing and stepping end in ThrowSqliteError, which tells a foreign
 * or damaged file from other failures.
 */
#include "core/modules/moduledatabase.h"

#include "core/modules/likefunction.h"
#include "core/modules/modulepassword.h"
#include "core/modules/passwordverifier.h"
#include "core/modules/rememberedpasswords.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// True unless what follows a statement is only blanks and comments. Text
// that does not even compile counts as a statement too.
bool HasSecondStatement(sqlite3* connection, const char* tail)
{
    // SQLite leaves the tail at the closing zero when nothing follows, so the usual statement
    // costs no second prepare.
    if (!tail || !*tail)
        return false;
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, tail, -1, &raw, nullptr);
    const SqliteStatement next(raw);
    // Blanks and comments prepare with SQLITE_OK but give no statement: after "SELECT 1;" a tail
    // of " -- x" passes, while " SELECT 2" gives a handle and counts.
    return prepared != SQLITE_OK || next;
}

// Success here does not yet prove a database: SQLite reads the header only when a statement needs
// it, so a foreign file usually shows at the first Prepare.
SqliteConnection OpenReadOnly(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw ModuleError(ErrorKind::Failure, QStringLiteral("Could not find file '%1'.").arg(path));
    // Tested before isFile, which is false for a folder too and would give the vaguer message.
    if (file.isDir())
        throw NotAModuleError(path, QStringLiteral("it is a folder"));
    // Opening a named pipe waits for a writer that never comes, and a device
    // or socket holds no database either.
    if (!file.isFile())
        throw NotAModuleError(path, QStringLiteral("it is not a regular file"));
    // SQLite would only say it is "unable to open database file".
    if (!file.isReadable())
        throw ModuleError(ErrorKind::Failure,
                       QStringLiteral("Could not open '%1': you may not read it.").arg(path));
    sqlite3* raw = nullptr;
    // A module file never changes once it is in place: the module writer
    // renames a finished file over it. So SQLite is told that the file is
    // immutable, and skips the lock and the check for changes that it would
    // otherwise make around every statement. READONLY without CREATE never
    // makes a file.
    const QByteArray uri =
        QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded() + "?immutable=1";
    // The URL form escapes characters that mean something in a URI, so a file named "a?b" is
    // passed as "a%3Fb" and only the real "?" starts the parameters. NOMUTEX drops the
    // connection's own locking, so two threads must not use one connection at the same time.
    const int opened =
        sqlite3_open_v2(uri.constData(), &raw,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    // Taken over before the result is looked at, because SQLite mostly hands back a connection
    // even when opening fails, and that one must be closed too.
    SqliteConnection connection(raw);
    if (opened != SQLITE_OK) {
        // Without a connection there is no message to ask for, only the general text of the result
        // code.
        const QString message = raw ? SqliteMessage(raw) : QString::fromUtf8(sqlite3_errstr(opened));
        throw ModuleError(ErrorKind::Failure, QStringLiteral("Could not open '%1': %2.").arg(path, message));
    }
    // The same LIKE, faster on the search's patterns over every verse.
    UseFastLike(connection.get());
    return connection;
}

// With no password at all, the user needs to know where one is given, not
// that it was wrong.
QString RejectedPasswordMessage(const ModuleKey& key)
{
    const QString rejected = QStringLiteral("Not a valid password.");
    if (!key.password.isEmpty())
        return rejected;
    return rejected + u' ' + WhyNoModulePassword(key);
}

QString KindDescription(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Bible:
        return QStringLiteral("a Bible translation");
    case ModuleKind::Dictionary:
        return QStringLiteral("a dictionary module");
    case ModuleKind::Lexicon:
        return QStringLiteral("a Strong's lexicon");
    case ModuleKind::Commentary:
        return QStringLiteral("a commentary");
    }
    // Reached only by a value with no case above; a new kind without one would leave a gap in
    // WrongKindError's sentence.
    return {};
}

} // namespace

ModuleError WrongKindError(const QString& path, ModuleKind found, ModuleKind wanted)
{
    // The arg overload with several strings replaces all places in one pass, so a path that itself
    // contains "%2" comes through unchanged.
    return ModuleError(ErrorKind::Failure, QStringLiteral("'%1' is %2, not %3.")
                                               .arg(path, KindDescription(found),
                                                    KindDescription(wanted)));
}

ModuleError NotAModuleError(const QString& path, const QString& why)
{
    return ModuleError(ErrorKind::Failure, QStringLiteral("'%1' is not a Versora module: %2.").arg(path, why));
}

ModuleDatabase ModuleDatabase::Open(const QString& path, const ModuleKey& key)
{
    // The database stays local until the password has passed; a throw destroys it, so no caller
    // gets one that is unchecked.
    ModuleDatabase database = OpenWithoutPassword(path);
    database.CheckPassword(key);
    return database;
}

ModuleIdentity ModuleDatabase::Identify(const QString& path)
{
    const ModuleDatabase database = OpenWithoutPassword(path);
    // A missing or misshapen table is an answer here, not an error: it only makes holdsItsTable
    // false.
    return {database.Kind(), database.Info(InfoLongName),
            !database.MainTableProblem(database.Kind())};
}

ModuleDatabase ModuleDatabase::OpenWithoutPassword(const QString& path)
{
    ModuleDatabase database(OpenReadOnly(path), path);
    // Asked first so that a foreign database gets this reason instead of SQLite's "no such table".
    // ReadInfo must then precede CheckFormat, which looks only at m_info.
    if (!database.HasTable(ModuleInfoTableName.toString()))
        database.ThrowNotAModule(QStringLiteral("it has no ModuleInfo table"));
    database.ReadInfo();
    database.CheckFormat();
    return database;
}

QString ModuleDatabase::Info(QStringView key) const
{
    return m_info.value(key.toString());
}

bool ModuleDatabase::HasInfo(QStringView key) const
{
    // Tells a missing key from one stored with an empty value, which Info returns alike.
    return m_info.contains(key.toString());
}

SqliteStatement ModuleDatabase::Prepare(const QString& sql) const
{
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const QByteArray text = sql.toUtf8();
    // The length counts the closing zero, which spares SQLite a copy of the text.
    const int prepared =
        sqlite3_prepare_v2(Handle(), text.constData(), int(text.size() + 1), &raw, &tail);
    SqliteStatement statement(raw);
    if (prepared != SQLITE_OK)
        ThrowSqliteError(prepared);
    // Empty text, or a comment alone, prepares without error but yields no statement.
    if (!statement)
        throw ModuleError(ErrorKind::Failure, QStringLiteral("The statement is empty."));
    // The tail points into `text`, so that array must still be alive here.
    if (HasSecondStatement(Handle(), tail))
        throw ModuleError(ErrorKind::Failure, QStringLiteral("Only one statement can be run at a time."));
    return statement;
}

bool ModuleDatabase::StepToRow(sqlite3_stmt* statement) const
{
    const int stepped = sqlite3_step(statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        ThrowSqliteError(stepped);
    return stepped == SQLITE_ROW;
}

bool ModuleDatabase::HasTable(const QString& name) const
{
    // The comparison is exact in case, unlike SQL's own table names, and a view of that name does
    // not count.
    const SqliteStatement statement =
        Prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
    SqliteBindText(statement.get(), 1, name);
    return StepToRow(statement.get());
}

std::optional<QString> ModuleDatabase::MainTableProblem(ModuleKind kind) const
{
    const QString table = MainTableName(kind).toString();
    if (!HasTable(table))
        return QStringLiteral("it has no table %1").arg(table);
    return ColumnsProblem(table, {QStringLiteral("Code"), QStringLiteral("Text")});
}

std::optional<QString> ModuleDatabase::ColumnsProblem(const QString& name,
                                                      const QStringList& wanted) const
{
    QStringList names;
    for (const TableColumn& column : Columns(name))
        names << column.name;
    if (names.isEmpty())
        return QStringLiteral("it has no table %1").arg(name);
    // Number, order and case must all match: for (Code, Text), both (Text, Code) and (Code, Text,
    // Extra) are refused.
    if (names != wanted)
        return QStringLiteral("table %1 has the columns (%2), not (%3)")
            .arg(name, names.join(QStringLiteral(", ")), wanted.join(QStringLiteral(", ")));
    return std::nullopt;
}

QList<TableColumn> ModuleDatabase::Columns(const QString& name) const
{
    const SqliteStatement statement =
        Prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid"));
    SqliteBindText(statement.get(), 1, name);
    QList<TableColumn> columns;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW)
        columns.append({SqliteColumnText(statement.get(), 0), SqliteColumnText(statement.get(), 1)});
    // An error ends the loop just as the last row does; unchecked, a partial list would pass for
    // the whole table.
    if (stepped != SQLITE_DONE)
        ThrowSqliteError(stepped);
    return columns;
}

void ModuleDatabase::ThrowSqliteError(int code) const
{
    // The low byte is the primary code, so extended codes fall in with their family: 779
    // (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT. The cases need no break, as
    // ThrowNotAModule never returns.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        ThrowNotAModule(QStringLiteral("it is not an SQLite database"));
    case SQLITE_CORRUPT:
        ThrowNotAModule(QStringLiteral("the file is damaged (%1)").arg(SqliteMessage(Handle())));
    default:
        throw ModuleError(ErrorKind::Failure, SqliteMessage(Handle()));
    }
}

void ModuleDatabase::ThrowTooFewRows() const
{
    throw ModuleError(ErrorKind::Failure, QStringLiteral("The module '%1' has too few rows.").arg(m_path));
}

void ModuleDatabase::ThrowNotAModule(const QString& why) const
{
    throw NotAModuleError(m_path, why);
}

void ModuleDatabase::ReadInfo()
{
    const SqliteStatement statement = Prepare(QStringLiteral("SELECT Key, Value FROM ModuleInfo"));
    int stepped = SQLITE_ROW;
    // Should a key occur twice, the row read later replaces the earlier one.
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW)
        m_info.insert(SqliteColumnText(statement.get(), 0), SqliteColumnText(statement.get(), 1));
    if (stepped != SQLITE_DONE)
        ThrowSqliteError(stepped);
}

void ModuleDatabase::CheckFormat()
{
    const QString version = Info(InfoFormatVersion);
    bool isNumber = false;
    // A missing version reads as an empty string, for which toInt gives 0 and clears isNumber, so
    // it is refused like any other text that is no number.
    m_formatVersion = version.toInt(&isNumber);
    if (!isNumber || m_formatVersion < OldestReadableFormatVersion
        || m_formatVersion > ModuleFormatVersion)
        ThrowNotAModule(
            QStringLiteral("its format version is '%1', this program reads versions %2 to %3")
                .arg(version)
                .arg(OldestReadableFormatVersion)
                .arg(ModuleFormatVersion));
    const QString kindName = Info(InfoKind);
    // Names must match exactly. Until one does, m_kind still holds its default, Bible, so Kind()
    // means nothing before this point.
    for (const ModuleKind kind : AllModuleKinds) {
        if (kindName == ModuleKindName(kind)) {
            m_kind = kind;
            return;
        }
    }
    QStringList known;
    for (const ModuleKind kind : AllModuleKinds)
        known << ModuleKindName(kind).toString();
    ThrowNotAModule(QStringLiteral("its kind '%1' is none of %2")
                        .arg(kindName, known.join(QStringLiteral(", "))));
}

void ModuleDatabase::CheckPassword(const ModuleKey& key) const
{
    bool iterationsRead = false;
    const PasswordVerifier verifier{
        QByteArray::fromHex(Info(InfoPasswordSalt).toLatin1()),
        Info(InfoPasswordIterations).toInt(&iterationsRead),
        QByteArray::fromHex(Info(InfoPasswordKey).toLatin1()),
    };
    // Comes before the remembered passwords and the computation, so neither is given a verifier
    // that failed this test.
    if (!iterationsRead || !IsWellFormed(verifier))
        ThrowNotAModule(QStringLiteral("its password verifier is missing or damaged"));
    // A key accepted earlier for this verifier skips the slow check.
    if (PasswordAcceptedBefore(verifier, key))
        return;
    if (!VerifierAccepts(verifier, key.password))
        throw ModuleError(ErrorKind::InvalidPassword, RejectedPasswordMessage(key));
    // Reached only after success; a rejected password has already thrown and is never remembered.
    RememberPasswordAccepted(verifier, key);
}
