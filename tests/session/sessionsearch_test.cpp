/*
 * Runs typed search texts through a reading session and checks what each leaves behind: the
 * returned flag, the term list, the composed SQL, the recent searches and the number of search
 * signals. Each table case starts from a session that has already searched once, so a text that
 * must not search can show the older terms and query still in place. Small helpers build the
 * expected SQL, and one further test spells a statement out in full so that a mistake in the
 * helpers cannot hide. SQLite also compiles the expected statements against empty tables.
 */
#include "core/session/readingsession.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

const QStringList EarlierTerms = {"earlier"};
// Seven entries, the size the tests still expect after further searches, so each new entry has to
// push another out.
const QStringList EarlierRecent = {"r0", "r1", "r2", "r3", "r4", "r5", "r6"};
// In a case's expected query: the query of the earlier search, kept.
const QString EarlierQuery = QStringLiteral("(the earlier query)");

// A verse code is book * 1000000 + chapter * 1000 + verse, with books counted from 1: 66022021 is
// book 66, chapter 22, verse 21.
constexpr quint32 Genesis1v1 = 1001001;
constexpr quint32 Revelation22v21 = 66022021;

QString Query(quint32 lower, quint32 upper, const QString& conditions)
{
    // The numbers are filled in before the conditions are appended, so a per cent sign followed by
    // a digit in a search pattern is not taken for an arg() place marker.
    return QStringLiteral("select BibleTable.* from BibleTable join SearchText on SearchText.Code "
                          "= BibleTable.Code where SearchText.Code >= %1 and SearchText.Code <= "
                          "%2 and ")
               .arg(lower)
               .arg(upper) +
           conditions + QStringLiteral(" order by SearchText.Code");
}

QString WholeBible(const QString& conditions)
{
    return Query(Genesis1v1, Revelation22v21, conditions);
}

// Takes the pattern in its final SQL form: wildcards, backslash escapes and doubled apostrophes
// must already be in it, as nothing is escaped here.
QString Like(const QString& literal)
{
    return QStringLiteral("SearchText.Words like '") + literal + QStringLiteral("' escape '\\'");
}

QStringList NumberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    return words;
}

// Puts the words in unescaped, so they must hold no apostrophe, backslash or LIKE wildcard; w1, w2
// and so on fit.
QString EveryWordPartial(const QStringList& words)
{
    QStringList conditions;
    for (const QString& word : words)
        conditions.append(Like(u'%' + word + u'%'));
    return conditions.join(QStringLiteral(" and "));
}

// Books are indices from 0, one less than the book number in a verse code: 39 to 65 covers the
// codes 40001001 to 66022021.
SearchChoices Choices(SearchMode mode, bool partialMatch, int fromBook = 0, int toBook = 65)
{
    return {mode, partialMatch, fromBook, toBook};
}

// A session that has searched before, so that a case can show what it
// leaves alone: its recent searches are EarlierRecent and its terms
// EarlierTerms.
class EarlierSession {
public:
    // The counter is connected last, after the earlier search and both snapshots, so that it
    // counts only what the case itself sets off.
    EarlierSession() : session({{1, 1, 1}, EarlierRecent})
    {
        // A fatal assertion returns from its function and cannot be used in a constructor, hence
        // ADD_FAILURE.
        if (!session.Search(EarlierTerms.first(), Choices(SearchModeEveryWord, false)))
            ADD_FAILURE() << "the earlier search did not run";
        recent = session.RecentSearches();
        query = session.SearchQuery();
        QObject::connect(&session, &ReadingSession::searchRequested, &session, [this] { ++searches; });
    }

    // Copies out only the first count entries of the term list, so whatever lies past the count
    // plays no part in a comparison.
    [[nodiscard]] QStringList Terms() const
    {
        const SearchTermList& list = session.SearchTerms();
        QStringList terms;
        for (quint32 i = 0; i < list.count; ++i)
            terms.append(list.terms[i]);
        return terms;
    }

    ReadingSession session;
    QStringList recent; // after the earlier search
    QString query;
    int searches = 0;
};

// Going by the expected queries, these mean every word, partial match and all 66 books.
const SearchChoices Defaults;
const SearchChoices WholeWords = Choices(SearchModeEveryWord, false);
const SearchChoices Phrase = Choices(SearchModePhrase, true);

