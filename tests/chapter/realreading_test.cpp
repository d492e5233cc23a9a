// Chapters, verses and lookups on the real modules that versora-tool makes
// of Debian's SWORD modules (the RealModules fixture imports them).

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/lookup/wordlookup.h"
#include "core/modules/modulepassword.h"
#include "core/chapter/biblemodulereader.h"
#include "core/chapter/passagecopy.h"
#include "core/text/rtfreader.h"
#include "core/scripture/canon.h"
#include "core/library/modulecatalogue.h"

#include "chapterexpectations.h"

#include <gtest/gtest.h>

namespace {

const QString Header = QStringLiteral(
    "{\\rtf1{\\colortbl;  \\red0\\green0\\blue0; \\red0\\green0\\blue0;  \\red165\\green42\\blue42; "
    "\\red255\\green69\\blue0;  \\red49\\green79\\blue79; \\red255\\green0\\blue0; "
    "\\red0\\green0\\blue255; \\red0\\green0\\blue0;}{\\fonttbl {\\f1 Verdana;} {\\f2 "
    "Verdana;}}\\f1\\fs24 ");

class RealModules : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv(ModuleDirectoryVariable, VERSORA_TEST_MODULE_DIR);
        qputenv("XDG_CONFIG_HOME", VERSORA_TEST_MODULE_DIR "-config");
    }

    void SetUp() override
    {
        m_kjv.OpenModule(ModulePath(QStringLiteral("KJV")), ConfiguredModuleKey(m_settings));
    }

    // The module password of the imported modules.
    Settings m_settings = Settings::InConfigFolder();
    BibleModuleReader m_kjv;
};

TEST_F(RealModules, ChaptersOfTheKjv)
{
    struct Case {
        qint32 book, chapter, verses;
        const char* word; // in the last verse
    };
    const Case cases[] = {{1, 1, 31, "sixth"}, {66, 22, 21, "Amen"}, {19, 119, 176, "commandments"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ReferenceLabel({c.book, c.chapter, 1}).toStdString());
        const ChapterText chapter = BuildCheckedChapter(m_kjv, Header, c.book, c.chapter);

        // Every verse is one paragraph that begins with its label; the
        // document ends with the empty paragraph behind the last "\par".
        const QStringList paragraphs = chapter.Text().split(u'\n');
        ASSERT_EQ(paragraphs.size(), c.verses + 1);
        for (qint32 verse = 1; verse <= c.verses; ++verse) {
            const QString label = ReferenceLabel({c.book, c.chapter, verse});
            EXPECT_TRUE(paragraphs.at(verse - 1).startsWith(label + u' '))
                << paragraphs.at(verse - 1).toStdString();
            const ChapterVerse& read = chapter.Verses().at(verse - 1);
            EXPECT_EQ(read.labelEnd - read.start, label.size());
        }
        EXPECT_TRUE(paragraphs.at(c.verses - 1).contains(QLatin1String(c.word)));
        EXPECT_TRUE(paragraphs.last().isEmpty());
    }
}

// The KJV stores a psalm's title as the start of verse 1, its Strong's
// numbers after the words, with a blank before each.
TEST_F(RealModules, ACopiedPsalmKeepsItsTitleAndLosesItsStrongsNumbers)
{
    const CopiedPassage copied =
        CopyPassage(m_kjv.OpenedModule(), "KJV", {19003001, 19003002}, {}, StyleSheet{});
    EXPECT_EQ(copied.plainText.toStdString(),
              "Psalms 3:1–2 (KJV)\n"
              "1 A Psalm of David, when he fled from Absalom his son. LORD, how are they "
              "increased that trouble me! many are they that rise up against me.\n"
              "2 Many there be which say of my soul, There is no help for him in God. Selah.");
}

TEST_F(RealModules, LookupsInTheLexiconsAndTheBible)
{
    const ModuleCatalogue noDictionaries;
    WordLookup lookup(noDictionaries, m_settings);
    lookup.Initialise();
    lookup.SetVerseModule(m_kjv.Module());
    struct Case {
        const char* word;
        qint32 book;
        const char* beginning; // of the plain text
        const char* containing;
    };
    const Case cases[] = {
        {"<430>", 39, "\u05D0\u05DC\u05D4\u05D9\u05DD", "gods"}, // 'elohiym
        {"<430>", 40, "\u1F00\u03BD\u03AD\u03C7\u03BF\u03BC\u03B1\u03B9", "endure"}, // anechomai
        {"{John-3-16}", 40, "John 3:16 ", "loved"},
        {"{Gen-1-1}", 1, "Gen 1:1 ", "beginning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " in book " + std::to_string(c.book));
        const std::optional<QString> body = lookup.OnLookupWord(QString::fromUtf8(c.word), c.book);
        ASSERT_TRUE(body);
        const QString text = PlainText(ReadRtf(Header + *body));
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.beginning))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.containing))) << text.toStdString();
    }
}

} // namespace
