// A search answered from the word index against the same search of a module
// without the index, which reads every verse's words: the two must find the
// same verses, whatever the words, the mode, the range or the cap.

#include "core/search/bookrange.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

namespace {

// SetUp writes both modules from the same verses and then takes the index from Plain, so the two
// differ only in how words are looked up.
const QString Indexed = QStringLiteral("Indexed");
const QString Plain = QStringLiteral("Plain");

// Besides these, every verse says "fixture words of <its code>".
const FixtureVerses Verses = {
    {1001001, "Y dijo el Señor: ¿dónde está tu hermano?"},
    {1001002, "Au commencement, Dieu créa les cieux et la terre. Noël"},
    {1001003, "בְּרֵאשִׁית בָּרָא אֱלֹהִים"},
    {1002004, "the ﬁrst ﬂock"},
    {2001001, "Lord LORD lord shepherds shepherd's"},
    {19023001, "The LORD is my shepherd; I shall not want."},
    {19023002, "He maketh me to lie down: the Lord's green pastures, the lord said"},
    {40001001, "the lord said unto my lord, the Lord saith"},
    {43003016, "οὕτως γὰρ ἠγάπησεν ὁ Θεὸς τὸν κόσμον"},
    // Words as no verse's text gives them, with the characters a LIKE
    // pattern would otherwise read as wildcards.
    {66022019, {"a", " ab a b "}},
    {66022020, {"a", " 100% the_thing back\\slash o'er half-way "}},
    {66022021, {"a", " 100 thexthing backslash oxer "}},
};

// The rows below fill these fields by position, so a row that sets findsSome must spell out every
// field before it, and moving a field shifts their values.
struct IndexCase {
    const char* name;
    QStringList words;
    SearchMode mode = SearchMode::EveryWord;
    // When false, only whole words match: "ord" misses "lord", and the phrase "ord sai" misses
    // "lord said", which partial matching finds.
    bool partialMatch = true;
    // Books count from zero and both ends belong to the range: 18 to 18 is the one book with codes
    // such as 19023001.
    qint32 fromBook = 0;
    qint32 toBook = 65;
    // Keeps a row from passing merely because both modules found nothing.
    bool findsSome = true;
};

// Rows join it to a word inside one entry: "lord" and "said" with it between them must find
// verses, while "lord" with it at the end must find none as a whole word.
const QString NoBreakSpace(QChar(0x00a0));

// Verses 66022020 and 66022021 form a pair for the wildcard rows: "the_thing" is in the first and
// "thexthing" in the second, so a module that took the underscore for any character would return
// one verse more than the other. If both did so they would still agree, which is why "o_er" must
// find nothing: as a pattern it would match "o'er" and "oxer".
const IndexCase Cases[] = {
    {"every/partial", {"lord", "shepherd"}},
    {"every/whole", {"lord", "shepherd"}, SearchMode::EveryWord, false},
    {"any/partial", {"lord", "shepherd"}, SearchMode::AnyWords},
    {"any/whole", {"LORD", "shepherds"}, SearchMode::AnyWords, false},
    {"whole/capitals", {"LORD"}, SearchMode::EveryWord, false},
    {"whole/apostrophe", {"lord's"}, SearchMode::EveryWord, false},
    {"whole/inside a word", {"ord"}, SearchMode::EveryWord, false, 0, 65, false},
    {"phrase/partial", {"the lord said"}, SearchMode::Phrase},
    {"phrase/whole", {"the lord said"}, SearchMode::Phrase, false},
    {"phrase/ends of words", {"ord sai"}, SearchMode::Phrase},
    {"phrase/ends of words, whole", {"ord sai"}, SearchMode::Phrase, false, 0, 65, false},
    {"phrase/words apart", {"shepherd lord"}, SearchMode::Phrase, true, 0, 65, false},
    {"phrase/two blanks", {"the  lord"}, SearchMode::Phrase, true, 0, 65, false},
    {"phrase/leading blank", {" lord"}, SearchMode::Phrase},
    {"phrase/in any words", {"the lord", "shepherd"}, SearchMode::AnyWords},
    {"accents/as stored", {"senor"}},
    {"accents/typed", {"señor"}, SearchMode::EveryWord, false},
    {"accents/capitals", {"SEÑOR"}, SearchMode::EveryWord, false},
    {"accents/phrase", {"créa les"}, SearchMode::Phrase},
    {"accents/Greek final sigma", {"θεος"}, SearchMode::EveryWord, false},
    {"accents/Hebrew points", {"אֱלֹהִים"}, SearchMode::EveryWord, false},
    {"ligature", {"ﬁrst ﬂock"}, SearchMode::Phrase, false},
    {"folds to a phrase", {"lord" + NoBreakSpace + "said"}},
    {"folds to a trailing blank", {"lord" + NoBreakSpace}, SearchMode::EveryWord, false, 0, 65,
     false},
    {"percent as typed", {"100%"}},
    {"percent alone", {"%%%"}, SearchMode::EveryWord, true, 0, 65, false},
    {"underscore as typed", {"the_thing"}},
    {"underscore alone", {"_"}},
    {"underscore is no wildcard", {"o_er"}, SearchMode::EveryWord, true, 0, 65, false},
    {"backslash as typed", {"back\\slash"}},
    {"backslash alone", {"\\"}},
    {"at sign/partial", {"a@b"}},
    {"at sign/whole", {"a@b"}, SearchMode::EveryWord, false},
    {"apostrophe and hyphen", {"o'er", "half-way"}, SearchMode::EveryWord, false},
    {"range/New Testament", {"lord"}, SearchMode::EveryWord, true, 39, 65},
    {"range/one book", {"fixture"}, SearchMode::AnyWords, false, 18, 18},
    {"range/empty", {"shepherd"}, SearchMode::EveryWord, true, 44, 65, false},
    {"cap/every verse", {"fixture"}},
    {"cap/phrase", {"words of"}, SearchMode::Phrase},
    {"cap/any, from Exodus", {"fixture", "lord"}, SearchMode::AnyWords, true, 1, 65},
    {"digits", {"1001"}},
    {"nothing", {"zebulun"}, SearchMode::EveryWord, true, 0, 65, false},
    {"empty word", {""}},
    {"blank word", {" "}, SearchMode::EveryWord, false, 0, 65, false},
    {"NUL", {QStringLiteral("lo") + QChar(u'\0') + QStringLiteral("rd")}, SearchMode::EveryWord,
     true, 0, 65, false},
    {"replacement character", {QString(QChar(QChar::ReplacementCharacter))}, SearchMode::EveryWord,
     true, 0, 65, false},
    {"half a surrogate pair", {QStringLiteral("lord") + QChar(0xd800)}, SearchMode::EveryWord, true,
     0, 65, false},
};

class WordIndexSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_modules.WriteBible(Indexed, Verses);
        m_modules.WriteBible(Plain, Verses);
        // The check is fatal because a failed drop would leave the first test comparing the index
        // with itself; a fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(m_modules.Execute(Plain, QStringLiteral("DROP TABLE SearchWordList; "
                                                          "DROP TABLE SearchWordVerses")),
                  QString());
    }

    // Asks for the module anew at each search and keeps none between calls, so tables must be
    // changed before the call.
    [[nodiscard]] SearchHits Find(const QString& code, const SearchRequest& request) const
    {
        SearchHits hits;
        m_modules.OpenBible(code)->FindVerses(request, hits);
        return hits;
    }

    FixtureModules m_modules;
};

