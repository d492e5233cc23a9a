// Strong's numbers typed into the search, on a small fixture Bible whose
// verses carry numbers as the importer stores them ("\cf3 <430>\cf2 ").

#include "core/chapter/versemarks.h"
#include "core/scripture/canon.h"
#include "core/search/strongsnumber.h"
#include "core/session/readingsession.h"
#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "support/fixturetranslations.h"
#include "support/typedsearch.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString Bible = QStringLiteral("KJV");

constexpr quint32 Genesis1v1 = 1001001;
constexpr quint32 Genesis1v2 = 1001002;
constexpr quint32 Exodus3v6 = 2003006;
constexpr quint32 Psalm23v1 = 19023001;
constexpr quint32 Isaiah28v16 = 23028016;
constexpr quint32 Matthew1v1 = 40001001;
constexpr quint32 Matthew1v23 = 40001023;
constexpr quint32 John3v16 = 43003016;
constexpr quint32 FirstCorinthians13v4 = 46013004;

// Numbers after their words, as the KJV shows them; 430 and 976 stand in
// both Testaments (Hebrew "God" and "tried", and in the New Testament the
// Greek numbers of the same value), 976 in the first verse of the New.
const FixtureVerses TaggedVerses = {
    {Genesis1v1, "In the beginning \\cf3 <7225>\\cf2  God \\cf3 <430>\\cf2  created \\cf3 <1254>\\cf2 "},
    {Genesis1v2, "the Spirit \\cf3 <7307>\\cf2  of God \\cf3 <430>\\cf2  and God \\cf3 <430>\\cf2 "},
    {Exodus3v6, "the God \\cf3 <0430>\\cf2  of Abraham \\cf3 <85>\\cf2 "},
    {Psalm23v1, "The LORD \\cf3 <3068>\\cf2  is my shepherd \\cf3 <7462>\\cf2 "},
    {Isaiah28v16, "a tried \\cf3 <976>\\cf2  stone"},
    {Matthew1v1, "The book \\cf3 <976>\\cf2  of the generation"},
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

    QList<quint32> Search(const QString& text, const SearchChoices& choices = {})
    {
        return FindTypedText(*m_modules.OpenBible(Bible), text, choices);
    }

    FixtureModules m_modules;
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
        {"\t< H430\n>\r\n", StrongsNumber{Lexicon::Hebrew, 430}},
        {"430", std::nullopt},
        {"<430", std::nullopt},
        {"H", std::nullopt},
        {"X430", std::nullopt},
        {"H123456", std::nullopt},
        {"H430 God", std::nullopt},
        {"<H430> <G26>", std::nullopt},
        {"H 430", std::nullopt},
        {"<>", std::nullopt},
        {"<H>", std::nullopt},
        {"<HG430>", std::nullopt},
        {"<4 30>", std::nullopt},
        {"\xc2\xa0H430", std::nullopt},           // a no-break space is not typed as a blank
        {"H\xd9\xa4\xd9\xa3\xd9\xa0", std::nullopt}, // Arabic-Indic digits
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
        // The Testaments meet at Matthew 1:1: a Hebrew number keeps to the
        // verses before it, a Greek one starts there.
        {"<H976>", {}, {Isaiah28v16}},
        {"<G976>", {}, {Matthew1v1}},
        {"<976>", {}, {Isaiah28v16, Matthew1v1}},
        // Several numbers combine as words do.
        {"H430 H1254", {}, {Genesis1v1}},
        {"H430 G26", {}, {}},
        {"H430 G26", {SearchMode::AnyWords}, {Genesis1v1, Genesis1v2, Exodus3v6, FirstCorinthians13v4}},
        {"<430> <26>", {SearchMode::AnyWords}, {Genesis1v1, Genesis1v2, Exodus3v6, Matthew1v23, FirstCorinthians13v4}},
        {"H430 H1254", {SearchMode::Phrase}, {Genesis1v1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search(QString::fromUtf8(c.text), c.choices), c.hits) << c.text << " " << int(c.choices.mode);
}

// A number without letter or brackets is a word, and the words leave the
// numbers out.
TEST_F(StrongsSearch, ABareNumberIsAWord)
{
    SearchChoices wholeWords;
    wholeWords.partialMatch = false;
    EXPECT_EQ(Search(QStringLiteral("430"), wholeWords), QList<quint32>());
    EXPECT_EQ(Search(QStringLiteral("Charity")), QList<quint32>{FirstCorinthians13v4});
}

// The words of a Hebrew number are marked in the Old Testament only, so the
// Greek number of the same value in Matthew 1:1 stays unmarked.
TEST_F(StrongsSearch, TheWordsOfANumberAreMarkedInTheBooksOfItsLexicon)
{
    struct Case {
        quint32 verse;
        const char* number;
        QStringList marked;
    };
    const Case cases[] = {
        {Isaiah28v16, "<H976>", {"a tried"}},
        {Matthew1v1, "<H976>", {}},
        {Matthew1v1, "<G976>", {"The book"}},
        {Matthew1v1, "<976>", {"The book"}},
        {Genesis1v1, "<430>", {"God"}},
    };
    const auto bible = m_modules.OpenBible(Bible);
    StyleSheet style;
    style.searchHighlight = 0x00FF00;
    for (const Case& c : cases) {
        const Reference verse = DecodeVerseCode(c.verse);
        ChapterText chapter(u"{\\rtf1 ", bible->ChapterVerses(verse.book, verse.chapter));
        ChapterMarks marks;
        marks.activeVerse = c.verse;
        marks.strongsNumbers = {*ParseStrongsNumber(QString::fromUtf8(c.number))};
        (void)MarkChapter(chapter, marks, style);
        QStringList marked;
        for (const RichParagraph& paragraph : chapter.Document().paragraphs) {
            for (const TextRun& run : paragraph.runs) {
                if (run.format.bold && run.format.colour == style.searchHighlight)
                    marked.append(run.text.trimmed());
            }
        }
        EXPECT_EQ(marked, c.marked) << c.number << " " << c.verse;
    }
}

// Through the reading session, as the window searches: an older module says
// why, and "Find all occurrences" searches the number looked up.
class StrongsSessionSearch : public StrongsSearch {
protected:
    void SetUp() override
    {
        StrongsSearch::SetUp();
        OpenFixtureTranslations(m_session, {Bible});
    }

    CapturingSink m_sink;
    ReadingSession m_session;
};

TEST_F(StrongsSessionSearch, AModuleOfTheOlderFormatAsksToBeBuiltAgainAndStillFindsWords)
{
    ASSERT_EQ(m_modules.Execute(Bible, QStringLiteral("DROP TABLE StrongsTag; UPDATE ModuleInfo "
                                                      "SET Value = '1' WHERE Key = 'FormatVersion'")),
              QString());
    OpenFixtureTranslations(m_session, {Bible});
    ASSERT_TRUE(m_session.Search(QStringLiteral("Charity"), {}));
    ASSERT_EQ(m_session.Hits(), QList<quint32>{FirstCorinthians13v4});
    EXPECT_TRUE(m_sink.shown.isEmpty());
    EXPECT_TRUE(m_session.Search(QStringLiteral("<430>"), {}));
    ASSERT_EQ(m_sink.shown.size(), 1);
    EXPECT_TRUE(m_sink.shown.first().contains(u"cannot be searched")) << qPrintable(m_sink.shown.first());
    EXPECT_TRUE(m_sink.shown.first().contains(u"versora-tool import"));
    // The hits of the word search stay listed.
    EXPECT_EQ(m_session.Hits(), QList<quint32>{FirstCorinthians13v4});
}

TEST_F(StrongsSessionSearch, FindAllOccurrencesSearchesTheLookedUpNumberInTheLexiconOfTheBook)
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
            EXPECT_EQ(m_session.Hits(), *c.hits);
        }
    }
    EXPECT_TRUE(m_sink.shown.isEmpty());
}

} // namespace
