#include "core/modules/biblesearch.h"

#include "core/modules/biblemodule.h"
#include "core/modules/moduledatabase.h"
#include "core/search/wordforms.h"
#include "core/search/wordpattern.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace {

// Collects the values in the order their parameters appear.
class Parameters {
public:
    QString Add(QVariant value)
    {
        m_values.append(std::move(value));
        return u'?' + QString::number(m_values.size());
    }
    [[nodiscard]] QList<QVariant> Values() const { return m_values; }

private:
    QList<QVariant> m_values;
};

QString SingleLike(const QString& word, bool partialMatch, Parameters& parameters)
{
    return QStringLiteral("SearchText.Words LIKE ") +
           parameters.Add(WordLikePattern(word, partialMatch)) + QStringLiteral(" ESCAPE '\\'");
}

QString LikeCondition(const QString& word, bool partialMatch, Parameters& parameters)
{
    QStringList likes;
    for (const QString& form : SearchWordForms(word))
        likes.append(SingleLike(form, partialMatch, parameters));
    return likes.size() == 1 ? likes.first() : u'(' + likes.join(QStringLiteral(" OR ")) + u')';
}

QString Joiner(SearchMode mode)
{
    return mode == SearchMode::AnyWords ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
}

// The bounds and the order name SearchText.Code, its rowid, so that SQLite
// walks only the range and matches the words before it looks up the rows.
SearchStatement WordsStatement(const SearchRequest& request)
{
    Parameters parameters;
    const QString lower = parameters.Add(qint64(request.bounds.lower));
    const QString upper = parameters.Add(qint64(request.bounds.upper));
    QStringList conditions;
    for (const QString& word : request.words)
        conditions.append(LikeCondition(word, request.partialMatch, parameters));
    const QString sql =
        QStringLiteral("SELECT SearchText.Code FROM SearchText JOIN BibleTable ON "
                       "BibleTable.Code = SearchText.Code WHERE SearchText.Code BETWEEN ") +
        lower + QStringLiteral(" AND ") + upper + QStringLiteral(" AND (") +
        conditions.join(Joiner(request.mode)) + QStringLiteral(") ORDER BY SearchText.Code");
    return {sql, parameters.Values()};
}

// The table's key is (Number, Code): each number's verses within its bounds
// are one range of it, already in order.
SearchStatement StrongsStatement(const SearchRequest& request)
{
    Parameters parameters;
    QStringList selects;
    for (const StrongsNumber& number : request.strongsNumbers) {
        const VerseCodeBounds tagged = StrongsBounds(number, request.bounds);
        const QString value = parameters.Add(qint64(number.number));
        const QString lower = parameters.Add(qint64(tagged.lower));
        const QString upper = parameters.Add(qint64(tagged.upper));
        selects.append(QStringLiteral("SELECT Code FROM StrongsTag WHERE Number = %1 AND Code "
                                      "BETWEEN %2 AND %3")
                           .arg(value, lower, upper));
    }
    const QString combined = request.mode == SearchMode::AnyWords ? QStringLiteral(" UNION ")
                                                                  : QStringLiteral(" INTERSECT ");
    return {selects.join(combined) + QStringLiteral(" ORDER BY Code"), parameters.Values()};
}

void BindValues(sqlite3_stmt* statement, const QList<QVariant>& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (value.typeId() == QMetaType::QString)
            SqliteBindText(statement, int(i + 1), value.toString());
        else
            sqlite3_bind_int64(statement, int(i + 1), value.toLongLong());
    }
}

ModuleError NotSearchable(const QString& modulePath, const QString& reason)
{
    return ModuleError(ErrorKind::Failure, QStringLiteral("The module '%1' cannot be searched: %2.")
                                               .arg(QFileInfo(modulePath).completeBaseName(), reason));
}

} // namespace

SearchStatement ComposeSearchStatement(const SearchRequest& request)
{
    if (!request.strongsNumbers.isEmpty())
        return StrongsStatement(request);
    if (request.words.isEmpty())
        throw std::invalid_argument("a search needs at least one word or Strong's number");
    return WordsStatement(request);
}

std::shared_ptr<const BibleModule> OpenModuleToSearch(const QString& modulePath,
                                                      const ModuleKey& key)
{
    ModuleDatabase database = ModuleDatabase::Open(modulePath, key);
    // A dictionary, say: the user is better told that it has no verses than
    // that it is no module.
    if (!database.HasTable(BibleTableName.toString()))
        throw NotSearchable(modulePath, QStringLiteral("it holds no Bible text"));
    return BibleModule::FromDatabase(std::move(database));
}

void BibleModule::FindVerses(const SearchRequest& request, SearchHits& hits) const
{
    if (!request.strongsNumbers.isEmpty() && !m_hasStrongsTags)
        throw NotSearchable(
            Path(), QStringLiteral("it was made by an older version of Versora, without the index "
                                   "of its Strong's numbers. Build it again with \"versora-tool "
                                   "import\" or the run command to search for Strong's numbers"));
    if (request.strongsNumbers.isEmpty() && !m_hasSearchWords)
        throw NotSearchable(Path(), QStringLiteral("it has no search index"));
    if (m_wordIndex) {
        if (const std::optional<WordIndexQuery> query = PlanWordIndexQuery(request)) {
            FindIndexedVerses(request, *query, hits);
            return;
        }
    }
    const SearchStatement composed = ComposeSearchStatement(request);
    const SqliteStatement statement = m_database.Prepare(composed.sql);
    BindValues(statement.get(), composed.values);
    // The first row is read before anything is stored, so that a statement
    // that fails at once leaves the hits as they were.
    bool atRow = m_database.StepToRow(statement.get());
    hits.clear();
    while (atRow && hits.size() < SearchHitLimit) {
        hits.append(quint32(sqlite3_column_int64(statement.get(), 0)));
        atRow = hits.size() < SearchHitLimit && m_database.StepToRow(statement.get());
    }
}

// A verse the index may have found for words that stand apart in it is
// checked with the statement of a search without the index, confined to
// that verse: its bounds are its first two values.
void BibleModule::FindIndexedVerses(const SearchRequest& request, const WordIndexQuery& query,
                                    SearchHits& hits) const
{
    const std::vector<quint32> verses = m_wordIndex->Verses(m_database, query, request.bounds);
    if (query.exact) {
        const auto kept = std::ptrdiff_t(std::min(verses.size(), size_t(SearchHitLimit)));
        hits = SearchHits(verses.begin(), verses.begin() + kept);
        return;
    }
    const SearchStatement composed = ComposeSearchStatement(request);
    const SqliteStatement statement = m_database.Prepare(composed.sql);
    BindValues(statement.get(), composed.values);
    SearchHits found;
    for (auto verse = verses.begin(); verse != verses.end() && found.size() < SearchHitLimit;
         ++verse) {
        sqlite3_bind_int64(statement.get(), 1, *verse);
        sqlite3_bind_int64(statement.get(), 2, *verse);
        if (m_database.StepToRow(statement.get()))
            found.append(*verse);
        sqlite3_reset(statement.get());
    }
    hits = std::move(found);
}