// Text and choices go in; the remaining fields say what must hold afterwards. A row that does not
// search has EarlierQuery as its query, a marker the test swaps for the real earlier statement.
struct CommandCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    QString text;
    SearchChoices choices;
    // Stands both for the value Search returns and for one searchRequested signal or none.
    bool searches = false;
    QStringList terms; // the search term list afterwards
    QString query;     // the search query afterwards
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// The length rule counts the units of the raw text: "  a  " searches for one letter, while "ab"
// does nothing. Three spaces are long enough but hold no word, so the terms are emptied and the
// earlier query stays. In the escaping rows a typed backslash, per cent sign or underscore gets a
// backslash before it, so a\%b becomes a\\\%b.
std::vector<CommandCase> CommandCases()
{
    const QStringList twentyFive = NumberedWords(25);
    // Joined by blanks this gives w1, an empty field, then w2 to w20: 21 fields. The first twenty
    // end at w19, and without the empty one nineteen words are left.
    QStringList gapThenNineteen = NumberedWords(20);
    gapThenNineteen.insert(1, QString()); // the empty field takes the place of w20
    // The length must be given, or the string would end at the zero unit. The term keeps that
    // unit, but the query has U+FFFD in its place.
    const QString nul = QString::fromUtf16(u"a\0b", 3);
    // A narrowed range shows why the or group needs its brackets: and binds tighter, so without
    // them the second word would match in any book.
    const SearchChoices anyInNewTestament = Choices(SearchModeAnyWords, true, 39, 65);
    // clang-format off
    return {
        {"TwoUnitsDoNothing", "ab", Defaults, false, EarlierTerms, EarlierQuery},
        {"ThreeUnitsSearch", "abc", Defaults, true, {"abc"}, WholeBible(Like("%abc%"))},
        {"SpacesAroundOneWord", "  a  ", Defaults, true, {"a"}, WholeBible(Like("%a%"))},
        {"ThreeSpacesEmptyTheTermsOnly", "   ", Defaults, false, {}, EarlierQuery},
        {"TwentyFiveWordsKeepTheFirstTwenty", twentyFive.join(u' '), Defaults, true,
            NumberedWords(20), WholeBible(EveryWordPartial(NumberedWords(20)))},
        {"DoubleSpaceSplitsIntoTwoWords", "a  b", Defaults, true, {"a", "b"},
            WholeBible(Like("%a%") + " and " + Like("%b%"))},
        {"AnEmptyFieldCountsAsOneOfTwenty", gapThenNineteen.join(u' '), Defaults, true,
            NumberedWords(19), WholeBible(EveryWordPartial(NumberedWords(19)))},
        {"TabsAndPunctuationStayInsideWords", "lord,\tgod", Defaults, true, {"lord,\tgod"},
            WholeBible(Like("%lord,\tgod%"))},
        {"EveryWordJoinsByAnd", "lord shepherd", Defaults, true, {"lord", "shepherd"},
            WholeBible(Like("%lord%") + " and " + Like("%shepherd%"))},
        {"AnyWordsGroupsTheOrs", "lord shepherd", anyInNewTestament, true, {"lord", "shepherd"},
            Query(40001001, Revelation22v21, "(" + Like("%lord%") + " or " + Like("%shepherd%") + ")")},
        {"PhraseWithDoubleSpacesBecomesOneTerm", "the  Lord   said", Phrase, true,
            {"the Lord said"}, WholeBible(Like("%the Lord said%"))},
        {"WholeWordPhrase", "the Lord said", Choices(SearchModePhrase, false), true,
            {"the Lord said"}, WholeBible(Like("% the Lord said %"))},
        {"WholeWordPutsBlanksAround", "Lord", WholeWords, true, {"Lord"}, WholeBible(Like("% Lord %"))},
        {"ApostropheIsDoubled", "Lord's", Defaults, true, {"Lord's"}, WholeBible(Like("%Lord''s%"))},
        {"ApostropheIsDoubledInWholeWords", "Lord's", WholeWords, true, {"Lord's"},
            WholeBible(Like("% Lord''s %"))},
        {"QuotesCannotEndTheLiteral", "x' or 1=1 --", Phrase, true, {"x' or 1=1 --"},
            WholeBible(Like("%x'' or 1=1 --%"))},
        {"LikeWildcardsAreEscaped", "50%_x", Defaults, true, {"50%_x"}, WholeBible(Like("%50\\%\\_x%"))},
        {"TheEscapeCharacterIsEscaped", "a\\%b", Defaults, true, {"a\\%b"}, WholeBible(Like("%a\\\\\\%b%"))},
        {"WildcardsAreEscapedInWholeWordPhrases", "l_rd  100%", Choices(SearchModePhrase, false), true,
            {"l_rd 100%"}, WholeBible(Like("% l\\_rd 100\\% %"))},
        {"TypedMarkerIsDroppedInPartialMatch", "a@b", Defaults, true, {"a@b"}, WholeBible(Like("%ab%"))},
        {"TypedMarkerBecomesABlankInWholeWords", "a@b", WholeWords, true, {"a@b"},
            WholeBible(Like("% a b %"))},
        {"NulCannotCutTheStatement", nul, Defaults, true, {nul}, WholeBible(Like("%a\uFFFDb%"))},
        {"ReversedBookRangeSearchesTheSameBooks", "abc", Choices(SearchModeEveryWord, true, 65, 0),
            true, {"abc"}, WholeBible(Like("%abc%"))},
        {"OldTestament", "abc", Choices(SearchModeEveryWord, true, 0, 38), true, {"abc"},
            Query(Genesis1v1, 39004006, Like("%abc%"))},
        {"NewTestament", "abc", Choices(SearchModeEveryWord, true, 39, 65), true, {"abc"},
            Query(40001001, Revelation22v21, Like("%abc%"))},
        {"GenesisToPsalms", "abc", Choices(SearchModeEveryWord, true, 0, 18), true, {"abc"},
            Query(Genesis1v1, 19150006, Like("%abc%"))},
        {"OneBook", "abc", Choices(SearchModeEveryWord, true, 18, 18), true, {"abc"},
            Query(19001001, 19150006, Like("%abc%"))},
    };
    // clang-format on
}

