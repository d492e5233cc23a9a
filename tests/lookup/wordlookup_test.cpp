/*
 * Checks a whole lookup, from the picked word to the body on the page, against real module files
 * in a temporary folder. A word in angle brackets is read from a lexicon, one in braces from the
 * verse module, and other words from the chosen dictionary. OnLookupWord returns the new body, or
 * nothing when the page keeps its content, while Body holds the last lexicon or dictionary result.
 * Modules have to be written before StartPage, which takes stock of what is installed; a file
 * changed later shows up as an error at the next lookup.
 */
#include "core/lookup/wordlookup.h"

#include "core/lookup/lookupdocuments.h"
#include "core/library/modulecatalogue.h"
#include "support/capturingsink.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Both lexicons have an entry 430 with a different text, so the body tells which of them was read.
const QString HebrewElohim = QStringLiteral("\\cf1\\b 430\\b0\\cf2  'elohiym: gods");
const QString GreekAnechomai = QStringLiteral("\\cf1\\b 430\\b0\\cf2  anechomai: to endure");

class WordLookupTest : public ::testing::Test {
protected:
    // What the document and the page do at start-up.
    void StartPage()
    {
        // The catalogue is emptied and filled in place, because m_lookup was built with this same
        // object. It must be full before Initialise runs.
        m_dictionaries = ModuleCatalogue();
        BuildModuleCatalogue(DictionaryList, ModuleKind::Dictionary, m_dictionaries);
        m_lookup.Initialise();
    }

    void WriteLexicons()
    {
        m_modules.WriteLexicon(QStringLiteral("Hebrew"), {{430, HebrewElohim}, {7225, "beginning"}});
        m_modules.WriteLexicon(QStringLiteral("Greek"), {{430, GreekAnechomai}});
    }

    // Book 1 gives the Hebrew lexicon, which suits the tests where the book is of no interest.
    std::optional<QString> LookUp(const QString& word, qint32 book = 1)
    {
        return m_lookup.OnLookupWord(word, book);
    }

    FixtureModules m_modules;
    // Collects the reported errors, so a test can tell a lookup that ended silently from one that
    // failed with a message.
    CapturingSink m_errors;
    ModuleCatalogue m_dictionaries;
    TemporarySettings m_settings;
    // Declared last because members are initialised in order of declaration and this one takes two
    // of those above. It is also destroyed before them.
    WordLookup m_lookup{m_dictionaries, m_settings};
};

TEST_F(WordLookupTest, StrongsNumbersInTheLexiconOfTheBook)
{
    WriteLexicons();
    StartPage();
    struct Case {
        const char* word;
        qint32 book;
        std::optional<QString> body; // nothing: the page keeps its content
    };
    // Books 39 and 40 are the two sides of the change of lexicon. Number 7225 is in the Hebrew one
    // alone, and book 40 does not fall back to it. The text in the brackets is matched as a whole,
    // so "430 or 1=1" is not found although it starts with a known number.
    const Case cases[] = {
        {"<430>", 39, RowTextBody(HebrewElohim)},
        {"<430>", 40, RowTextBody(GreekAnechomai)},
        {"<430>", 1, RowTextBody(HebrewElohim)},
        {"<430>", 66, RowTextBody(GreekAnechomai)},
        {"<7225>", 1, RowTextBody("beginning")},
        {"<7225>", 40, LexiconNotFoundBody(u"7225")},
        {"<H430>", 1, LexiconNotFoundBody(u"H430")},
        {"<4{3}0>", 1, LexiconNotFoundBody(u"4{3}0")},
        {"<430 or 1=1>", 1, LexiconNotFoundBody(u"430 or 1=1")},
        {"<>", 1, std::nullopt},
        {"<430", 1, std::nullopt},
        {"<", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " in book " + std::to_string(c.book));
        // The cases share one lookup, so the body from the case before is what must remain when
        // nothing is returned.
        const QString before = m_lookup.Body();
        const std::optional<QString> body = LookUp(QString::fromUtf8(c.word), c.book);
        EXPECT_EQ(body, c.body);
        EXPECT_EQ(m_lookup.Body(), c.body.value_or(before));
    }
    EXPECT_TRUE(m_errors.shown.isEmpty()) << m_errors.shown.join(u'\n').toStdString();
}

