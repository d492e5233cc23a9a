#include "core/chapter/biblemodulereader.h"

#include "chapterexpectations.h"
#include "formatdescription.h"

#include "core/text/rtfreader.h"
#include "core/scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QString Header = QStringLiteral("{\\rtf1{\\colortbl;  \\red0\\green0\\blue0;}\\f1\\fs24 ");
// The header of the default style sheet, with every colour and both fonts.
const QString FullHeader = QStringLiteral(
    "{\\rtf1{\\colortbl;  \\red0\\green0\\blue0; \\red0\\green0\\blue0;  \\red165\\green42\\blue42; "
    "\\red255\\green69\\blue0;  \\red49\\green79\\blue79; \\red255\\green0\\blue0; "
    "\\red0\\green0\\blue255; \\red0\\green0\\blue0;}{\\fonttbl {\\f1 Verdana;} {\\f2 "
    "Verdana;}}\\f1\\fs24 ");

// Each paragraph of a document as its runs, text and format, and then, if
// asked, the format of its mark: what a reader sees of it, in one line.
std::vector<std::string> DescribedParagraphs(const RichDocument& document, bool withMarks = true)
{
    std::vector<std::string> paragraphs;
    for (const RichParagraph& paragraph : document.paragraphs) {
        std::string described;
        for (const TextRun& run : paragraph.runs)
            described += '"' + run.text.toStdString() + "\"{" + Describe(run.format) + "} ";
        if (withMarks)
            described += "mark{" + Describe(paragraph.markFormat) + '}';
        paragraphs.push_back(described);
    }
    return paragraphs;
}

class BibleModuleReaderTest : public ::testing::Test {
protected:
    // The stored text of a verse of a fixture Bible with these verses planted.
    static QString StoredVerse(quint32 code, const FixtureVerses& planted)
    {
        const auto plantedVerse = planted.find(code);
        return FixtureModules::VerseText(code, plantedVerse != planted.end()
                                                   ? plantedVerse->text
                                                   : FixtureModules::GeneratedWords(code));
    }

    // The chapter as the RTF document of its verses joined, each as a group
    // of its own ending in "\par", under the header.
    static RichDocument ExpectedDocument(qint32 book, qint32 chapter,
                                    const FixtureVerses& planted = {})
    {
        QString document = Header;
        for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse) {
            const quint32 code = EncodeVerseCode({book, chapter, verse});
            document += u'{' + StoredVerse(code, planted) + QStringLiteral("}\\par ");
        }
        return ReadRtf(document + u'}');
    }

    // John 3 under the full header, from a module `code` written with these
    // verses planted.
    ChapterText BuildJohn3(const QString& code, const FixtureVerses& planted)
    {
        m_modules.WriteBible(code, planted);
        BibleModuleReader reader;
        reader.OpenModule(m_modules.Path(code), FixtureModules::Password());
        return reader.ReadChapter(FullHeader, 43, 3);
    }

    FixtureModules m_modules;
};

// Two documents alike in what a reader sees of every character and mark.
void ExpectSameDocument(const RichDocument& actual, const RichDocument& expected)
{
    EXPECT_EQ(DescribedParagraphs(actual), DescribedParagraphs(expected));
}

TEST_F(BibleModuleReaderTest, ChaptersHoldEveryVerseOnceInOrder)
{
    struct Case {
        qint32 book, chapter, verses;
    };
    const Case cases[] = {{1, 1, 31}, {66, 22, 21}, {19, 119, 176}, {19, 117, 2}, {64, 1, 14}};
    m_modules.WriteBible(QStringLiteral("KJV"));
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    for (const Case& c : cases) {
        const ChapterText chapter = BuildCheckedChapter(reader, Header, c.book, c.chapter);
        EXPECT_EQ(chapter.Verses().size(), c.verses);
        EXPECT_EQ(chapter.Document().paragraphs.size(), c.verses + 1);
        ExpectSameDocument(chapter.Document(), ExpectedDocument(c.book, c.chapter));
    }
}

TEST_F(BibleModuleReaderTest, AChapterTheCanonLacksIsTheHeaderAlone)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    const ChapterText chapter = reader.ReadChapter(Header, 1, 51);
    ExpectSameDocument(chapter.Document(), ReadRtf(Header + u'}'));
    EXPECT_TRUE(chapter.Verses().isEmpty());
}

