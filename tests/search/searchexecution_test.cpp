#include "core/modules/biblesearch.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/canonsequence.h"
#include "core/search/searchtext.h"
#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

const QString Bible = QStringLiteral("KJV");

// Searches fixture modules as the reader does: the typed text read into a
// request, which the module answers.
class SearchExecution : public ::testing::Test {
protected:
    // The hits of one search on `code`, or nothing when the search failed
    // (its message is then in m_failures).
    std::optional<QList<quint32>> Search(const QString& text, const SearchChoices& choices = {},
                                         const QString& code = Bible)
    {
        const SearchTextReading reading = ReadSearchText(text, choices);
        if (!reading.request)
            return std::nullopt;
        try {
            OpenModuleToSearch(m_modules.Path(code), ConfiguredModuleKey(m_settings))
                ->FindVerses(*reading.request, m_hits);
        } catch (const ModuleError& error) {
            m_failures.append(error.Description());
            return std::nullopt;
        }
        // A fresh list, not m_hits itself: a list emptied by clear() keeps
        // its storage, and comparing it with a list that never had any hands
        // memcmp a null pointer, which the undefined-behaviour sanitizer
        // rightly reports.
        return SearchHits(m_hits.cbegin(), m_hits.cend());
    }

    // Hits that a failing search must leave alone: found by a search of a
    // module that holds just these verses.
    void SetPreviousHits(const QList<quint32>& codes)
    {
        FixtureVerses verses;
        for (const quint32 code : codes)
            verses.insert(code, "earlier");
        m_modules.WriteBible(QStringLiteral("Earlier"), verses);
        ASSERT_EQ(Search(QStringLiteral("earlier"), {}, QStringLiteral("Earlier")), codes);
    }

    FixtureModules m_modules;
    TemporarySettings m_settings; // the password is the environment's
    QStringList m_failures;
    SearchHits m_hits;
};

TEST_F(SearchExecution, NoHitStillCompletesWithCountZero)
{
    m_modules.WriteBible(Bible);
    SetPreviousHits({1001001, 1001002});
    EXPECT_EQ(Search(QStringLiteral("zebulun")), QList<quint32>{});
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(SearchExecution, AWordInEveryRowGivesTheFirstFifteenThousandCodesInCanonicalOrder)
{
    m_modules.WriteBible(Bible);
    const std::optional<QList<quint32>> hits = Search(QStringLiteral("fixture"));
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), SearchHitLimit);
    const std::vector<quint32>& canon = CanonVerseCodes();
    EXPECT_TRUE(std::equal(hits->begin(), hits->end(), canon.begin()));
}

TEST_F(SearchExecution, AModuleWithoutSearchWordsKeepsThePreviousHitsAndIsReported)
{
    m_modules.WriteBible(Bible);
    ASSERT_EQ(m_modules.Execute(Bible, QStringLiteral("drop table SearchText")), QString());
    const QList<quint32> previous = {1001001, 19023001, 66022021};
    SetPreviousHits(previous);
    EXPECT_FALSE(Search(QStringLiteral("fixture")));
    EXPECT_EQ(m_hits, previous);
    EXPECT_EQ(m_failures,
              QStringList{"The module 'KJV' cannot be searched: it has no search index."});
}

// Opening for a search fails as any opening does, but a module that is no
// Bible is named as one that cannot be searched.
TEST_F(SearchExecution, OpeningAModuleToSearchSaysWhyItCannotBeSearched)
{
    m_modules.WriteBible(Bible);
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Aaron", "Moses' brother"}});
    qputenv(ModulePasswordVariable, "not it");
    EXPECT_FALSE(Search(QStringLiteral("fixture")));
    qputenv(ModulePasswordVariable, FixtureModules::Password().toUtf8());
    EXPECT_FALSE(Search(QStringLiteral("fixture"), {}, QStringLiteral("WEB")));
    EXPECT_FALSE(Search(QStringLiteral("Aaron"), {}, QStringLiteral("Easton")));
    EXPECT_EQ(m_failures,
              (QStringList{"Not a valid password.",
                           QStringLiteral("Could not find file '%1'.").arg(m_modules.Path("WEB")),
                           "The module 'Easton' cannot be searched: it holds no Bible text."}));
}

TEST_F(SearchExecution, AFailureWhileReadingKeepsTheCodesReadSoFar)
{
    m_modules.WriteBible(Bible);
    // A view that fails on the first verse of Exodus, after all of Genesis.
    ASSERT_EQ(m_modules.Execute(
                  Bible, QStringLiteral("alter table SearchText rename to Words;"
                                        "create view SearchText as select Code, case when Code = "
                                        "2001001 then abs(-9223372036854775808) else Words end "
                                        "as Words from Words")),
              QString());
    SetPreviousHits({66022021});
    EXPECT_FALSE(Search(QStringLiteral("fixture")));
    const std::vector<quint32>& canon = CanonVerseCodes();
    EXPECT_EQ(m_hits, QList<quint32>(canon.begin(), canon.begin() + 1533));
    EXPECT_EQ(m_failures.size(), 1);
}