TEST_F(WordLookupTest, AMissingLexiconEndsTheLookupSilently)
{
    m_modules.WriteLexicon(QStringLiteral("Hebrew"), {{430, HebrewElohim}});
    StartPage();
    // A lexicon that was absent at the start gives no body and no error, and leaves the Hebrew one
    // usable.
    EXPECT_EQ(LookUp(QStringLiteral("<430>"), 40), std::nullopt);
    EXPECT_EQ(LookUp(QStringLiteral("<430>"), 39), RowTextBody(HebrewElohim));
    EXPECT_TRUE(m_errors.shown.isEmpty());
}

TEST_F(WordLookupTest, CrossReferencesReadTheVerseModule)
{
    m_modules.WriteBible(QStringLiteral("KJV"), {{1003016, "Unto the woman he said"}});
    StartPage();
    // The reference itself is sound, so the answer is an empty row and not nothing.
    EXPECT_EQ(LookUp(QStringLiteral("{Gen-3-16}")), RowTextBody({}))
        << "no Bible page has opened its module yet";
    m_lookup.SetVerseModule(m_modules.OpenBible(QStringLiteral("KJV")));
    const QString empty = RowTextBody({});
    struct Case {
        const char* word;
        std::optional<QString> body;
    };
    // A malformed reference gives nothing, so the page stays as it is. One that is well formed but
    // outside the canon gives an empty row. Genesis 3:16 has the words written above; Revelation
    // 22:21 has the generated ones.
    const Case cases[] = {
        {"{Gen-3-16}", RowTextBody(FixtureModules::VerseText(
                           1003016, QStringLiteral("Unto the woman he said")))},
        {"{Rev-22-21}", RowTextBody(FixtureModules::VerseText(
                            66022021, FixtureModules::GeneratedWords(66022021)))},
        {"{Gen-3}", std::nullopt},
        {"{Gen}", std::nullopt},
        {"{Xyz-1-1}", empty},
        {"{Gen-51-1}", empty},
        {"{Gen-1-99}", empty},
        {"{Gen-1-32}", empty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookUp(QString::fromUtf8(c.word)), c.body) << c.word;
    EXPECT_TRUE(m_lookup.Body().isEmpty()) << "a cross reference is not a lookup body";
    EXPECT_TRUE(m_errors.shown.isEmpty());
}

// A module that lacks a verse: every other verse is still the one named,
// and the missing one shows empty.
TEST_F(WordLookupTest, ACrossReferenceIsReadByItsCodeNotByItsPlaceInTheTable)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    // 1001005 is Genesis 1:5. With its row gone the later rows move up by one, so a read by
    // position would give 1:7 for 1:6. The verses on either side and the last of the canon are
    // checked for that reason.
    ASSERT_EQ(m_modules.Execute(QStringLiteral("KJV"),
                                QStringLiteral("DELETE FROM BibleTable WHERE Code = 1001005")),
              QString());
    StartPage();
    m_lookup.SetVerseModule(m_modules.OpenBible(QStringLiteral("KJV")));
    const auto verse = [](quint32 code) {
        return RowTextBody(FixtureModules::VerseText(code, FixtureModules::GeneratedWords(code)));
    };
    EXPECT_EQ(LookUp(QStringLiteral("{Gen-1-4}")), verse(1001004));
    EXPECT_EQ(LookUp(QStringLiteral("{Gen-1-5}")), RowTextBody({}));
    EXPECT_EQ(LookUp(QStringLiteral("{Gen-1-6}")), verse(1001006));
    EXPECT_EQ(LookUp(QStringLiteral("{Rev-22-21}")), verse(66022021));
    EXPECT_TRUE(m_errors.shown.isEmpty());
}

TEST_F(WordLookupTest, PlainWordsArePrefixesOfTheCurrentDictionary)
{
    m_modules.WriteDictionary(QStringLiteral("Easton"),
                              {{"Grace", "\\cf2 favour"}, {"Lord's Supper", "\\cf2 the supper"}});
    StartPage();
    struct Case {
        const char* word;
        QString body;
    };
    // "Gra" finds Grace as a prefix, but "gracex" is longer than the headword and finds nothing.
    // Apostrophes are part of the word and do not disturb the query. The body carries the headword
    // as stored, not as typed.
    const Case cases[] = {
        {"grace", DictionaryEntryBody("Grace", "\\cf2 favour")},
        {"Gra", DictionaryEntryBody("Grace", "\\cf2 favour")},
        {"Lord's", DictionaryEntryBody("Lord's Supper", "\\cf2 the supper")},
        {"gracex", DictionaryNotFoundBody(u"gracex")},
        {"Lord's' or ''='", DictionaryNotFoundBody(u"Lord's' or ''='")},
        {"a{b\\c}", QStringLiteral("\\cf1\\b a\\{b\\\\c\\}\\b0\\cf2  not found in dictionary}")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookUp(QString::fromUtf8(c.word)), c.body) << c.word;
        EXPECT_EQ(m_lookup.Body(), c.body) << c.word;
    }
    EXPECT_TRUE(m_errors.shown.isEmpty()) << m_errors.shown.join(u'\n').toStdString();
}

