#pragma once

#include "core/modules/sqlitehandles.h"

// Ends a run of a kept statement however the run ends, so that the next run
// starts from the top and no read transaction stays open in between.
class StatementRun {
public:
    explicit StatementRun(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementRun()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

private:
    sqlite3_stmt* m_statement;
};
