/*
 * Opens and checks the study database and runs statements and transactions on it. Open first finds
 * out whether the file may be written, then connects and examines it, and from that sets it aside,
 * keeps it read-only or gives an empty one its tables; OpenCopy examines too but repairs nothing.
 * The refusal settled at opening stays with the object, and Change consults it before doing any
 * work. A StudyQuery holds a reference to its database, which must therefore outlive it.
 */
#include "core/study/studydatabase.h"

#include "core/study/studyfolder.h"
#include "core/study/studyschema.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

// A second reader or writer of the file holds its lock for milliseconds; a
// longer wait means something is wrong, and the user is told.
constexpr int BusyTimeoutMilliseconds = 5000;

// Both parts describe the latest failure on the connection, so call this before anything else runs
// on it.
QString ErrorText(sqlite3* connection)
{
    QString text = SqliteMessage(connection);
    const int system = sqlite3_system_errno(connection);
    if (system != 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(system)));
    return text;
}

SqliteConnection Connect(const QString& path, bool readOnly)
{
    sqlite3* raw = nullptr;
    const int flags =
        readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when the open fails. Taking ownership at once lets
    // the throw below close it; a null handle has no message, so the code's general text is used.
    SqliteConnection connection(raw);
    if (code != SQLITE_OK)
        throw StudyError(
            path, QStringLiteral("Your study file '%1' cannot be opened: %2.")
                      .arg(path, raw ? ErrorText(raw) : QString::fromUtf8(sqlite3_errstr(code))));
    sqlite3_busy_timeout(raw, BusyTimeoutMilliseconds);
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

// What a file says of itself before anything else is read from it.
struct Examination {
    QString damage; // empty for a sound study file, or one not yet begun
    qint64 version = 0;
    bool empty = false; // a new file, without a table
};

// The first column of the first row of `sql`; its error in `damage`.
QString FirstValue(sqlite3* connection, const char* sql, QString& damage)
{
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (code == SQLITE_OK)
        code = sqlite3_step(raw);
    // A query without a row ends in SQLITE_DONE, not SQLITE_ROW, and so counts as damage too.
    if (code == SQLITE_ROW)
        return SqliteColumnText(raw, 0);
    damage = ErrorText(connection);
    return {};
}

Examination Examine(sqlite3* connection)
{
    Examination examination;
    QString& damage = examination.damage;
    // SQLite reads the file lazily, so a file that is no database usually passes Connect and first
    // fails here.
    const QString check = FirstValue(connection, "PRAGMA quick_check", damage);
    if (!damage.isEmpty())
        return examination;
    if (check != u"ok") {
        damage = check;
        return examination;
    }
    const qint64 applicationId =
        FirstValue(connection, "PRAGMA application_id", damage).toLongLong();
    examination.version = FirstValue(connection, "PRAGMA user_version", damage).toLongLong();
    const qint64 tables =
        FirstValue(connection, "SELECT count(*) FROM sqlite_schema", damage).toLongLong();
    // Both tests are needed: another program's database may have tables and no id, and must not be
    // taken for a new file.
    examination.empty = applicationId == 0 && tables == 0;
    // An error from the queries above is kept, as it says more than this message.
    if (damage.isEmpty() && applicationId != StudyApplicationId && !examination.empty)
        damage = QStringLiteral("it is not a Versora study file");
    return examination;
}

QString NewerVersionRefusal(const QString& path, qint64 version)
{
    return QStringLiteral(
               "Your study file '%1' was written by a newer version of Versora (format "
               "%2; this one knows format %3): it is read, but nothing is changed in it.")
        .arg(path)
        .arg(version)
        .arg(StudyFormatVersion);
}

// "study.damaged-20261218-051500.db" beside the file, never one that exists.
QString AsidePath(const QFileInfo& file)
{
    const QString stem = file.absolutePath() + u'/' + file.completeBaseName() +
                         QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem + QStringLiteral(".db");
    // If the plain name is taken, "-2" is tried, then "-3", until one is free.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1.db").arg(n);
    return aside;
}

// Moves the damaged file, and a journal that belongs to it, out of the way
// so that nothing ever writes over it, and says where it went.
[[noreturn]] void SetAsideDamaged(const QString& path, const QString& damage)
{
    const QString aside = AsidePath(QFileInfo(path));
    QFile file(path);
    if (!file.rename(aside))
        throw StudyError(path, QStringLiteral("Your study file '%1' is damaged (%2) and cannot be "
                                              "moved aside (%3); it is left as it is.")
                                   .arg(path, damage, file.errorString()));
    const QString journal = path + QStringLiteral("-journal");
    // SQLite finds a journal by its database's name plus "-journal". Left behind, this one could
    // be applied to the new file later made at the old path, and the damaged file would lose its
    // means of recovery.
    if (QFileInfo::exists(journal))
        QFile::rename(journal, aside + QStringLiteral("-journal"));
    // Thrown even though the move succeeded: the caller has to call Open again, which then finds
    // no file at the path and begins a new one.
    throw StudyError(aside, QStringLiteral("Your study file '%1' is damaged (%2). It was moved to "
                                           "'%3' and is kept there; a new study file begins, "
                                           "or one of its backups can be restored.")
                                .arg(path, damage, aside));
}

// Why the file at `path` in `folder` may be read but not written; empty
// when it may be written.
QString ReadOnlyReason(const QString& path, const QString& folder, bool exists)
{
    // The folder is tested first because SQLite creates the rollback journal beside the file; a
    // writable file in a folder that is not cannot be changed.
    const QString folderProblem = WriteProblem(folder);
    if (!folderProblem.isEmpty())
        return QStringLiteral("The folder '%1' of your study file may not be written (%2): your "
                              "study is shown, but nothing can be changed in it.")
            .arg(folder, folderProblem);
    const QString fileProblem = exists ? WriteProblem(path) : QString();
    if (!fileProblem.isEmpty())
        return QStringLiteral("Your study file '%1' may not be written (%2): your study is "
                              "shown, but nothing can be changed in it.")
            .arg(path, fileProblem);
    return {};
}

} // namespace