// The first entry in key order whose headword begins with the word, ASCII
// letters in either case, every other letter only as it is.
TEST_F(WordLookupTest, APlainWordFindsTheFirstHeadwordThatBeginsWithIt)
{
    const QStringList headwords = {"Aaron", "AARONITES", "Abel", "Abel-beth-maachah", "Abelmeholah",
                                   "abide", "Zoan", "Éden", "éphod"};
    QList<std::pair<QString, QString>> entries;
    // The text repeats its headword, so the body shows which entry was found.
    for (const QString& headword : headwords)
        entries.append({headword, "of " + headword});
    m_modules.WriteDictionary(QStringLiteral("Easton"), entries);
    StartPage();
    struct Case {
        const char* word;
        const char* headword; // nullptr: not found
    };
    // "aaron" begins both Aaron and AARONITES, and the first of them is taken; one more letter, as
    // in "AARONI", leaves the second. "ÉDEN" finds Éden because its É is the same and the rest is
    // ASCII, while "éd" fails on its first letter. In "Ab_l" the underscore stands for one
    // character, and in "%ite" the percent sign for any run of them.
    const Case cases[] = {
        {"aaron", "Aaron"},
        {"AARONI", "AARONITES"},
        {"Abel", "Abel"},
        {"abel-", "Abel-beth-maachah"},
        {"abelm", "Abelmeholah"},
        {"ABIDE", "abide"},
        {"zo", "Zoan"},
        {"Éd", "Éden"},
        {"ÉDEN", "Éden"},
        {"éd", nullptr},
        {"éphod", "éphod"},
        {"Éphod", nullptr},
        {"Abelz", nullptr},
        {"zz", nullptr},
        {"Ab_l", "Abel"},       // the word is a LIKE pattern, as it always was
        {"%ite", "AARONITES"},  // a pattern without a fixed beginning
    };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        // A null headword becomes an empty string here, and the choice below does not use it.
        const QString headword = QString::fromUtf8(c.headword);
        EXPECT_EQ(LookUp(word), c.headword
                                    ? DictionaryEntryBody(headword, "of " + headword)
                                    : DictionaryNotFoundBody(word))
            << c.word;
    }
    EXPECT_TRUE(m_errors.shown.isEmpty()) << m_errors.shown.join(u'\n').toStdString();
}

TEST_F(WordLookupTest, TheFirstHeadwordInKeyOrderWhateverTheOrderOfTheRows)
{
    // Abel-mizraim is the first row and also begins with the word, so an answer in row order would
    // give it instead of ABEL.
    m_modules.WriteDictionary(
        QStringLiteral("Easton"),
        {{"Abel-mizraim", "the mourning"}, {"ABEL", "the son"}, {"abel", "x"}});
    StartPage();
    EXPECT_EQ(LookUp(QStringLiteral("abel")), DictionaryEntryBody("ABEL", "the son"));
}

TEST_F(WordLookupTest, AOneCharacterWordChangesNothing)
{
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "favour"}});
    StartPage();
    // Kept to show at the end that neither the single letter nor the empty word has touched the
    // body.
    const std::optional<QString> grace = LookUp(QStringLiteral("grace"));
    EXPECT_EQ(LookUp(QStringLiteral("g")), std::nullopt);
    EXPECT_EQ(LookUp(QString()), std::nullopt);
    EXPECT_EQ(m_lookup.Body(), grace);
}

TEST_F(WordLookupTest, NoDictionaryInstalled)
{
    StartPage();
    EXPECT_EQ(LookUp(QStringLiteral("grace")), NoDictionaryBody(u"grace"));
    EXPECT_TRUE(m_lookup.DictionaryMenuItems().isEmpty());
    // Index 0 is outside an empty menu, so the call has no effect and reports no error.
    m_lookup.ChooseDictionary(0);
    EXPECT_EQ(m_lookup.CurrentDictionary(), 0);
    EXPECT_TRUE(m_errors.shown.isEmpty());
}

