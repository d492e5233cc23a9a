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

// The lists are strictly ascending (the verses of DecodeVerseCodes, the places
// of DecodeWordPlaces), so they are merged, two at a time and the shortest
// first: the long list of a common word is merged as few times as possible,
// and a single list is taken as it is.
template <typename Value>
std::vector<Value> Union(std::vector<std::vector<Value>> lists)
{
    if (lists.empty())
        return {};
    const auto longer = [](const std::vector<Value>& a, const std::vector<Value>& b) {
        return a.size() > b.size();
    };
    std::make_heap(lists.begin(), lists.end(), longer);
    while (lists.size() > 1) {
        std::pop_heap(lists.begin(), lists.end(), longer);
        const std::vector<Value> shortest = std::move(lists.back());
        lists.pop_back();
        std::pop_heap(lists.begin(), lists.end(), longer);
        std::vector<Value>& next = lists.back();
        std::vector<Value> both;
        both.reserve(shortest.size() + next.size());
        std::set_union(shortest.begin(), shortest.end(), next.begin(), next.end(),
                       std::back_inserter(both));
        next = std::move(both);
        std::push_heap(lists.begin(), lists.end(), longer);
    }
    return std::move(lists.front());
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
    // From the shortest list, which bounds what the others can leave.
    std::ranges::sort(lists, {}, [](const std::vector<quint32>& list) { return list.size(); });
    std::vector<quint32> common = lists.front();
    for (size_t i = 1; i < lists.size() && !common.empty(); ++i)
        common = Intersection(common, lists[i]);
    return common;
}

std::vector<quint32> CodesOf(const std::vector<QByteArray>& verseLists)
{
    std::vector<std::vector<quint32>> lists;
    for (const QByteArray& verses : verseLists)
        lists.push_back(DecodeVerseCodes(verses));
    return Union(std::move(lists));
}

// The verses where a place of the first list is followed by one of the
// second, and so on; each list in order of verse and place, so the places
// sought in each list ascend with those of the first and each list is
// walked once, forward.
std::vector<quint32> VersesInSuccession(const std::vector<std::vector<WordPlace>>& places)
{
    std::vector<quint32> verses;
    std::vector<std::vector<WordPlace>::const_iterator> next;
    for (const std::vector<WordPlace>& list : places)
        next.push_back(list.begin());
    for (const WordPlace& first : places.front()) {
        if (!verses.empty() && verses.back() == first.code)
            continue;
        bool follows = true;
        for (size_t k = 1; follows && k < places.size(); ++k) {
            const WordPlace sought{first.code, first.place + quint32(k)};
            next[k] = std::lower_bound(next[k], places[k].end(), sought);
            follows = next[k] != places[k].end() && *next[k] == sought;
        }
        if (follows)
            verses.push_back(first.code);
    }
    return verses;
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
        database.Prepare(
            QStringLiteral("SELECT Verses, Positions FROM SearchWordVerses WHERE Offset = ?1")));
}

std::vector<quint32> WordIndexReader::Verses(const ModuleDatabase& database,
                                             const WordIndexQuery& query,
                                             const VerseCodeBounds& bounds) const
{
    const WordOffsets offsets = FindWords(database, query);
    std::vector<std::vector<quint32>> words;
    for (qsizetype word = 0; word < offsets.size(); ++word) {
        // A verse answers a word when it answers one of its forms.
        std::vector<std::vector<quint32>> forms;
        for (qsizetype form = 0; form < offsets[word].size(); ++form)
            forms.push_back(VersesOfForm(database, offsets[word][form],
                                         query.words[word][form].exact));
        words.push_back(Union(std::move(forms)));
    }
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

std::vector<WordIndexReader::WordRow> WordIndexReader::ReadRows(
    const ModuleDatabase& database, const std::vector<qint64>& offsets, bool withPositions) const
{
    sqlite3_stmt* statement = m_verses.get();
    const auto bytes = [statement](int column) {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    };
    std::vector<WordRow> rows;
    for (const qint64 offset : offsets) {
        const ResetOnExit reset(statement);
        sqlite3_bind_int64(statement, 1, offset);
        if (database.StepToRow(statement))
            rows.push_back({bytes(0), withPositions ? bytes(1) : QByteArray()});
    }
    return rows;
}

// The verses that hold a word for each needle; for the words of a phrase,
// only those where the words stand one after another.
std::vector<quint32> WordIndexReader::VersesOfForm(const ModuleDatabase& database,
                                                   const NeedleWords& needles,
                                                   bool consecutive) const
{
    const bool phrase = consecutive && needles.size() > 1;
    std::vector<std::vector<WordRow>> rows;
    std::vector<std::vector<quint32>> needleVerses;
    for (const std::vector<qint64>& offsets : needles) {
        rows.push_back(ReadRows(database, offsets, phrase));
        std::vector<QByteArray> verseLists;
        for (const WordRow& row : rows.back())
            verseLists.push_back(row.verses);
        needleVerses.push_back(CodesOf(verseLists));
    }
    const std::vector<quint32> holdingAll = Combined(std::move(needleVerses), true);
    if (!phrase || holdingAll.empty())
        return holdingAll;
    std::vector<std::vector<WordPlace>> places;
    for (const std::vector<WordRow>& needleRows : rows) {
        std::vector<std::vector<WordPlace>> wordPlaces;
        for (const WordRow& row : needleRows)
            wordPlaces.push_back(DecodeWordPlaces(row.verses, row.positions, holdingAll));
        places.push_back(Union(std::move(wordPlaces)));
    }
    return VersesInSuccession(places);
}
