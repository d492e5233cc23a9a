// Search without regard to accents: the folding itself, and searches of a
// fixture Bible with Spanish, French, Greek and Hebrew verses, in a module
// of the current format (folded words) and of the older one (words as
// written).

#include "core/search/searchexecution.h"
#include "core/search/searchfolding.h"
#include "core/session/readingsession.h"
#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "tools/import/versewords.h"

#include <gtest/gtest.h>

namespace {

// A verse code holds book, chapter and verse in decimal, three digits each for the last two:
// 43003016 is book 43, chapter 3, verse 16.
constexpr quint32 Spanish = 1001001;
constexpr quint32 French = 1001002;
constexpr quint32 Hebrew = 1001003;
constexpr quint32 Ligature = 1001004;
constexpr quint32 Greek = 43003016;
constexpr quint32 English = 19023001;

// Both module tests store these verses, so the expected hits of every case table below follow from
// this text.
const FixtureVerses Verses = {
    {Spanish, "Y dijo el Señor: ¿dónde está tu hermano?"},
    {French, "Au commencement, Dieu créa les cieux et la terre. Noël"},
    {Hebrew, "בְּרֵאשִׁית בָּרָא אֱלֹהִים"},
    {Ligature, "the ﬁrst ﬂock"},
    {Greek, "οὕτως γὰρ ἠγάπησεν ὁ Θεὸς τὸν κόσμον"},
    {English, "The LORD is my shepherd"},
};

TEST(SearchFolding, DropsMarksFoldsCompatibilityFormsAndCase)
{
    // The last case spells ñ as n followed by the combining tilde U+0303. It must fold to the same
    // "senor" as the single character ñ in the first, or the same word would be missed depending
    // on how it was encoded.
    const std::pair<const char*, const char*> cases[] = {
        {"Señor", "senor"},
        {"SEÑOR", "senor"},
        {"¿dónde está?", "¿donde esta?"},
        {"Noël créa élève", "noel crea eleve"},
        {"ἠγάπησεν Θεὸς", "ηγαπησεν θεοσ"}, // a final sigma folds to σ
        {"בְּרֵאשִׁית", "בראשית"},
        {"ﬁrst ﬂock", "first flock"},
        {"The LORD is my shepherd", "the lord is my shepherd"},
        {"Sen\u0303or", "senor"},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldForSearch(QString::fromUtf8(text)), QString::fromUtf8(folded)) << text;
}

class AccentSearch : public ::testing::Test {
protected:
    // Hands the text and choices to the session first, then lets RunSearch answer them on the
    // module. Either step failing gives nullopt, while a search that ran and found nothing gives
    // an empty list, so a test can tell the two apart.
    std::optional<QList<quint32>> Search(const QString& text, bool partialMatch = true)
    {
        SearchChoices choices;
        choices.partialMatch = partialMatch;
        if (!m_session.Search(text, choices))
            return std::nullopt;
        // The module is opened anew from its file on each call, so a test must have written the
        // KJV fixture before it searches.
        const auto module =
            OpenModuleToSearch(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
        if (!m_session.RunSearch(*module))
            return std::nullopt;
        // Only the first count entries of codes are taken as hits. They are copied into a list of
        // their own, which a later search in the same session cannot change.
        const SearchHitList& hits = m_session.SearchHits();
        return QList<quint32>(hits.codes.begin(), hits.codes.begin() + hits.count);
    }

    FixtureModules m_modules;
    CapturingSink m_sink;
    ReadingSession m_session;
};

// wholeWords is the opposite of partialMatch, so the tests pass it negated to Search.
struct SearchCase {
    const char* text;
    bool wholeWords;
    QList<quint32> hits;
};

// Typed text and stored words must meet in one folded form: "θεος" and "ΘΕΟΣ" both become "θεοσ".
// The last case guards against dropping an accented letter together with its mark, which would
// turn "Señor" into "seor".
const SearchCase CurrentFormatCases[] = {
    {"senor", false, {Spanish}},
    {"Senor", true, {Spanish}},
    {"señor", true, {Spanish}},
    {"SEÑOR", true, {Spanish}},
    {"donde esta", false, {Spanish}},
    {"crea", true, {French}},
    {"créa", true, {French}},
    {"noel", true, {French}},
    {"ηγαπησεν", true, {Greek}},
    {"ἠγάπησεν", true, {Greek}},
    {"θεος", true, {Greek}},
    {"ΘΕΟΣ", true, {Greek}},
    {"אלהים", true, {Hebrew}},
    {"אֱלֹהִים", true, {Hebrew}},
    {"first flock", true, {Ligature}},
    {"ﬁrst", true, {Ligature}},
    {"shepherd", true, {English}},
    {"lord", true, {English}},
    {"seor", false, {}},
};

TEST_F(AccentSearch, WordsAreFoundWithOrWithoutTheirAccents)
{
    m_modules.WriteBible(QStringLiteral("KJV"), Verses);
    for (const SearchCase& c : CurrentFormatCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Search(QString::fromUtf8(c.text), !c.wholeWords), c.hits);
    }
    // No message may have been shown, not even for the case without hits.
    EXPECT_TRUE(m_sink.shown.isEmpty()) << qPrintable(m_sink.shown.join(u'\n'));
}

// A module of format version 1 kept its words as written: what it found
// before it still finds, the accented words as typed included.
TEST_F(AccentSearch, AModuleOfTheOlderFormatAnswersAsBefore)
{
    // The second argument supplies the search words directly, here the unfolded text. The blank at
    // each end lets a whole word match at the start or end of a verse, as "shepherd" does in " The
    // LORD is my shepherd ".
    FixtureVerses unfolded;
    for (auto verse = Verses.constBegin(); verse != Verses.constEnd(); ++verse)
        unfolded.insert(verse.key(),
                        FixtureVerse(verse.value().text, u' ' + verse.value().text + u' '));
    m_modules.WriteBible(QStringLiteral("KJV"), unfolded);
    // Execute returns an empty string on success. The test stops here otherwise, since the cases
    // below say nothing about the older format unless the version was really changed.
    ASSERT_EQ(m_modules.Execute(QStringLiteral("KJV"),
                                QStringLiteral("DROP TABLE StrongsTag; UPDATE ModuleInfo SET "
                                               "Value = '1' WHERE Key = 'FormatVersion'")),
              QString());
    const SearchCase cases[] = {
        {"señor", false, {Spanish}},
        {"créa", false, {French}},
        {"ἠγάπησεν", false, {Greek}},
        {"אֱלֹהִים", false, {Hebrew}},
        {"shepherd", true, {English}},
        {"LORD", true, {English}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Search(QString::fromUtf8(c.text), !c.wholeWords), c.hits);
    }
}

TEST(SearchWordsOfVerse, AreFoldedAndTheStrongsNumbersListedApart)
{
    // \cf3 switches to the colour of the numbers and \cf2 back to that of the words. 430 is tagged
    // twice but expected once, in the order of first appearance, and the words keep single blanks
    // between them and one at each end.
    const QString stored = FixtureModules::VerseText(
        1001001, QStringLiteral("el Señor \\cf3 <430>\\cf2  Dios \\cf3 <430> <85>\\cf2  ﬁn"));
    EXPECT_EQ(SearchWordsOfVerse(stored), QStringLiteral(" el senor dios fin "));
    EXPECT_EQ(StrongsNumbersOfVerse(stored), (QList<quint32>{430, 85}));
    // A number in the colour of words is no tag.
    EXPECT_EQ(StrongsNumbersOfVerse(FixtureModules::VerseText(1001001, QStringLiteral("a <430>"))),
              QList<quint32>());
}

} // namespace
