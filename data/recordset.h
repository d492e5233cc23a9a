#pragma once

#include "data/comerror.h"
#include "data/connectionstring.h"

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

    // From now until Close, the current row is copied into `row` at once and
    // after every move. Code goes to m_nCode (0 when it is not a number).
    void BindToRecordset(CCustomRs* row);

    // BOF and EOF of the recordset; EOF is a macro of the C library, hence
    // the names. BOF holds only for an empty set: after Open the recordset
    // stands on its first row. Like every other operation but State and
    // Close, they throw on a closed recordset.
    [[nodiscard]] bool IsBOF() const;
    [[nodiscard]] bool IsEOF() const;

    void MoveFirst(); // on an empty set, stays where it is
    // From the last row to end of file; throws ("... has too few rows.")
    // when already at end of file.
    void MoveNext();
    // `rows` rows forward from the current row, landing where as many
    // MoveNext calls would, end of file included. On a whole table it seeks
    // (O(log n)) rather than reading every row between. Throws when that
    // lies beyond end of file (a whole table then stays where it was), and
    // for a negative count.
    void Move(qint64 rows);

    // Column `index` of the current row: 0 is Code, 1 is Text. An integer
    // column gives qint64, a text column QString. Throws at BOF or EOF.
    [[nodiscard]] QVariant Field(int index) const;

    [[nodiscard]] int State() const;
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