TEST_F(BibleModuleReaderTest, WithoutAModuleTheChapterFailsWithEPointer)
{
    BibleModuleReader reader;
    EXPECT_EQ(reader.Module(), nullptr);
    try {
        (void)reader.ReadChapter(Header, 1, 1);
        ADD_FAILURE() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::NoModule);
    }
}

// The page says why its module did not open each time it is asked for a
// chapter; a failed open lets go of the module opened before.
TEST_F(BibleModuleReaderTest, AfterAFailedOpenEveryChapterFailsWithItsError)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    const QString path = m_modules.WriteBytes(QStringLiteral("WEB"), QByteArray("not a module at all"));
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    ASSERT_NE(reader.Module(), nullptr);
    const QString expected =
        NotAModuleError(path, QStringLiteral("it is not an SQLite database")).Description();
    try {
        reader.OpenModule(path, FixtureModules::Password());
        ADD_FAILURE() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Description(), expected);
    }
    EXPECT_EQ(reader.Module(), nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            (void)reader.ReadChapter(Header, 1, 1);
            ADD_FAILURE() << "no error";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Failure);
            EXPECT_EQ(error.Description(), expected);
        }
    }
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    ExpectSameDocument(reader.ReadChapter(Header, 1, 1).Document(), ExpectedDocument(1, 1));
}

TEST_F(BibleModuleReaderTest, TwoModulesGiveTheSameChapterWithTheirOwnTexts)
{
    const FixtureVerses kjv = {{43003016, "For God so loved the world"}};
    const FixtureVerses web = {{43003016, "For God so loved the world, that"}};
    m_modules.WriteBible(QStringLiteral("KJV"), kjv);
    m_modules.WriteBible(QStringLiteral("WEB"), web);
    BibleModuleReader kjvReader;
    BibleModuleReader webReader;
    kjvReader.OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    webReader.OpenModule(m_modules.Path(QStringLiteral("WEB")), FixtureModules::Password());
    const ChapterText kjvChapter = kjvReader.ReadChapter(Header, 43, 3);
    const ChapterText webChapter = webReader.ReadChapter(Header, 43, 3);
    EXPECT_EQ(kjvChapter.Verses().size(), webChapter.Verses().size());
    ExpectSameDocument(kjvChapter.Document(), ExpectedDocument(43, 3, kjv));
    ExpectSameDocument(webChapter.Document(), ExpectedDocument(43, 3, web));
}

TEST_F(BibleModuleReaderTest, AModuleWithTooFewRowsFails)
{
    // Genesis 1 to 3 are rows 1 to 80; chapter 4 runs past row 100, chapter 5
    // starts beyond it.
    m_modules.WriteShortBible(QStringLiteral("KJV"), 100);
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    ExpectSameDocument(reader.ReadChapter(Header, 1, 3).Document(), ExpectedDocument(1, 3));
    EXPECT_THROW((void)reader.ReadChapter(Header, 1, 4), ModuleError);
    EXPECT_THROW((void)reader.ReadChapter(Header, 1, 5), ModuleError);
    EXPECT_THROW((void)reader.ReadChapter(Header, 66, 22), ModuleError);
    ExpectSameDocument(reader.ReadChapter(Header, 1, 1).Document(), ExpectedDocument(1, 1));
}

// The module the reader holds is the one the Lookup page reads cross
// references from; it outlives the reader.
TEST_F(BibleModuleReaderTest, TheOpenModuleOutlivesTheReader)
{
    m_modules.WriteBible(QStringLiteral("KJV"), {{1001001, "kjv words"}});
    auto reader = std::make_unique<BibleModuleReader>();
    reader->OpenModule(m_modules.Path(QStringLiteral("KJV")), FixtureModules::Password());
    const std::shared_ptr<const BibleModule> module = reader->Module();
    reader.reset();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->VerseText(1001001),
              FixtureModules::VerseText(1001001, QStringLiteral("kjv words")));
}

