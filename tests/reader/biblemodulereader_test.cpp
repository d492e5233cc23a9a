#include "reader/biblemodulereader.h"

#include "chapterexpectations.h"
#include "formatdescription.h"

#include "reader/rtfreader.h"
#include "scripture/canon.h"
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
std::vector<std::string> DescribedParagraphs(const QString& document, bool withMarks = true)
{
    std::vector<std::string> paragraphs;
    for (const RichParagraph& paragraph : ReadRtf(document).paragraphs) {
        std::string described;
        for (const TextRun& run : paragraph.runs)
            described += '"' + run.text.toStdString() + "\"{" + Describe(run.format) + "} ";
        if (withMarks)
            described += "mark{" + Describe(paragraph.markFormat) + '}';
        paragraphs.push_back(described);
    }
    return paragraphs;
}

// Where each label begins in the text, searched as the verse marking searches
// them: ignoring case, each from where the previous one was found; -1 when
// missing.
std::vector<qsizetype> LabelPositions(const QString& text, const QList<quint32>& codes)
{
    std::vector<qsizetype> positions;
    qsizetype from = 0;
    for (const quint32 code : codes) {
        const qsizetype found =
            text.indexOf(ReferenceLabel(DecodeVerseCode(code)), from, Qt::CaseInsensitive);
        positions.push_back(found);
        if (found >= 0)
            from = found;
    }
    return positions;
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

    // The document a chapter of an unplanted fixture Bible must give.
    static QString ExpectedDocument(qint32 book, qint32 chapter,
                                    const FixtureVerses& planted = {})
    {
        QString document = Header;
        for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse) {
            const quint32 code = EncodeVerseCode({book, chapter, verse});
            document += u'{' + StoredVerse(code, planted) + QStringLiteral("}\\par ");
        }
        return document + u'}';
    }

    // John 3 under the full header, from a module `code` written with these
    // verses planted.
    QString BuildJohn3(const QString& code, const FixtureVerses& planted, QList<quint32>& codes)
    {
        m_modules.WriteBible(code, planted);
        BibleModuleReader reader;
        reader.OpenModule(m_modules.Path(code));
        QString document;
        reader.BuildChapterDocument(FullHeader, 43, 3, document, codes);
        return document;
    }

    FixtureModules m_modules;
};

TEST_F(BibleModuleReaderTest, ChapterDocumentsHoldEveryVerseOnceInOrder)
{
    struct Case {
        qint32 book, chapter, verses;
    };
    const Case cases[] = {{1, 1, 31}, {66, 22, 21}, {19, 119, 176}, {19, 117, 2}, {64, 1, 14}};
    m_modules.WriteBible(QStringLiteral("KJV"));
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    for (const Case& c : cases) {
        const QString document = BuildCheckedChapter(reader, Header, c.book, c.chapter);
        EXPECT_EQ(document.count(QStringLiteral("\\par ")), c.verses);
        EXPECT_EQ(document, ExpectedDocument(c.book, c.chapter));
    }
}

TEST_F(BibleModuleReaderTest, AChapterTheCanonLacksIsTheHeaderAlone)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    QString document;
    QList<quint32> codes{1};
    reader.BuildChapterDocument(Header, 1, 51, document, codes);
    EXPECT_EQ(document, Header + u'}');
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(BibleModuleReaderTest, WithoutAModuleTheChapterFailsWithEPointer)
{
    BibleModuleReader reader;
    EXPECT_EQ(reader.Module(), nullptr);
    QString document;
    QList<quint32> codes;
    try {
        reader.BuildChapterDocument(Header, 1, 1, document, codes);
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
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    ASSERT_NE(reader.Module(), nullptr);
    const QString expected =
        NotAModuleError(path, QStringLiteral("it is not an SQLite database")).Description();
    try {
        reader.OpenModule(path);
        ADD_FAILURE() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Description(), expected);
    }
    EXPECT_EQ(reader.Module(), nullptr);
    QString document;
    QList<quint32> codes;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            reader.BuildChapterDocument(Header, 1, 1, document, codes);
            ADD_FAILURE() << "no error";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Failure);
            EXPECT_EQ(error.Description(), expected);
        }
    }
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    reader.BuildChapterDocument(Header, 1, 1, document, codes);
    EXPECT_EQ(document, ExpectedDocument(1, 1));
}

