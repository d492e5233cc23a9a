// One search in several translations: each answers as its own search does,
// with its own limit, in the order given; one without the words gives an
// empty part, one that cannot be searched says why and keeps no one else
// from being searched.

#include "core/modules/biblesearch.h"
#include "core/modules/translationsearch.h"
#include "support/fixturemodules.h"
#include "support/typedsearch.h"

#include <gtest/gtest.h>

namespace {

constexpr quint32 Psalm23 = 19023001;
constexpr quint32 John316 = 43003016;
constexpr quint32 Genesis12 = 1001002;

class TranslationSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_modules = new FixtureModules;
        s_modules->WriteBible(QStringLiteral("KJV"), {{Psalm23, "The LORD is my shepherd"},
                                                      {John316, "For God so loved the world"}});
        s_modules->WriteBible(QStringLiteral("WEB"), {{Psalm23, "Yahweh is my shepherd"},
                                                      {Genesis12, "The earth was formless"}});
        s_modules->WriteBible(QStringLiteral("SpaRV"),
                              {{Psalm23, "Jehová es mi pastor"},
                               {John316, "Porque de tal manera amó Dios al mundo, el Señor"}});
    }
    static void TearDownTestSuite()
    {
        delete s_modules;
        s_modules = nullptr;
    }

    // The codes, each module opened when its turn comes, as the tool does.
    static QList<TranslationToSearch> Translations(const QStringList& codes)
    {
        QList<TranslationToSearch> translations;
        for (const QString& code : codes)
            translations.append({code, [code] {
                                     return OpenModuleToSearch(s_modules->Path(code),
                                                               FixtureModules::Password());
                                 }});
        return translations;
    }

    static QList<TranslationHits> Search(const QStringList& codes, const QString& text,
                                         const SearchChoices& choices = {})
    {
        return SearchTranslations(Translations(codes), *ReadSearchText(text, choices).request);
    }

    static FixtureModules* s_modules;
};

FixtureModules* TranslationSearch::s_modules = nullptr;

const QStringList AllThree = {QStringLiteral("KJV"), QStringLiteral("WEB"),
                              QStringLiteral("SpaRV")};

struct OwnSearchCase {
    const char* text;
    SearchMode mode;
    bool partialMatch;
};

// Words found in one, two or all three, in none, Strong's numbers none of
// them tags, and a word in every verse, which each lists up to its own limit.
const OwnSearchCase OwnSearchCases[] = {
    {"shepherd", SearchMode::EveryWord, true},
    {"my shepherd", SearchMode::Phrase, true},
    {"world mundo", SearchMode::AnyWords, false},
    {"zebulun", SearchMode::EveryWord, true},
    {"H430", SearchMode::EveryWord, true},
    {"fixture", SearchMode::EveryWord, true},
};

TEST_F(TranslationSearch, EachTranslationAnswersAsItsOwnSearchInTheOrderGiven)
{
    for (const OwnSearchCase& c : OwnSearchCases) {
        SearchChoices choices;
        choices.mode = c.mode;
        choices.partialMatch = c.partialMatch;
        const QString text = QString::fromUtf8(c.text);
        const QList<TranslationHits> found = Search(AllThree, text, choices);
        ASSERT_EQ(found.size(), AllThree.size()) << c.text;
        for (qsizetype i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].code, AllThree[i]) << c.text;
            EXPECT_FALSE(found[i].failure) << c.text;
            EXPECT_EQ(found[i].hits, FindTypedText(*s_modules->OpenBible(AllThree[i]), text, choices))
                << c.text << " in " << qPrintable(AllThree[i]);
        }
    }
}

TEST_F(TranslationSearch, EachTranslationHasALimitOfItsOwn)
{
    for (const TranslationHits& part : Search(AllThree, QStringLiteral("fixture")))
        EXPECT_EQ(part.hits.size(), SearchHitLimit) << qPrintable(part.code);
}

TEST_F(TranslationSearch, ATranslationWithoutTheWordsGivesAnEmptyPart)
{
    const QList<TranslationHits> found = Search(AllThree, QStringLiteral("loved"));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].hits, SearchHits{John316});
    EXPECT_TRUE(found[1].hits.isEmpty());
    EXPECT_FALSE(found[1].failure);
    EXPECT_TRUE(found[2].hits.isEmpty());
}

// Every module's words were folded the one way, whatever its language: a
// word typed without its accents finds the Spanish verse, an English word
// the English ones, in one search.
TEST_F(TranslationSearch, AccentFreeSpanishAndEnglishWordsAnswerInOneSearch)
{
    SearchChoices any;
    any.mode = SearchMode::AnyWords;
    const QList<TranslationHits> found = Search(AllThree, QStringLiteral("jehova senor lord"), any);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].hits, SearchHits{Psalm23});
    EXPECT_TRUE(found[1].hits.isEmpty());
    EXPECT_EQ(found[2].hits, (SearchHits{Psalm23, John316}));
    const QList<TranslationHits> accented = Search(AllThree, QStringLiteral("Señor"));
    EXPECT_EQ(accented[2].hits, SearchHits{John316});
}

TEST_F(TranslationSearch, ATranslationThatCannotBeSearchedSaysWhyAndTheOthersAnswer)
{
    const QList<TranslationHits> found =
        Search({QStringLiteral("KJV"), QStringLiteral("Missing"), QStringLiteral("WEB")},
               QStringLiteral("shepherd"));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].hits, SearchHits{Psalm23});
    ASSERT_TRUE(found[1].failure);
    EXPECT_TRUE(found[1].failure->Description().contains(u"Could not find"))
        << qPrintable(found[1].failure->Description());
    EXPECT_TRUE(found[1].hits.isEmpty());
    EXPECT_EQ(found[2].hits, SearchHits{Psalm23});
}

} // namespace