TEST_F(WordIndexSearch, FindsWhatTheWordsOfEveryVerseFind)
{
    for (const IndexCase& c : Cases) {
        // All rows share one test, so the trace names the row that failed.
        SCOPED_TRACE(c.name);
        SearchRequest request;
        request.words = c.words;
        request.mode = c.mode;
        request.partialMatch = c.partialMatch;
        request.bounds = BookRangeBounds(c.fromBook, c.toBook);
        const SearchHits expected = Find(Plain, request);
        EXPECT_EQ(Find(Indexed, request), expected);
        EXPECT_EQ(!expected.isEmpty(), c.findsSome) << expected.size();
    }
}

// The index answers by itself: words changed in SearchText alone are not
// found in a module with the index, and are in one without it.
TEST_F(WordIndexSearch, AnswersFromTheIndexWhereTheModuleHasOne)
{
    // The blanks at both ends follow the form of stored words such as " ab a b ", and no fixture
    // verse holds this word beforehand.
    const QString planted = QStringLiteral("UPDATE SearchText SET Words = ' zebra ' WHERE Code = 1001001");
    ASSERT_EQ(m_modules.Execute(Indexed, planted), QString());
    ASSERT_EQ(m_modules.Execute(Plain, planted), QString());
    SearchRequest request;
    request.words = {QStringLiteral("zebra")};
    request.bounds = BookRangeBounds(0, 65);
    EXPECT_EQ(Find(Indexed, request), SearchHits());
    // This hit proves the planted word can be found; without it, the empty answer above could also
    // come from a search that finds nothing anywhere.
    EXPECT_EQ(Find(Plain, request), SearchHits{1001001});
}

} // namespace
