#include "core/modules/wordindexreader.h"

#include "core/modules/moduleformat.h"
#include "core/search/wordindex.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Resets a statement however its run ends, so that no read transaction
// stays open between searches.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : m_statement(statement) {}
    ~ResetOnExit() { sqlite3_reset(m_statement); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_statement;
};

std::vector<quint32> Union(std::vector<std::vector<quint32>> lists)
{
    std::vector<quint32> all;
    for (const std::vector<quint32>& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

std::vector<quint32> Intersection(const std::vector<quint32>& a, const std::vector<quint32>& b)
{
    std::vector<quint32> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

std::vector<quint32> Combined(std::vector<std::vector<quint32>> lists, bool everyList)
{
    if (!everyList || lists.empty())
        return Union(std::move(lists));
    std::vector<quint32> common = lists.front();
    for (size_t i = 1; i < lists.size() && !common.empty(); ++i)
        common = Intersection(common, lists[i]);
    return common;
}

} // namespace

WordIndexReader::WordIndexReader(SqliteStatement list, SqliteStatement verses)
    : m_list(std::move(list)), m_verses(std::move(verses))
{
}

std::optional<WordIndexReader> WordIndexReader::Open(const ModuleDatabase& database)
{
    for (const QStringView table :
         {SearchTextTableName, SearchWordListTableName, SearchWordVersesTableName}) {
        if (!database.HasTable(table.toString()))
            return std::nullopt;
    }
    return WordIndexReader(
        database.Prepare(QStringLiteral("SELECT Words FROM SearchWordList")),
        database.Prepare(QStringLiteral("SELECT Verses FROM SearchWordVerses WHERE Offset = ?1")));
}

std::vector<quint32> WordIndexReader::Verses(const ModuleDatabase& database,
                                             const WordIndexQuery& query,
                                             const VerseCodeBounds& bounds) const
{
    const WordOffsets offsets = FindWords(database, query);
    std::vector<std::vector<quint32>> words;
    for (const auto& forms : offsets)
        words.push_back(VersesOfForms(database, forms));
    std::vector<quint32> verses = Combined(std::move(words), query.everyWord);
    const auto first = std::lower_bound(verses.begin(), verses.end(), bounds.lower);
    const auto last = std::upper_bound(first, verses.end(), bounds.upper);
    return {first, last};
}

// The list is read in place, valid until the statement is reset.
WordIndexReader::WordOffsets WordIndexReader::FindWords(const ModuleDatabase& database,
                                                        const WordIndexQuery& query) const
{
    sqlite3_stmt* statement = m_list.get();
    const ResetOnExit reset(statement);
    std::string_view list;
    if (database.StepToRow(statement))
        list = std::string_view(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                size_t(sqlite3_column_bytes(statement, 0)));
    WordOffsets offsets;
    for (const QList<WordFormNeedles>& forms : query.words) {
        QList<std::vector<std::vector<qint64>>>& wordOffsets = offsets.emplace_back();
        for (const WordFormNeedles& form : forms) {
            std::vector<std::vector<qint64>>& formOffsets = wordOffsets.emplace_back();
            for (const QByteArray& needle : form.needles)
                formOffsets.push_back(
                    WordsHolding(list, std::string_view(needle.constData(), size_t(needle.size()))));
        }
    }
    return offsets;
}

std::vector<quint32> WordIndexReader::VersesOfWords(const ModuleDatabase& database,
                                                    const std::vector<qint64>& offsets) const
{
    sqlite3_stmt* statement = m_verses.get();
    std::vector<std::vector<quint32>> lists;
    for (const qint64 offset : offsets) {
        const ResetOnExit reset(statement);
        sqlite3_bind_int64(statement, 1, offset);
        if (database.StepToRow(statement))
            lists.push_back(DecodeVerseCodes(
                QByteArrayView(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                               sqlite3_column_bytes(statement, 0))));
    }
    return Union(std::move(lists));
}

// A verse answers a form when it holds a word for each of its needles, and
// a word when it answers one of its forms.
std::vector<quint32> WordIndexReader::VersesOfForms(
    const ModuleDatabase& database, const QList<std::vector<std::vector<qint64>>>& forms) const
{
    std::vector<std::vector<quint32>> formVerses;
    for (const std::vector<std::vector<qint64>>& needles : forms) {
        std::vector<std::vector<quint32>> needleVerses;
        for (const std::vector<qint64>& offsets : needles)
            needleVerses.push_back(VersesOfWords(database, offsets));
        formVerses.push_back(Combined(std::move(needleVerses), true));
    }
    return Union(std::move(formVerses));
}