// The verses of John 3 that the damage cases below leave alone but look at:
// colours, a Strong's number, italic, red letters, the second font.
const FixtureVerses SoundJohn3 = {
    {43003002, "The same came \\cf3 <2064>\\cf2  to {\\i Jesus} by night"},
    {43003003, "\\cf6 Verily, verily\\cf2 , I say {\\f2 unto thee}"},
    {43003016, "For God so \\b loved\\b0  the world"},
};

TEST_F(BibleModuleReaderTest, ASoundChapterReadsAsItsVersesJoinedPlainly)
{
    const ChapterText chapter = BuildJohn3(QStringLiteral("KJV"), SoundJohn3);
    QString joined = FullHeader;
    for (const ChapterVerse& verse : chapter.Verses())
        joined += StoredVerse(verse.code, SoundJohn3) + QStringLiteral("\\par ");
    joined += u'}';
    // A verse's paragraph mark now takes the chapter's format, not what the
    // verse left behind: no character shows it.
    EXPECT_EQ(DescribedParagraphs(chapter.Document(), false),
              DescribedParagraphs(ReadRtf(joined), false));
}

TEST_F(BibleModuleReaderTest, ADamagedVerseSpoilsNoVerseAfterIt)
{
    struct Case {
        const char* damage;
        const char* words; // of John 3:1
    };
    const Case cases[] = {
        {"a lone backslash at the end", "There was a man \\"},
        {"a bold group left open", "There was {\\b a man"},
        {"italic switched on at the end", "There was a man \\i"},
        {"a colour chosen at the end", "There was a man \\cf4"},
        {"a background and a size", "\\highlight7\\fs48 There was a man"},
        {"the plain format", "There was a man\\plain "},
        {"a closing brace too many", "There was} a man}"},
        {"an ignored destination begun", "There was a man\\*"},
        {"a unicode character without its fallback", "There was a man \\u8212"},
        {"binary data running past the end", "There was a man\\bin500 x"},
        {"a colour table of its own", "{\\colortbl;\\red1\\green2\\blue3;\\red4\\green5\\blue6;}man"},
        {"a font table of its own", "{\\fonttbl{\\f2 Wingdings;}}man"},
        {"everything open at once", "{\\b{\\i{\\cf4 There was\\*{\\u8212"},
    };
    const ChapterText sound = BuildJohn3(QStringLiteral("KJV"), SoundJohn3);
    const std::vector<std::string> soundParagraphs = DescribedParagraphs(sound.Document());
    ASSERT_EQ(soundParagraphs.size(), 37u); // 36 verses and the empty line behind the last

    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        FixtureVerses verses = SoundJohn3;
        verses.insert(43003001, FixtureVerse(c.words, QStringLiteral("there was a man")));
        const ChapterText damaged = BuildJohn3(QStringLiteral("WEB"), verses);
        const std::vector<std::string> paragraphs = DescribedParagraphs(damaged.Document());

        EXPECT_EQ(paragraphs.size(), soundParagraphs.size());
        if (paragraphs.size() != soundParagraphs.size())
            continue;
        EXPECT_EQ(paragraphs.front().rfind("\"John 3:1", 0), 0u) << paragraphs.front();
        for (std::size_t i = 1; i < paragraphs.size(); ++i)
            EXPECT_EQ(paragraphs[i], soundParagraphs[i]) << "paragraph " << i;
        // Every later verse and its label lie where the sound chapter has
        // them, moved only by the damaged verse's own length.
        const QList<ChapterVerse>& verseAt = damaged.Verses();
        const QList<ChapterVerse>& soundVerseAt = sound.Verses();
        ASSERT_EQ(verseAt.size(), soundVerseAt.size());
        const qint32 shift = verseAt.at(1).start - soundVerseAt.at(1).start;
        EXPECT_EQ(verseAt.front().start, 0);
        EXPECT_TRUE(verseAt.front().HasLabel());
        for (qsizetype i = 1; i < verseAt.size(); ++i) {
            EXPECT_EQ(verseAt[i].start, soundVerseAt[i].start + shift) << "verse " << i + 1;
            EXPECT_EQ(verseAt[i].labelEnd, soundVerseAt[i].labelEnd + shift) << "verse " << i + 1;
        }
    }
}

} // namespace