TEST_F(WordLookupTest, TheMenuChoosesTheDictionaryOfTheNextLookup)
{
    // The same headword in three dictionaries, each with its own text, shows which one answered.
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "easton"}});
    m_modules.WriteDictionary(QStringLiteral("KJVD"), {{"Grace", "kjvd"}});
    m_modules.WriteDictionary(QStringLiteral("Smith"), {{"Grace", "smith"}});
    StartPage();
    EXPECT_EQ(m_lookup.DictionaryMenuItems(),
              (QStringList{"Easton Bible Dictionary", "King James Bible Dictionary",
                           "Smith's Bible Dictionary"}));
    struct Case {
        qsizetype index; // the menu item chosen
        qint32 current;
        const char* text;
    };
    // The order of the cases matters: 3 and -1 are outside the menu of three, and must leave the 2
    // chosen just before them in place.
    const Case cases[] = {{2, 2, "smith"}, {3, 2, "smith"}, {-1, 2, "smith"},
                          {1, 1, "kjvd"},  {0, 0, "easton"}};
    EXPECT_EQ(LookUp(QStringLiteral("grace")), DictionaryEntryBody("Grace", "easton"));
    for (const Case& c : cases) {
        m_lookup.ChooseDictionary(c.index);
        EXPECT_EQ(m_lookup.CurrentDictionary(), c.current) << c.index;
        EXPECT_EQ(LookUp(QStringLiteral("grace")),
                  DictionaryEntryBody("Grace", QString::fromUtf8(c.text)))
            << c.index;
    }
}

TEST_F(WordLookupTest, OnlyInstalledDictionariesAreOffered)
{
    m_modules.WriteDictionary(QStringLiteral("Smith"), {{"Grace", "smith"}});
    StartPage();
    // The menu has no gaps for dictionaries that are absent, so Smith is item 0 here and is in use
    // without being chosen.
    EXPECT_EQ(m_lookup.DictionaryMenuItems(), QStringList{"Smith's Bible Dictionary"});
    EXPECT_EQ(LookUp(QStringLiteral("grace")), DictionaryEntryBody("Grace", "smith"));
}

TEST_F(WordLookupTest, DatabaseErrorsAreReportedAndThePreviousDocumentRules)
{
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "favour"}});
    // The damaged file exists at the start, so the lexicon counts as installed and the failure
    // comes with the first lookup in it.
    m_modules.WriteBytes(QStringLiteral("Hebrew"), QByteArray(4096, 'x'));
    StartPage();
    const QString grace = DictionaryEntryBody("Grace", "favour");
    ASSERT_EQ(LookUp(QStringLiteral("grace")), grace);

    // A lexicon lookup has not changed the body when the failure comes.
    EXPECT_EQ(LookUp(QStringLiteral("<430>"), 1), grace);
    ASSERT_EQ(m_errors.shown.size(), 1);
    // The beginning alone is compared, since the rest depends on the database error.
    EXPECT_TRUE(m_errors.shown.first().startsWith(u"Versora|Run-time error `"));

    // A dictionary lookup has: the page shows an empty entry.
    m_modules.WriteBytes(QStringLiteral("Easton"), QByteArray(4096, 'x'));
    // The opening is already in the body when the read fails, and nothing follows it. The good
    // lookup earlier does not hide the damage done to the file since.
    EXPECT_EQ(LookUp(QStringLiteral("grace")), DictionaryBodyOpening());
    EXPECT_EQ(m_lookup.Body(), DictionaryBodyOpening());
    EXPECT_EQ(m_errors.shown.size(), 2);
}

TEST_F(WordLookupTest, ALexiconRemovedAfterStartIsReported)
{
    const QString path = m_modules.WriteLexicon(QStringLiteral("Greek"), {{430, GreekAnechomai}});
    StartPage();
    ASSERT_TRUE(QFile::remove(path));
    // The body was still empty, so the result is an optional that holds an empty string and not
    // one without a value. Unlike a lexicon that was absent at the start, this one was there when
    // the page started, and its loss is an error.
    EXPECT_EQ(LookUp(QStringLiteral("<430>"), 40), QString());
    EXPECT_EQ(m_errors.shown.size(), 1);
}

} // namespace