// Every composed statement must be one valid statement over the module's
// tables, with the typed text kept inside its literals.
bool PreparesAsOneStatement(const QString& query)
{
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    sqlite3_exec(database,
                 "create table BibleTable(Code INTEGER NOT NULL UNIQUE, Text TEXT NOT NULL);"
                 "create table SearchText(Code INTEGER PRIMARY KEY, Words TEXT NOT NULL);",
                 nullptr, nullptr, nullptr);
    const QByteArray utf8 = query.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int result =
        sqlite3_prepare_v2(database, utf8.constData(), int(utf8.size()), &statement, &tail);
    // SQLite compiles only the first statement and points tail just past it. Text that broke out
    // of its literal and began a second statement would leave tail short of the end.
    const bool whole = result == SQLITE_OK && tail == utf8.constData() + utf8.size();
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    // After a failed prepare it is null, which sqlite3_finalize accepts.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return whole;
}

class SearchCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SearchCommand, FillsTheTermsAndTheQueryAndAsksForTheSearch)
{
    const CommandCase& c = GetParam();
    EarlierSession earlier;
    EXPECT_EQ(earlier.session.Search(c.text, c.choices), c.searches);
    EXPECT_EQ(earlier.searches, c.searches ? 1 : 0);
    EXPECT_EQ(earlier.Terms(), c.terms);
    EXPECT_EQ(earlier.session.SearchQuery(), c.query == EarlierQuery ? earlier.query : c.query);
    // Length alone decides this, not whether a search ran: three spaces enter the recent searches
    // although they ask for none.
    const bool entersRecent = c.text.size() >= 3;
    const QStringList& recent = earlier.session.RecentSearches();
    EXPECT_EQ(recent.first(), entersRecent ? c.text : earlier.recent.first());
    EXPECT_EQ(recent.size(), 7);
    // Rows that do not search carry the marker text, which is not SQL.
    if (c.searches) {
        EXPECT_TRUE(PreparesAsOneStatement(c.query));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchCommand, ::testing::ValuesIn(CommandCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchCommandText, SpellsOutTheWholeStatement)
{
    ReadingSession session;
    ASSERT_TRUE(
        session.Search(QStringLiteral("Lord's day"), Choices(SearchModeAnyWords, false, 39, 65)));
    // Written without Query and Like, so it also holds those helpers to the real wording. Whole
    // words put blanks inside the wildcards, and the apostrophe is doubled.
    EXPECT_EQ(
        session.SearchQuery(),
        QStringLiteral("select BibleTable.* from BibleTable join SearchText on SearchText.Code = "
                       "BibleTable.Code where SearchText.Code >= 40001001 and SearchText.Code <= "
                       "66022021 and (SearchText.Words like '% Lord''s %' escape '\\' or "
                       "SearchText.Words like '% day %' escape '\\') order by SearchText.Code"));
}

// Valid indices run from 0 to 65, so -1 and 66 are the nearest wrong ones at either end. The range
// has to be checked before the recent searches, terms or query are touched, or the exception would
// leave them half changed.
TEST(SearchCommandBooks, AnIndexOutsideTheListsChangesNothing)
{
    for (const auto& [from, to] : {std::pair{-1, 65}, std::pair{0, 66}}) {
        // A new session for each pair, so that one throw cannot colour the next check.
        EarlierSession earlier;
        EXPECT_THROW((void)earlier.session.Search(QStringLiteral("abc"),
                                                  Choices(SearchModeEveryWord, true, from, to)),
                     std::out_of_range);
        EXPECT_EQ(earlier.session.RecentSearches(), earlier.recent);
        EXPECT_EQ(earlier.Terms(), EarlierTerms);
        EXPECT_EQ(earlier.session.SearchQuery(), earlier.query);
        EXPECT_EQ(earlier.searches, 0);
    }
}

} // namespace
