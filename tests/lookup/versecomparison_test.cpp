/*
 * Checks how one verse is compared across translations and how the result is shown and copied.
 * CompareVerse fetches each module through the function given with its translation and returns one
 * result per translation, in the order given. The page body and the copied text are then both
 * built from that list, so a translation that fails has to be carried as a result and must not end
 * the comparison.
 */
#include "core/lookup/versecomparison.h"

#include "core/errors/moduleerror.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

namespace {

// The code is book, chapter and verse in one number, with three digits each for the last two: 43 *
// 1000000 + 3 * 1000 + 16.
constexpr quint32 John3Verse16 = 43003016;

// The KJV with the verse, a WEB that ends before it, and a translation whose
// module cannot be read.
class CompareVerseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_modules.WriteBible(QStringLiteral("KJV"), {{John3Verse16, "For God so loved the world"}});
        m_modules.WriteShortBible(QStringLiteral("WEB"), 100);
        m_kjv = BibleModule::Open(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
        m_web = BibleModule::Open(m_modules.Path(QStringLiteral("WEB")), FixtureModules::Password());
    }

    [[nodiscard]] QList<ComparedTranslation> Translations() const
    {
        // The functions capture this and return references into the fixture, so the list must not
        // be used after the fixture is gone.
        return {
            {QStringLiteral("KJV"), QStringLiteral("King James {Bible}"),
             [this]() -> const BibleModule& { return *m_kjv; }},
            {QStringLiteral("WEB"), QStringLiteral("World English Bible"),
             [this]() -> const BibleModule& { return *m_web; }},
            {QStringLiteral("Broken"), QStringLiteral("Broken Bible"),
             []() -> const BibleModule& {
                 // The error is raised when the module is asked for, so it arises inside
                 // CompareVerse.
                 throw ModuleError(ErrorKind::Failure, QStringLiteral("the file is damaged"));
             }},
        };
    }

    FixtureModules m_modules;
    std::shared_ptr<const BibleModule> m_kjv;
    std::shared_ptr<const BibleModule> m_web;
};

TEST_F(CompareVerseTest, EachTranslationGivesItsWordsOrSaysWhyNotInItsOrder)
{
    const QList<VerseInTranslation> verses = CompareVerse(Translations(), John3Verse16);
    ASSERT_EQ(verses.size(), 3);
    EXPECT_EQ(verses[0].code, QStringLiteral("KJV"));
    EXPECT_EQ(verses[0].words, QStringLiteral("For God so loved the world"));
    // Missing words have two causes, told apart by the failure text: empty when the module was
    // read but lacks the verse, as here, and filled when it could not be read.
    EXPECT_EQ(verses[1].words, std::nullopt);
    EXPECT_TRUE(verses[1].failure.isEmpty());
    EXPECT_EQ(WordsOrWhyNot(verses[1]), QStringLiteral("Not in this translation"));
    EXPECT_EQ(verses[2].words, std::nullopt);
    EXPECT_EQ(WordsOrWhyNot(verses[2]), QStringLiteral("Cannot be read: the file is damaged"));

    // The WEB has the first verses of the canon.
    EXPECT_TRUE(CompareVerse(Translations(), 1001001)[1].words.has_value());
}

TEST_F(CompareVerseTest, ThePageShowsEveryTranslationAndACopyLeadsEachLineWithItsReference)
{
    const QList<VerseInTranslation> verses = CompareVerse(Translations(), John3Verse16);
    const QString body = ComparisonBody(John3Verse16, verses);
    EXPECT_TRUE(body.startsWith(QStringLiteral("\\cf1\\b John 3:16\\b0\\par ")));
    // A brace in a name must not end the document early.
    EXPECT_TRUE(body.contains(QStringLiteral("King James \\{Bible\\}")));
    for (const char* shown : {"For God so loved the world", "World English Bible",
                              "Not in this translation", "Cannot be read: the file is damaged"})
        EXPECT_TRUE(body.contains(QLatin1String(shown))) << shown;
    EXPECT_TRUE(body.endsWith(u'}'));

    // Translations without words are left out of the copy, so three results give a single line.
    EXPECT_EQ(ComparisonAsCopied(John3Verse16, verses),
              QStringLiteral("John 3:16 (KJV) For God so loved the world\n"));
}

} // namespace