StudyDatabase StudyDatabase::Open(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        throw StudyError(
            path, QStringLiteral("'%1' is a folder, where your study file should be.").arg(path));
    MakeFolderForUser(file.absolutePath());
    const bool exists = file.exists();
    QString refusal = ReadOnlyReason(path, file.absolutePath(), exists);
    // A missing file cannot be opened read-only, so without write access there is nothing to show.
    if (!exists && !refusal.isEmpty())
        throw StudyError(path, refusal);
    SqliteConnection connection = Connect(path, !refusal.isEmpty());
    const Examination examination = Examine(connection.get());
    if (!examination.damage.isEmpty()) {
        // The connection is closed before the move, since some systems refuse to rename an open
        // file.
        connection.reset();
        SetAsideDamaged(path, examination.damage);
    }
    // An empty file that may not be written can never get its tables, so no query on it would
    // work.
    if (examination.empty && !refusal.isEmpty())
        throw StudyError(path, refusal);
    if (examination.version > StudyFormatVersion) {
        refusal = NewerVersionRefusal(path, examination.version);
        // Opened again read-only so that SQLite itself rejects a write, even one that does not go
        // through Change.
        connection = Connect(path, true);
    }
    StudyDatabase database(std::move(connection), path, refusal);
    // This setting belongs to the connection, not the file, and SQLite ignores it inside a
    // transaction, so it is made on each opening and before Change.
    database.Execute("PRAGMA foreign_keys = ON");
    if (!refusal.isEmpty())
        return database;
    database.Execute("PRAGMA journal_mode = DELETE");
    database.Execute("PRAGMA synchronous = FULL");
    if (examination.empty) {
        // The tables and both numbers are committed together. If this is interrupted, the file
        // still counts as empty and the next Open starts over.
        database.Change([&] {
            database.Execute(StudySchema);
            database.Execute(
                QByteArray("PRAGMA application_id = " + QByteArray::number(StudyApplicationId))
                    .constData());
            database.Execute(
                QByteArray("PRAGMA user_version = " + QByteArray::number(StudyFormatVersion))
                    .constData());
        });
    }
    return database;
}

StudyDatabase StudyDatabase::OpenCopy(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw StudyError(path, QStringLiteral("The backup '%1' is missing.").arg(path));
    SqliteConnection connection = Connect(path, true);
    const Examination examination = Examine(connection.get());
    QString problem = examination.damage;
    if (problem.isEmpty() && examination.empty)
        problem = QStringLiteral("it is empty");
    if (problem.isEmpty() && examination.version > StudyFormatVersion)
        problem = QStringLiteral("it was written by a newer version of Versora");
    if (!problem.isEmpty())
        throw StudyError(path,
                         QStringLiteral("The backup '%1' cannot be used: %2.").arg(path, problem));
    // The refusal is never empty here, which is what makes Change throw on a copy.
    return {std::move(connection), path, QStringLiteral("A backup is never changed.")};
}

bool StudyDatabase::InTransaction() const
{
    // SQLite turns autocommit off at BEGIN and on again at COMMIT or ROLLBACK, so zero means that
    // a transaction is open.
    return sqlite3_get_autocommit(Handle()) == 0;
}

void StudyDatabase::Execute(const char* sql) const
{
    if (sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowSqliteError();
}

void StudyDatabase::ThrowSqliteError() const
{
    throw StudyError(m_path, QStringLiteral("Your study file '%1' could not be used: %2.")
                                 .arg(m_path, ErrorText(Handle())));
}

void StudyDatabase::RefuseIfReadOnly() const
{
    if (!m_writeRefusal.isEmpty())
        throw StudyError(m_path, m_writeRefusal);
}

void StudyDatabase::RollBack() const
{
    // Some failures, such as a full disk, can make SQLite roll back by itself, and a second
    // ROLLBACK would be an error. The result is ignored so that the caller gets the exception that
    // led here.
    if (InTransaction())
        sqlite3_exec(Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

StudyQuery::StudyQuery(const StudyDatabase& database, const char* sql) : m_database(database)
{
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(database.Handle(), sql, -1, &raw, nullptr);
    // Owned before the code is checked; after a failed prepare the pointer is null.
    m_statement.reset(raw);
    if (code != SQLITE_OK)
        database.ThrowSqliteError();
}

StudyQuery& StudyQuery::Bind(qint64 value)
{
    // SQLite counts parameters from 1, so m_bound is raised first: the first Bind fills ?1, the
    // second ?2.
    sqlite3_bind_int64(m_statement.get(), ++m_bound, value);
    return *this;
}

StudyQuery& StudyQuery::Bind(const QString& value)
{
    SqliteBindText(m_statement.get(), ++m_bound, value);
    return *this;
}

bool StudyQuery::Next()
{
    const int code = sqlite3_step(m_statement.get());
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // Does not return, so no value is needed after it.
    m_database.ThrowSqliteError();
}

void StudyQuery::Run()
{
    // The stepping is the work; rows that come back are dropped.
    while (Next()) {
    }
}

qint64 StudyQuery::Integer(int column) const
{
    // Columns count from 0, unlike parameters, and SQLite reads NULL as 0.
    return sqlite3_column_int64(m_statement.get(), column);
}

QString StudyQuery::Text(int column) const
{
    return SqliteColumnText(m_statement.get(), column);
}
