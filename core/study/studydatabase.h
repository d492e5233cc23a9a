#pragma once

#include "core/modules/sqlitehandles.h"
#include "core/study/studyerror.h"

#include <QString>

// The study file: one SQLite database that holds a reader's bookmarks,
// notes and highlights. Every change is one transaction, committed when it
// is made with synchronous=FULL and a rollback journal, so a change once
// reported has reached the disk, and the file stays one file that can be
// moved aside, backed up and restored as it stands.
//
// The file carries our application_id and its format version in
// user_version. A file of a newer format is opened read-only and never
// written. A file that fails quick_check, is no SQLite file or is another
// program's database is never written either: Open moves it aside as
// "study.damaged-<date>.db" and throws a StudyError naming both paths.

inline constexpr int StudyFormatVersion = 1;
inline constexpr qint32 StudyApplicationId = 0x56537479; // "VSty"

class StudyDatabase {
public:
    // Opens the study file at `path`, making it and its folder (for the
    // user alone) when missing. Throws StudyError when there is nothing to
    // read: the folder cannot be made, a folder stands at `path`, the file
    // is damaged. A file that may be read but not written is opened
    // read-only, with WriteRefusal saying why.
    [[nodiscard]] static StudyDatabase Open(const QString& path);
    // Opens a copy of a study file (a backup) read-only after the same
    // checks, moving nothing. Throws StudyError.
    [[nodiscard]] static StudyDatabase OpenCopy(const QString& path);

    [[nodiscard]] sqlite3* Handle() const { return m_connection.get(); }
    [[nodiscard]] const QString& Path() const { return m_path; }
    // Empty when the file may be changed; otherwise why not, for the user.
    [[nodiscard]] const QString& WriteRefusal() const { return m_writeRefusal; }

    // Runs `work` as one transaction, committed before this returns; inside
    // another change, as part of that one. Throws the refusal for a file
    // that may not be written; a failure of `work` or of the commit rolls
    // everything back.
    template <typename Work> void Change(Work&& work)
    {
        RefuseIfReadOnly();
        if (InTransaction()) {
            work();
            return;
        }
        Execute("BEGIN IMMEDIATE");
        try {
            work();
            Execute("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }
    [[nodiscard]] bool InTransaction() const;

    void Execute(const char* sql) const;
    // Throws the StudyError for a failure of the last call on the
    // connection: SQLite's message with the system's reason.
    [[noreturn]] void ThrowSqliteError() const;

private:
    StudyDatabase(SqliteConnection connection, QString path, QString writeRefusal)
        : m_connection(std::move(connection)), m_path(std::move(path)),
          m_writeRefusal(std::move(writeRefusal))
    {
    }

    void RefuseIfReadOnly() const;
    void RollBack() const;

    SqliteConnection m_connection;
    QString m_path;
    QString m_writeRefusal;
};

// One statement on the study file, its values bound in the order of the
// statement's parameters.
class StudyQuery {
public:
    StudyQuery(const StudyDatabase& database, const char* sql);

    StudyQuery& Bind(qint64 value);
    StudyQuery& Bind(const QString& value);
    // True at a row, false at the end. Throws StudyError.
    [[nodiscard]] bool Next();
    // Steps to the end.
    void Run();
    [[nodiscard]] qint64 Integer(int column) const;
    [[nodiscard]] QString Text(int column) const;

private:
    const StudyDatabase& m_database;
    SqliteStatement m_statement;
    int m_bound = 0;
};