TEST_F(BibleModuleReaderTest, TwoModulesGiveTheSameChapterWithTheirOwnTexts)
{
    const FixtureVerses kjv = {{43003016, "For God so loved the world"}};
    const FixtureVerses web = {{43003016, "For God so loved the world, that"}};
    m_modules.WriteBible(QStringLiteral("KJV"), kjv);
    m_modules.WriteBible(QStringLiteral("WEB"), web);
    BibleModuleReader kjvReader;
    BibleModuleReader webReader;
    kjvReader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    webReader.OpenModule(m_modules.Path(QStringLiteral("WEB")));
    QString kjvDocument, webDocument;
    QList<quint32> kjvCodes, webCodes;
    kjvReader.BuildChapterDocument(Header, 43, 3, kjvDocument, kjvCodes);
    webReader.BuildChapterDocument(Header, 43, 3, webDocument, webCodes);
    EXPECT_EQ(kjvCodes, webCodes);
    EXPECT_EQ(kjvDocument, ExpectedDocument(43, 3, kjv));
    EXPECT_EQ(webDocument, ExpectedDocument(43, 3, web));
}

TEST_F(BibleModuleReaderTest, AModuleWithTooFewRowsFails)
{
    // Genesis 1 to 3 are rows 1 to 80; chapter 4 runs past row 100, chapter 5
    // starts beyond it.
    m_modules.WriteShortBible(QStringLiteral("KJV"), 100);
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    QString document;
    QList<quint32> codes;
    reader.BuildChapterDocument(Header, 1, 3, document, codes);
    EXPECT_EQ(document, ExpectedDocument(1, 3));
    EXPECT_THROW(reader.BuildChapterDocument(Header, 1, 4, document, codes), ModuleError);
    EXPECT_THROW(reader.BuildChapterDocument(Header, 1, 5, document, codes), ModuleError);
    EXPECT_THROW(reader.BuildChapterDocument(Header, 66, 22, document, codes), ModuleError);
    reader.BuildChapterDocument(Header, 1, 1, document, codes);
    EXPECT_EQ(document, ExpectedDocument(1, 1));
}

// The module the reader holds is the one the Lookup page reads cross
// references from; it outlives the reader.
TEST_F(BibleModuleReaderTest, TheOpenModuleOutlivesTheReader)
{
    m_modules.WriteBible(QStringLiteral("KJV"), {{1001001, "kjv words"}});
    auto reader = std::make_unique<BibleModuleReader>();
    reader->OpenModule(m_modules.Path(QStringLiteral("KJV")));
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
    QList<quint32> codes;
    const QString document = BuildJohn3(QStringLiteral("KJV"), SoundJohn3, codes);
    QString joined = FullHeader;
    for (const quint32 code : codes)
        joined += StoredVerse(code, SoundJohn3) + QStringLiteral("\\par ");
    joined += u'}';
    // A verse's paragraph mark now takes the chapter's format, not what the
    // verse left behind: no character shows it.
    EXPECT_EQ(DescribedParagraphs(document, false), DescribedParagraphs(joined, false));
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
    QList<quint32> codes;
    const QString sound = BuildJohn3(QStringLiteral("KJV"), SoundJohn3, codes);
    const std::vector<std::string> soundParagraphs = DescribedParagraphs(sound);
    const std::vector<qsizetype> soundLabels = LabelPositions(PlainText(ReadRtf(sound)), codes);
    ASSERT_EQ(soundParagraphs.size(), 37u); // 36 verses and the empty line behind the last

    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        FixtureVerses verses = SoundJohn3;
        verses.insert(43003001, FixtureVerse(c.words, QStringLiteral("there was a man")));
        const QString damaged = BuildJohn3(QStringLiteral("WEB"), verses, codes);
        const std::vector<std::string> paragraphs = DescribedParagraphs(damaged);

        EXPECT_EQ(paragraphs.size(), soundParagraphs.size());
        if (paragraphs.size() != soundParagraphs.size())
            continue;
        EXPECT_EQ(paragraphs.front().rfind("\"John 3:1", 0), 0u) << paragraphs.front();
        for (std::size_t i = 1; i < paragraphs.size(); ++i)
            EXPECT_EQ(paragraphs[i], soundParagraphs[i]) << "paragraph " << i;
        // The verse marking finds every later verse where the sound chapter
        // has it, moved only by the damaged verse's own length.
        const QString text = PlainText(ReadRtf(damaged));
        const std::vector<qsizetype> labels = LabelPositions(text, codes);
        const qsizetype shift = labels.at(1) - soundLabels.at(1);
        EXPECT_EQ(labels.front(), 0);
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_EQ(labels[i], soundLabels[i] + shift) << "verse " << i + 1;
    }
}

} // namespace
