/*
 * Opens a Bible module and reads its text, a whole chapter or a single verse at a time. Both ways
 * of opening end in the constructor, which checks the module's kind and main table before it
 * prepares the two statements. ChapterVerses and VerseText then bind new codes to those same
 * statements on each call, so two runs of one statement must not overlap.
 */
#include "core/modules/biblemodule.h"

#include "core/modules/statementrun.h"
#include "core/scripture/canon.h"

namespace {

// Cut to the capacity, never in the middle of a surrogate pair.
QString CutChapterText(QString text)
{
    // A text of 64999 units passes whole; one of 65000 or more is cut to 64999, or to 64998 when
    // the last unit kept would be the first half of a pair.
    if (text.size() >= BibleModule::ChapterTextCapacity) {
        qsizetype length = BibleModule::ChapterTextCapacity - 1;
        if (text.at(length - 1).isHighSurrogate())
            --length;
        text.truncate(length);
    }
    return text;
}

} // namespace

BibleModule::BibleModule(ModuleDatabase database) : m_database(std::move(database))
{
    if (m_database.Kind() != ModuleKind::Bible)
        throw WrongKindError(m_database.Path(), m_database.Kind(), ModuleKind::Bible);
    if (const std::optional<QString> problem = m_database.MainTableProblem(ModuleKind::Bible))
        m_database.ThrowNotAModule(*problem);
    // Code is UNIQUE: its index finds a chapter's range and a single verse.
    m_chapter = m_database.Prepare(QStringLiteral(
        "SELECT Code, Text FROM BibleTable WHERE Code BETWEEN ?1 AND ?2 ORDER BY Code"));
    m_verse = m_database.Prepare(QStringLiteral("SELECT Text FROM BibleTable WHERE Code = ?1"));
    // A view stands in for the words as well as the table does.
    m_hasSearchWords = !m_database.Columns(SearchTextTableName.toString()).isEmpty();
    m_hasStrongsTags = m_database.HasTable(StrongsTagTableName.toString());
}

std::shared_ptr<const BibleModule> BibleModule::Open(const QString& path, const ModuleKey& key)
{
    return FromDatabase(ModuleDatabase::Open(path, key));
}

std::shared_ptr<const BibleModule> BibleModule::FromDatabase(ModuleDatabase database)
{
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<const BibleModule>(new BibleModule(std::move(database)));
}

QList<ModuleVerse> BibleModule::ChapterVerses(qint32 book, qint32 chapter) const
{
    const qint32 verseCount = ChapterVerseCount(book, chapter);
    QList<ModuleVerse> verses;
    if (verseCount <= 0)
        return verses;
    verses.reserve(verseCount);
    sqlite3_stmt* statement = m_chapter.get();
    const StatementRun run(statement);
    sqlite3_bind_int64(statement, 1, EncodeVerseCode({book, chapter, 1}));
    // The canon sets the upper bound, so a verse the module numbers beyond the chapter's last is
    // not read.
    sqlite3_bind_int64(statement, 2, EncodeVerseCode({book, chapter, verseCount}));
    while (m_database.StepToRow(statement))
        verses.append({quint32(sqlite3_column_int64(statement, 0)),
                       CutChapterText(SqliteColumnText(statement, 1))});
    // No code comes twice, so a short count means a gap: 30 rows for a chapter of 31 verses throw,
    // and the rows read are dropped.
    if (verses.size() < verseCount)
        m_database.ThrowTooFewRows();
    return verses;
}

std::optional<QString> BibleModule::VerseText(quint32 code) const
{
    sqlite3_stmt* statement = m_verse.get();
    const StatementRun run(statement);
    sqlite3_bind_int64(statement, 1, code);
    if (!m_database.StepToRow(statement))
        return std::nullopt;
    return SqliteColumnText(statement, 0);
}
