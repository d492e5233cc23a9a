#include "reader/biblemodulereader.h"

#include "chapterexpectations.h"

#include "scripture/canon.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

namespace {

const QString Header = QStringLiteral("{\\rtf1{\\colortbl;  \\red0\\green0\\blue0;}\\f1\\fs24 ");
const QString Sentinel = QStringLiteral("unchanged");

class BibleModuleReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ReleaseSharedVerseRecordset(); }
    void TearDown() override { ReleaseSharedVerseRecordset(); }

    // The document a chapter of an unplanted fixture Bible must give.
    static QString ExpectedDocument(qint32 book, qint32 chapter,
                                    const FixtureVerses& planted = {})
    {
        QString document = Header;
        for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse) {
            const quint32 code = EncodeVerseCode({book, chapter, verse});
            const auto plantedVerse = planted.find(code);
            const QString words = plantedVerse != planted.end()
                                      ? plantedVerse->text
                                      : FixtureModules::GeneratedWords(code);
            document += FixtureModules::VerseText(code, words) + QStringLiteral("\\par ");
        }
        return document + u'}';
    }

    static QString VerseAt(qint32 index)
    {
        QString text = Sentinel;
        ReadVerseText(index, text);
        return text;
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

TEST_F(BibleModuleReaderTest, WithoutARecordsetTheChapterFailsWithEPointer)
{
    BibleModuleReader reader;
    QString document;
    QList<quint32> codes;
    try {
        reader.BuildChapterDocument(Header, 1, 1, document, codes);
        ADD_FAILURE() << "no error";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Result(), E_POINTER_RESULT);
    }
}

TEST_F(BibleModuleReaderTest, AfterAFailedOpenEveryChapterFails)
{
    m_modules.WriteBytes(QStringLiteral("KJV"), QByteArray("not a module at all"));
    BibleModuleReader reader;
    EXPECT_THROW(reader.OpenModule(m_modules.Path(QStringLiteral("KJV"))), ComError);
    QString document;
    QList<quint32> codes;
    EXPECT_THROW(reader.BuildChapterDocument(Header, 1, 1, document, codes), ComError);
    EXPECT_THROW(reader.BuildChapterDocument(Header, 1, 1, document, codes), ComError);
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
    EXPECT_THROW(reader.BuildChapterDocument(Header, 1, 4, document, codes), ComError);
    EXPECT_THROW(reader.BuildChapterDocument(Header, 1, 5, document, codes), ComError);
    EXPECT_THROW(reader.BuildChapterDocument(Header, 66, 22, document, codes), ComError);
    reader.BuildChapterDocument(Header, 1, 1, document, codes);
    EXPECT_EQ(document, ExpectedDocument(1, 1));
}

TEST_F(BibleModuleReaderTest, ReadVerseTextByAbsoluteIndex)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    BibleModuleReader reader;
    EXPECT_EQ(VerseAt(1), Sentinel); // no shared verse recordset yet
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    struct Case {
        qint32 index;
        quint32 code; // 0: the text stays as it was
    };
    const Case cases[] = {
        {1, 1001001},     {32, 1002001},    {26137, 43003016}, {31102, 66022021},
        {16075, 19119176}, {31103, 0},       {0, 0},            {-5, 0},
        {2, 1001002},
    };
    for (const Case& c : cases) {
        const QString expected = c.code == 0 ? Sentinel
                                             : FixtureModules::VerseText(
                                                   c.code, FixtureModules::GeneratedWords(c.code));
        EXPECT_EQ(VerseAt(c.index), expected) << c.index;
    }
}

TEST_F(BibleModuleReaderTest, ReadingAVerseDoesNotDisturbTheNextChapter)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    BibleModuleReader reader;
    reader.OpenModule(m_modules.Path(QStringLiteral("KJV")));
    EXPECT_NE(VerseAt(31102), Sentinel);
    QString document;
    QList<quint32> codes;
    reader.BuildChapterDocument(Header, 1, 1, document, codes);
    EXPECT_EQ(document, ExpectedDocument(1, 1));
}

TEST_F(BibleModuleReaderTest, SharedVerseRecordsetFollowsTheLastSuccessfulOpen)
{
    m_modules.WriteBible(QStringLiteral("KJV"), {{1001001, "kjv words"}});
    m_modules.WriteBible(QStringLiteral("WEB"), {{1001001, "web words"}});
    const QString kjvVerse = FixtureModules::VerseText(1001001, QStringLiteral("kjv words"));
    const QString webVerse = FixtureModules::VerseText(1001001, QStringLiteral("web words"));

    auto kjv = std::make_unique<BibleModuleReader>();
    BibleModuleReader web;
    BibleModuleReader broken;
    kjv->OpenModule(m_modules.Path(QStringLiteral("KJV")));
    EXPECT_EQ(VerseAt(1), kjvVerse);
    web.OpenModule(m_modules.Path(QStringLiteral("WEB")));
    EXPECT_EQ(VerseAt(1), webVerse);
    EXPECT_THROW(broken.OpenModule(m_modules.Path(QStringLiteral("ESV"))), ComError);
    EXPECT_EQ(VerseAt(1), webVerse);

    // The shared verse recordset outlives the reader that opened it.
    kjv->OpenModule(m_modules.Path(QStringLiteral("KJV")));
    kjv.reset();
    EXPECT_EQ(VerseAt(1), kjvVerse);
    EXPECT_EQ(VerseAt(2), FixtureModules::VerseText(1001002, FixtureModules::GeneratedWords(1001002)));
}

} // namespace
