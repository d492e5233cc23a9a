// Strong's numbers typed into the search, on a small fixture Bible whose
// verses carry numbers as the importer stores them ("\cf3 <430>\cf2 ").

#include "core/lookup/lookupword.h"
#include "core/scripture/canon.h"
#include "core/search/searchexecution.h"
#include "core/search/strongsquery.h"
#include "core/session/readingsession.h"
#include "support/capturingsink.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString Bible = QStringLiteral("KJV");

constexpr quint32 Genesis1v1 = 1001001;
constexpr quint32 Genesis1v2 = 1001002;
constexpr quint32 Exodus3v6 = 2003006;
constexpr quint32 Psalm23v1 = 19023001;
constexpr quint32 Matthew1v23 = 40001023;
constexpr quint32 John3v16 = 43003016;
constexpr quint32 FirstCorinthians13v4 = 46013004;

// Numbers after their words, as the KJV shows them; 430 stands in both
// Testaments (Hebrew "God", and here also in a New Testament verse, where
// it is the Greek number 430).
const FixtureVerses TaggedVerses = {
    {Genesis1v1, "In the beginning \\cf3 <7225>\\cf2  God \\cf3 <430>\\cf2  created"},
    {Genesis1v2, "the Spirit \\cf3 <7307>\\cf2  of God \\cf3 <430>\\cf2  and God \\cf3 <430>\\cf2 "},
    {Exodus3v6, "the God \\cf3 <0430>\\cf2  of Abraham \\cf3 <85>\\cf2 "},
    {Psalm23v1, "The LORD \\cf3 <3068>\\cf2  is my shepherd \\cf3 <7462>\\cf2 "},
    {Matthew1v23, "God \\cf3 <430>\\cf2  with us"},
    {John3v16, "God \\cf3 <2316>\\cf2  so loved \\cf3 <25>\\cf2 "},
    {FirstCorinthians13v4, "Charity \\cf3 <26>\\cf2  suffereth long \\cf3 <3114>\\cf2 "},
};

SearchChoices Books(int from, int to)
{
    SearchChoices choices;
    choices.fromBookIndex = from;
    choices.toBookIndex = to;
    return choices;
}

class StrongsSearch : public ::testing::Test {
protected:
    void SetUp() override { m_modules.WriteBible(Bible, TaggedVerses); }

    // The hits, or nothing when the text was no search or the run failed.
    std::optional<QList<quint32>> Search(const QString& text, const SearchChoices& choices = {})
    {
        if (!m_session.Search(text, choices))
            return std::nullopt;
        return Run();
    }

    std::optional<QList<quint32>> Run()
    {
        const auto module = OpenModuleToSearch(m_modules.Path(Bible), FixtureModules::Password());
        if (!m_session.RunSearch(*module))
            return std::nullopt;
        const SearchHitList& hits = m_session.SearchHits();
        return QList<quint32>(hits.codes.begin(), hits.codes.begin() + hits.count);
    }

    FixtureModules m_modules;
    CapturingSink m_sink;
    ReadingSession m_session;
};

