#pragma once

#include "data/comerror.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

// Read-only access to module files, in the shape the reader's parts expect of
// a database layer: a recordset is opened on a statement and a connection
// string, walked forward row by row, and closed. Every Open makes its own
// read-only SQLite connection: the program never writes a module. Every
// failure throws ComError with a description that tells the user what is
// wrong (missing file, not a module, wrong password, too few rows, or the
// SQL error text).

// Arguments of Open, with the values the callers pass.
enum CursorTypeEnum : int { adOpenForwardOnly = 0 };
enum LockTypeEnum : int { adLockReadOnly = 1, adLockOptimistic = 3 };
inline constexpr int adCmdTableDirect = 512;
enum ObjectStateEnum : int { adStateClosed = 0, adStateOpen = 1 };

// "Provider='Microsoft.JET.OLEDB.4.0';Data source = PATH;Jet OLEDB:Database
// Password=PASSWORD". The password is the module password setting
// (modulepassword.h); the string must never be shown or logged.
[[nodiscard]] QString ModuleConnectionString(const QString& modulePath, const QString& password);

// The row binding: after every move the members hold the current row.
// m_szText holds at most TextCapacity - 1 UTF-16 units; longer text arrives
// cut, as in the fixed row buffer the stored text was designed for.
class CCustomRs {
public:
    static constexpr qsizetype TextCapacity = 65000;
    qint32 m_nCode = 0;
    QString m_szText;
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Opens a connection of its own on the module the connection string
    // names, checks the password, prepares `source` with the values of
    // `parameters` bound to its ?1, ?2 … and stands on the first row (or at
    // end of file when there is none). A source of the form
    // "select * from TABLE" is read in stored order and Move can seek in it.
    void Open(const QString& source, const QString& connectionString, int cursorType,
              int lockType, int options, const QVariantList& parameters = {});

    // The current row is copied into `row` after every move, Open included.
    void BindToRecordset(CCustomRs* row);

    // BOF and EOF of the recordset; EOF is a macro of the C library, hence
    // the names.
    [[nodiscard]] bool IsBOF() const;
    [[nodiscard]] bool IsEOF() const;

    void MoveFirst();
    void MoveNext(); // throws when already at end of file
    // `rows` rows forward from the current row. Seeks, rather than reading
    // every row between, when the source is a whole table. Throws when the
    // recordset has fewer rows than that.
    void Move(qint64 rows);

    // Column `index` of the current row: 0 is Code, 1 is Text.
    [[nodiscard]] QVariant Field(int index) const;

    [[nodiscard]] int State() const;
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
