// Chapters, verses and lookups on the real modules that versora-tool makes
// of Debian's SWORD modules (the RealModules fixture imports them).

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/lookup/wordlookup.h"
#include "core/modules/modulepassword.h"
#include "core/chapter/alignedverses.h"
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

// The WEB numbers Romans as the NRSV does: the doxology closes chapter 14
// (which the importer joins into 14:23, the KJV's last verse there) and
// 16:26-27 are empty. Side by side, each column's cell in a row must be that
// module's own verse of the row, and a cell is empty exactly where the
// module has no words for the verse; a psalm's title stays in verse 1.
TEST_F(RealModules, SideBySideRowsHoldEachTranslationsOwnVerses)
{
    BibleModuleReader web;
    web.OpenModule(ModulePath(QStringLiteral("WEB")), ConfiguredModuleKey(m_settings));
    struct Case {
        qint32 book, chapter, rows;
        qint32 verse; // whose cells hold these words
        const char* kjvWords; // between its Strong's numbers
        const char* webWords;
    };
    const Case cases[] = {
        {45, 14, 23, 23, "doubteth", "Now to him who is able to establish you"},
        {45, 16, 27, 25, "stablish", "TR places Romans 14:24-26"},
        {19, 3, 8, 1, "Absalom", "A Psalm by David, when he fled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ReferenceLabel({c.book, c.chapter, 1}).toStdString());
        const ChapterText kjvChapter = m_kjv.ReadChapter(Header, c.book, c.chapter);
        const ChapterText webChapter = web.ReadChapter(Header, c.book, c.chapter);
        const QList<const ChapterText*> columns{&kjvChapter, &webChapter};
        const QList<const BibleModuleReader*> readers{&m_kjv, &web};
        const QList<AlignedRow> rows = AlignChapters(columns);
        ASSERT_EQ(rows.size(), c.rows);
        for (const AlignedRow& row : rows) {
            for (qsizetype column = 0; column < columns.size(); ++column) {
                const qsizetype cell = row.cells.at(column);
                const std::optional<QString> own =
                    VerseWordsAsCopied(readers.at(column)->OpenedModule(), row.code);
                const bool hasWords = own && !own->trimmed().isEmpty();
                EXPECT_EQ(cell != AlignedRow::NoVerse, hasWords) << row.code << " column " << column;
                if (cell != AlignedRow::NoVerse) {
                    EXPECT_EQ(columns.at(column)->Verses().at(cell).code, row.code);
                }
            }
        }
        const AlignedRow& named = rows.at(c.verse - 1);
        const auto cellText = [&](qsizetype column) {
            const ChapterVerse& verse = columns.at(column)->Verses().at(named.cells.at(column));
            return columns.at(column)->Text().mid(verse.start, verse.end - verse.start);
        };
        EXPECT_TRUE(cellText(0).contains(QLatin1String(c.kjvWords))) << cellText(0).toStdString();
        EXPECT_TRUE(cellText(1).contains(QLatin1String(c.webWords))) << cellText(1).toStdString();
    }
    // Romans 16: the WEB has nothing of the KJV's last two verses.
    const ChapterText kjvRomans16 = m_kjv.ReadChapter(Header, 45, 16);
    const ChapterText webRomans16 = web.ReadChapter(Header, 45, 16);
    const QList<AlignedRow> romans16 = AlignChapters({&kjvRomans16, &webRomans16});
    for (const qint32 verse : {26, 27}) {
        EXPECT_NE(romans16.at(verse - 1).cells.at(0), AlignedRow::NoVerse);
        EXPECT_EQ(romans16.at(verse - 1).cells.at(1), AlignedRow::NoVerse);
    }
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