TEST(StrongsNumberForms, EachFormPeopleTypeIsReadAndOtherTextIsLeftToTheWords)
{
    using Lexicon = StrongsNumber::Lexicon;
    struct Case {
        const char* text;
        std::optional<StrongsNumber> read;
    };
    const Case cases[] = {
        {"<430>", StrongsNumber{Lexicon::OfTheBook, 430}},
        {"<H430>", StrongsNumber{Lexicon::Hebrew, 430}},
        {"<H0430>", StrongsNumber{Lexicon::Hebrew, 430}},
        {"<h430>", StrongsNumber{Lexicon::Hebrew, 430}},
        {"H430", StrongsNumber{Lexicon::Hebrew, 430}},
        {"h430", StrongsNumber{Lexicon::Hebrew, 430}},
        {"G26", StrongsNumber{Lexicon::Greek, 26}},
        {"g0026", StrongsNumber{Lexicon::Greek, 26}},
        {"<G26>", StrongsNumber{Lexicon::Greek, 26}},
        {" <g 26> ", StrongsNumber{Lexicon::Greek, 26}},
        {"H9999", StrongsNumber{Lexicon::Hebrew, 9999}},
        {"<G0>", StrongsNumber{Lexicon::Greek, 0}},
        {"430", std::nullopt},
        {"<430", std::nullopt},
        {"H", std::nullopt},
        {"X430", std::nullopt},
        {"H123456", std::nullopt},
        {"H430 God", std::nullopt},
        {"<H430> <G26>", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseStrongsNumber(QString::fromUtf8(c.text)), c.read) << c.text;
}

TEST_F(StrongsSearch, FindsTheTaggedVersesOfTheLexiconAndBooksAsked)
{
    struct Case {
        const char* text;
        SearchChoices choices;
        QList<quint32> hits;
    };
    const Case cases[] = {
        // Without a letter: Hebrew in the Old Testament, Greek in the New.
        {"<430>", {}, {Genesis1v1, Genesis1v2, Exodus3v6, Matthew1v23}},
        {"<H430>", {}, {Genesis1v1, Genesis1v2, Exodus3v6}},
        {"<H0430>", {}, {Genesis1v1, Genesis1v2, Exodus3v6}},
        {"h430", {}, {Genesis1v1, Genesis1v2, Exodus3v6}},
        {"G430", {}, {Matthew1v23}},
        {"<G26>", {}, {FirstCorinthians13v4}},
        {"G26", {}, {FirstCorinthians13v4}},
        {"<2316>", {}, {John3v16}},
        {"H2316", {}, {}},
        {"<1234>", {}, {}},
        {"H9999", {}, {}},
        {"<G0>", {}, {}},
        // The scope and the book range confine it as they confine words.
        {"<430>", Books(1, 65), {Exodus3v6, Matthew1v23}},
        {"<430>", Books(39, 65), {Matthew1v23}},
        {"H430", Books(39, 65), {}},
        {"<430>", Books(0, 0), {Genesis1v1, Genesis1v2}},
        {"<430>", Books(1, 0), {Genesis1v1, Genesis1v2, Exodus3v6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Search(QString::fromUtf8(c.text), c.choices), c.hits);
        EXPECT_EQ(m_session.SearchTerms().count, 0U);
        EXPECT_TRUE(m_session.SearchedStrongsNumber().has_value());
    }
    EXPECT_TRUE(m_sink.shown.isEmpty()) << qPrintable(m_sink.shown.join(u'\n'));
}

TEST_F(StrongsSearch, TooShortOrWordlikeTextIsNoStrongsSearch)
{
    EXPECT_EQ(Search(QStringLiteral("H4")), std::nullopt); // under three units: nothing
    // A number without letter or brackets is a word, and the words leave
    // the numbers out.
    SearchChoices wholeWords;
    wholeWords.partialMatch = false;
    EXPECT_EQ(Search(QStringLiteral("430"), wholeWords), QList<quint32>());
    EXPECT_FALSE(m_session.SearchedStrongsNumber().has_value());
    EXPECT_EQ(Search(QStringLiteral("Charity")), QList<quint32>{FirstCorinthians13v4});
    EXPECT_FALSE(m_session.SearchedStrongsNumber().has_value());
}

TEST_F(StrongsSearch, AModuleOfTheOlderFormatAsksToBeBuiltAgainAndStillFindsWords)
{
    ASSERT_EQ(m_modules.Execute(Bible, QStringLiteral("DROP TABLE StrongsTag; UPDATE ModuleInfo "
                                                      "SET Value = '1' WHERE Key = 'FormatVersion'")),
              QString());
    ASSERT_EQ(Search(QStringLiteral("Charity")), QList<quint32>{FirstCorinthians13v4});
    EXPECT_EQ(Search(QStringLiteral("<430>")), std::nullopt);
    ASSERT_EQ(m_sink.shown.size(), 1);
    EXPECT_TRUE(m_sink.shown.first().contains(u"cannot be searched")) << qPrintable(m_sink.shown.first());
    EXPECT_TRUE(m_sink.shown.first().contains(u"versora-tool import"));
    // The hits of the word search stay listed.
    EXPECT_EQ(m_session.SearchHits().count, 1U);
}

TEST_F(StrongsSearch, FindAllOccurrencesSearchesTheLookedUpNumberInTheLexiconOfTheBook)
{
    struct Case {
        Reference reading;
        const char* word;
        std::optional<QList<quint32>> hits; // nothing: no search
    };
    const Case cases[] = {
        {{1, 1, 1}, "<430>", QList<quint32>{Genesis1v1, Genesis1v2, Exodus3v6}},
        {{40, 1, 23}, "<430>", QList<quint32>{Matthew1v23}},
        {{46, 13, 4}, "<26>", QList<quint32>{FirstCorinthians13v4}},
        {{1, 1, 1}, "grace", std::nullopt},
        {{1, 1, 1}, "<43x>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        m_session.ShowChapter(c.reading);
        m_session.LookUp(QString::fromUtf8(c.word));
        const bool searched = m_session.SearchLookedUpStrongsNumber();
        EXPECT_EQ(searched, c.hits.has_value());
        if (searched) {
            EXPECT_EQ(Run(), c.hits);
        }
    }
}

} // namespace
