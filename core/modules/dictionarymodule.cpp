#include "core/modules/dictionarymodule.h"

const QString LexiconEntryStatement =
    QStringLiteral("SELECT Text FROM DictionaryTable WHERE Code = ?1");

// The entries whose Code begins with the word (?2 is the word and "%"), the
// first in key order. The connection's LIKE is our own function, which SQLite
// cannot turn into a range of the index, so the range is written out: the
// keys from ?1, the word up to its first wildcard, to ?1 followed by the
// byte 0xFF, which no UTF-8 text holds. The key's NOCASE folds ASCII letters
// only, as LIKE does, so the range holds every entry that LIKE matches.
const QString DictionaryPrefixStatement =
    QStringLiteral("SELECT Code, Text FROM DictionaryTable WHERE Code >= ?1 AND Code < ?1 || "
                   "cast(x'ff' as text) AND Code LIKE ?2 ORDER BY Code");

namespace {

// The word up to LIKE's first wildcard, or up to a NUL, where SQLite ends
// the pattern: every key the pattern matches begins with it.
QString PrefixBeforeWildcards(const QString& word)
{
    qsizetype end = 0;
    while (end < word.size() && word[end] != u'%' && word[end] != u'_' && word[end] != QChar(0))
        ++end;
    return word.left(end);
}

} // namespace

DictionaryModule DictionaryModule::Open(const QString& path, const ModuleKey& key)
{
    return DictionaryModule(ModuleDatabase::Open(path, key));
}

SqliteStatement DictionaryModule::PrepareLookUp(const QString& statement) const
{
    try {
        return m_database.Prepare(statement);
    } catch (const ModuleError&) {
        // A module without its table is damaged, and the user is better told
        // that than SQLite's words.
        const QString table = DictionaryTableName.toString();
        if (!m_database.HasTable(table))
            m_database.ThrowNotAModule(QStringLiteral("it has no table %1").arg(table));
        throw;
    }
}

std::optional<QString> DictionaryModule::LexiconEntry(const QString& number) const
{
    const SqliteStatement statement = PrepareLookUp(LexiconEntryStatement);
    bool isNumber = false;
    const qint64 value = number.toLongLong(&isNumber);
    if (isNumber)
        sqlite3_bind_int64(statement.get(), 1, value);
    else
        SqliteBindText(statement.get(), 1, number);
    if (!m_database.StepToRow(statement.get()))
        return std::nullopt;
    return SqliteColumnText(statement.get(), 0);
}

std::optional<DictionaryEntry> DictionaryModule::FirstEntryBeginningWith(const QString& word) const
{
    const SqliteStatement statement = PrepareLookUp(DictionaryPrefixStatement);
    SqliteBindText(statement.get(), 1, PrefixBeforeWildcards(word));
    SqliteBindText(statement.get(), 2, word + u'%');
    if (!m_database.StepToRow(statement.get()))
        return std::nullopt;
    return DictionaryEntry{SqliteColumnText(statement.get(), 0),
                           SqliteColumnText(statement.get(), 1)};
}