TEST_F(SearchExecution, AnyWordsInTheNewTestamentFindsOnlyNewTestamentVerses)
{
    m_modules.WriteBible(Bible, {{1001002, "the lamb"},
                                 {1001003, "a shepherd"},
                                 {40001001, "a shepherd"},
                                 {43001029, "Behold the Lamb of God"},
                                 {66022021, "the grace"}});
    EXPECT_EQ(Search(QStringLiteral("lamb shepherd"), {SearchMode::AnyWords, true, 39, 65}),
              (QList<quint32>{40001001, 43001029}));
    EXPECT_EQ(Search(QStringLiteral("lamb shepherd"), {SearchMode::AnyWords, true, 0, 38}),
              (QList<quint32>{1001002, 1001003}));
}

TEST_F(SearchExecution, WholeWordsStandBetweenBlanksPunctuationAndTheEndsOfTheVerse)
{
    m_modules.WriteBible(Bible, {{1001002, "the Lords of the Philistines"},
                                 {1001003, "the Lord, and Moses"},
                                 {1001004, "Lord, thou knowest"},
                                 {1001005, "blessed be the LORD"},
                                 {1001006, "the LORD \\cf3 <3068>\\cf2 said"},
                                 {1001007, "a landlord"}});
    const QList<quint32> wholeWord = {1001003, 1001004, 1001005, 1001006};
    EXPECT_EQ(Search(QStringLiteral("Lord"), {SearchMode::EveryWord, false}), wholeWord);
    EXPECT_EQ(Search(QStringLiteral("Lord")),
              (QList<quint32>{1001002, 1001003, 1001004, 1001005, 1001006, 1001007}));
    EXPECT_EQ(Search(QStringLiteral("the  lord   said"), {SearchMode::Phrase, false}),
              QList<quint32>{1001006});
}

// Planted words, as a module could hold them, with the characters that LIKE
// or SQL give a meaning: typed, they stand only for themselves, in every
// mode, and no typed text can change what the search does.
TEST_F(SearchExecution, PercentUnderscoreAndBackslashAreMatchedAsTyped)
{
    m_modules.WriteBible(Bible, {{1001002, {"the lord said", " the lord said "}},
                                 {1001003, {"lard", " lard "}},
                                 {1001004, {"l_rd of 100%", " l_rd of 100% "}},
                                 {1001005, {"a path\\to", " a path\\to "}},
                                 {1001006, {"the Lord's day", " the Lord's day "}},
                                 {1001007, {"ab", " ab "}},
                                 {1001008, {"a b", " a b "}}});
    const SearchChoices wholeWords = {SearchMode::EveryWord, false};
    const SearchChoices anyWords = {SearchMode::AnyWords, true};
    const SearchChoices phrase = {SearchMode::Phrase, false};
    struct Case {
        const char* text;
        SearchChoices choices;
        QList<quint32> hits;
    };
    const Case cases[] = {
        {"%%%", {}, {}},
        {"___", {}, {}},
        {"%%% ___", anyWords, {}},
        {"l_rd", {}, {1001004}},
        {"l_rd", wholeWords, {1001004}},
        {"lo%d", {}, {}},
        {"100%", {}, {1001004}},
        {"100%", wholeWords, {1001004}},
        {"l_rd of 100%", phrase, {1001004}},
        {"%%% lard", anyWords, {1001003}},
        {"path\\to", {}, {1001005}},
        {"path\\%o", {}, {}},
        {"lord", {}, {1001002, 1001006}},
        {"Lord's", {}, {1001006}},
        {"Lord's", wholeWords, {1001006}},
        {"x' or 1=1 --", phrase, {}},
        {"'); drop table BibleTable; --", {}, {}},
        // A typed "@" goes from the pattern: a partial match drops it, a
        // whole word takes it for a blank.
        {"a@b", {}, {1001007}},
        {"a@b", wholeWords, {1001008}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search(QString::fromUtf8(c.text), c.choices), c.hits) << c.text;
    // A NUL cannot cut the pattern short: "a" alone would find every verse.
    EXPECT_EQ(Search(QString::fromUtf16(u"a\0b", 3)), QList<quint32>{});
    EXPECT_TRUE(m_failures.isEmpty());
    EXPECT_EQ(m_modules.OpenBible(Bible)->VerseText(1001002).has_value(), true);
}

} // namespace
