/*
 * Finds the comment and the introduction that belong to a verse code. CommentaryVerse links verses
 * to entries and CommentaryTable holds each entry's text, so one text can serve many verses. The
 * constructor checks the tables and prepares a statement for each look-up, which later calls run
 * again with a new code. Introductions are optional: without their table m_introduction stays
 * empty, and IntroductionBefore answers nothing.
 */
#include "core/modules/commentarymodule.h"

#include "core/modules/statementrun.h"
#include "core/scripture/canon.h"

#include <QStringList>

namespace {

// The entry of the verse with the first and last verse linked to it; the
// index on (Entry, Code) answers both without reading the verses between.
const QString CoveringEntryStatement = QStringLiteral(
    "SELECT CommentaryTable.Text, "
    "(SELECT min(Code) FROM CommentaryVerse WHERE Entry = Covered.Entry), "
    "(SELECT max(Code) FROM CommentaryVerse WHERE Entry = Covered.Entry) "
    "FROM CommentaryVerse AS Covered JOIN CommentaryTable ON CommentaryTable.Code = Covered.Entry "
    "WHERE Covered.Code = ?1");

const QString IntroductionStatement =
    QStringLiteral("SELECT Text FROM CommentaryIntroduction WHERE Code = ?1");

} // namespace

CommentaryModule::CommentaryModule(ModuleDatabase database) : m_database(std::move(database))
{
    if (m_database.Kind() != ModuleKind::Commentary)
        throw WrongKindError(m_database.Path(), m_database.Kind(), ModuleKind::Commentary);
    if (const std::optional<QString> problem = m_database.MainTableProblem(ModuleKind::Commentary))
        m_database.ThrowNotAModule(*problem);
    // Checked before the statement that joins this table is prepared, so that a missing column is
    // reported as a module problem and not as a failed statement.
    if (const std::optional<QString> problem = m_database.ColumnsProblem(
            CommentaryVerseTableName.toString(), {QStringLiteral("Code"), QStringLiteral("Entry")}))
        m_database.ThrowNotAModule(*problem);
    m_covering = m_database.Prepare(CoveringEntryStatement);
    // A commentary made before introductions were kept lacks the table.
    const QString introductions = CommentaryIntroductionTableName.toString();
    // A missing table is accepted, but one with the wrong columns makes the whole module refused.
    if (m_database.HasTable(introductions)) {
        if (const std::optional<QString> problem = m_database.ColumnsProblem(
                introductions, {QStringLiteral("Code"), QStringLiteral("Text")}))
            m_database.ThrowNotAModule(*problem);
        m_introduction = m_database.Prepare(IntroductionStatement);
    }
}

CommentaryModule CommentaryModule::Open(const QString& path, const ModuleKey& key)
{
    return CommentaryModule(ModuleDatabase::Open(path, key));
}

std::optional<CommentaryEntry> CommentaryModule::EntryCovering(quint32 code) const
{
    sqlite3_stmt* const statement = m_covering.get();
    const StatementRun run(statement);
    sqlite3_bind_int64(statement, 1, code);
    if (!m_database.StepToRow(statement))
        return std::nullopt;
    // The range is the lowest and highest code linked to the entry, whichever verse was asked for.
    // For an entry linked to verses 3 and 7 alone, asking for either gives 3 and 7, though verse 5
    // has no link to it.
    return CommentaryEntry{SqliteColumnText(statement, 0),
                           quint32(sqlite3_column_int64(statement, 1)),
                           quint32(sqlite3_column_int64(statement, 2))};
}

std::optional<QString> CommentaryModule::IntroductionBefore(quint32 code) const
{
    // A verse other than the first is turned away without a query, even if the table held a row
    // under its code.
    if (!m_introduction || DecodeVerseCode(code).verse != 1)
        return std::nullopt;
    sqlite3_stmt* const statement = m_introduction.get();
    const StatementRun run(statement);
    sqlite3_bind_int64(statement, 1, code);
    if (!m_database.StepToRow(statement))
        return std::nullopt;
    return SqliteColumnText(statement, 0);
}
