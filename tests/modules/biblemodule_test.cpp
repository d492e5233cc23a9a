/*
 * Exercises BibleModule on files that the fixture generates afresh for each test. Expected verse
 * texts are not listed: they are computed from the verse code by the same FixtureModules functions
 * that define the generated text, and expected chapters come from the canon. The tests write a
 * module, sometimes alter it by SQL, then open it and compare what ChapterVerses and VerseText
 * return. Both the limits of a read (missing rows, overlong text) and its side effects on the file
 * are covered.
 */
#include "core/modules/biblemodule.h"

#include "core/modules/modulecheck.h"
#include "core/scripture/canon.h"
#include "core/scripture/canonsequence.h"
#include "support/fixturemodules.h"
#include "support/typedsearch.h"
#include "tools/import/versewords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>

namespace {

// Gives the text a module should hold for a verse whose words were not replaced by the test.
QString StoredVerse(quint32 code)
{
    return FixtureModules::VerseText(code, FixtureModules::GeneratedWords(code));
}

// The canon's codes of a chapter, in verse order.
QList<quint32> CanonCodes(qint32 book, qint32 chapter)
{
    // A code packs book, chapter and verse as decimal digits, three each for chapter and verse:
    // Psalm 119:176, in book 19, is 19119176. Ascending codes are therefore verses in reading
    // order.
    QList<quint32> codes;
    for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse)
        codes.append(EncodeVerseCode({book, chapter, verse}));
    return codes;
}

// Keeps the order and any repeats, so comparing the result with CanonCodes catches missing,
// doubled and misplaced verses at once.
QList<quint32> CodesOf(const QList<ModuleVerse>& verses)
{
    QList<quint32> codes;
    for (const ModuleVerse& verse : verses)
        codes.append(verse.code);
    return codes;
}

class BibleModuleTest : public ::testing::Test {
protected:
    FixtureModules m_modules;
};

TEST_F(BibleModuleTest, AChapterIsItsVersesInVerseOrder)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    const auto kjv = m_modules.OpenBible(QStringLiteral("KJV"));
    // The first chapter, the start of the second book, the longest chapter, a book of a single
    // chapter and the last chapter of the canon.
    const Reference chapters[] = {{1, 1, 1}, {2, 1, 1}, {19, 119, 1}, {64, 1, 1}, {66, 22, 1}};
    for (const Reference& chapter : chapters) {
        SCOPED_TRACE(ReferenceLabel(chapter).toStdString());
        const QList<ModuleVerse> verses = kjv->ChapterVerses(chapter.book, chapter.chapter);
        EXPECT_EQ(CodesOf(verses), CanonCodes(chapter.book, chapter.chapter));
        for (const ModuleVerse& verse : verses)
            EXPECT_EQ(verse.text, StoredVerse(verse.code));
    }
    // Genesis has 50 chapters and the canon 66 books. A chapter outside the canon gives an empty
    // list, whereas a chapter of the canon with rows missing throws.
    EXPECT_TRUE(kjv->ChapterVerses(1, 51).isEmpty());
    EXPECT_TRUE(kjv->ChapterVerses(67, 1).isEmpty());
}

TEST_F(BibleModuleTest, AVerseIsReadByItsCode)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    const auto kjv = m_modules.OpenBible(QStringLiteral("KJV"));
    for (const quint32 code : {1001001u, 19119176u, 43003016u, 66022021u})
        EXPECT_EQ(kjv->VerseText(code), StoredVerse(code)) << code;
    // Zero, a verse after Genesis 1:31, a chapter after Genesis 50 and a book after the 66th: each
    // gives no value and no exception.
    for (const quint32 code : {0u, 1001032u, 1051001u, 67001001u})
        EXPECT_EQ(kjv->VerseText(code), std::nullopt) << code;
}

// A module that lacks verses says so for the chapters that lack them, and
// only for those; no verse stands in for a missing one.
TEST_F(BibleModuleTest, AChapterTheModuleLacksAVerseOfHasTooFewRows)
{
    // Genesis 1 to 3 have 31, 25 and 24 verses, 80 in all, so the hundred rows stop 20 verses into
    // chapter 4, which has 26.
    const QString shortPath = m_modules.WriteShortBible(QStringLiteral("Short"), 100);
    const QString gapPath = m_modules.WriteBible(QStringLiteral("Gap"));
    ASSERT_EQ(m_modules.Execute(QStringLiteral("Gap"),
                                QStringLiteral("DELETE FROM BibleTable WHERE Code = 1001005")),
              QString());
    const auto shortBible = m_modules.OpenBible(QStringLiteral("Short"));
    const auto gap = m_modules.OpenBible(QStringLiteral("Gap"));
    const struct {
        // Borrowed from the two modules opened above, which must outlive this array.
        const BibleModule* module;
        QString path;
        Reference chapter;
    } failing[] = {
        {shortBible.get(), shortPath, {1, 4, 1}}, // rows end at Gen 4:20
        {shortBible.get(), shortPath, {1, 5, 1}},
        {shortBible.get(), shortPath, {66, 22, 1}},
        {gap.get(), gapPath, {1, 1, 1}},
    };
    for (const auto& c : failing) {
        SCOPED_TRACE(ReferenceLabel(c.chapter).toStdString());
        try {
            (void)c.module->ChapterVerses(c.chapter.book, c.chapter.chapter);
            // Unlike FAIL, this does not return, so the remaining chapters are still tried.
            ADD_FAILURE() << "no error";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Failure);
            EXPECT_EQ(error.Description(),
                      QStringLiteral("The module '%1' has too few rows.").arg(c.path));
        }
    }
    // Row 80 is the last verse of Genesis 3, so this chapter is whole although the next one is cut
    // short.
    EXPECT_EQ(CodesOf(shortBible->ChapterVerses(1, 3)), CanonCodes(1, 3));
    EXPECT_EQ(CodesOf(gap->ChapterVerses(1, 2)), CanonCodes(1, 2));
    // With verse 5 deleted, its code finds nothing, and verse 6 keeps its own text and does not
    // move up.
    EXPECT_EQ(gap->VerseText(1001005), std::nullopt);
    EXPECT_EQ(gap->VerseText(1001006), StoredVerse(1001006));
}

TEST_F(BibleModuleTest, AChapterCutsLongTextWithoutSplittingACharacter)
{
    // Without words, VerseText gives just what the fixture puts before them. The length is used
    // for verse 3 as well as verse 2, so it has to be the same for both verses.
    const QString prefix = FixtureModules::VerseText(1001002, {});
    const QString plain(70000, u'a');
    // A character outside the BMP whose two halves straddle the cut.
    const QString straddling = QString(BibleModule::ChapterTextCapacity - 2 - prefix.size(), u'b')
                               + QStringLiteral("\U0001D11E") + u'c';
    // Prefix and b's fill Capacity - 2 units, so the pair takes the indexes Capacity - 2 and
    // Capacity - 1. A chapter's text is cut to Capacity - 1 units, which would keep the first half
    // of the pair and lose the second.
    m_modules.WriteBible(QStringLiteral("KJV"), {{1001002, plain}, {1001003, straddling}});
    const auto kjv = m_modules.OpenBible(QStringLiteral("KJV"));
    const QList<ModuleVerse> verses = kjv->ChapterVerses(1, 1);
    // A plain letter stands at the cut, so the text has the full permitted length.
    EXPECT_EQ(verses.at(1).text.size(), BibleModule::ChapterTextCapacity - 1);
    // One unit shorter, because the whole character is dropped and not just its second half.
    EXPECT_EQ(verses.at(2).text.size(), BibleModule::ChapterTextCapacity - 2);
    EXPECT_FALSE(verses.at(2).text.back().isSurrogate());
    // The cross reference's verse arrives whole.
    EXPECT_EQ(kjv->VerseText(1001002)->size(), prefix.size() + plain.size());
}

// The file is opened through a URI, in which these characters of a path
// mean something else unless they are escaped.
TEST_F(BibleModuleTest, AModuleOpensInAFolderOfAnyName)
{
    const QString written = m_modules.WriteShortBible(QStringLiteral("KJV"), 2);
    const QDir root(m_modules.Folder());
    // In a URI `?` starts the query, `#` starts the fragment and `%25` stands for a percent sign,
    // so the unescaped names would lead to another path or change how the file is opened.
    for (const QString& name :
         {QStringLiteral("two words"), QStringLiteral("what?immutable=0"), QStringLiteral("#1"),
          QStringLiteral("100%25"), QStringLiteral("Génesis"), QStringLiteral("file:")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(root.mkdir(name));
        const QString path = root.filePath(name + QStringLiteral("/KJV.vrd"));
        ASSERT_TRUE(QFile::copy(written, path));
        const auto kjv = BibleModule::Open(path, ModuleKey(FixtureModules::Password()));
        EXPECT_EQ(kjv->VerseText(1001001), StoredVerse(1001001));
        // Path() gives back the path as the caller wrote it, not the escaped form.
        EXPECT_EQ(kjv->Path(), path);
    }
}

TEST_F(BibleModuleTest, ReadingLeavesTheModuleFileUntouched)
{
    const QString path = m_modules.WriteBible(QStringLiteral("KJV"));
    // Far in the past and on a whole second, so a write during the test would move the time
    // visibly and a file system with coarse times can still store it.
    const QDateTime past = QDateTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    {
        // The file must be open for its time to be set, and the block closes it again before the
        // first snapshot.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const auto snapshot = [&] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return std::make_pair(file.readAll(), QFileInfo(path).lastModified().toUTC());
    };
    const auto before = snapshot();
    // Makes sure the file system accepted the time; otherwise the comparison at the end would
    // prove less.
    ASSERT_EQ(before.second, past);
    {
        const auto kjv = m_modules.OpenBible(QStringLiteral("KJV"));
        for (qint32 chapter = 1; chapter <= 50; ++chapter)
            EXPECT_FALSE(kjv->ChapterVerses(1, chapter).isEmpty());
        EXPECT_TRUE(kjv->VerseText(66022021));
        // The generated words contain the verse's code, so this phrase matches one verse.
        EXPECT_EQ(FindTypedText(*kjv, QStringLiteral("words of 1001001"),
                                {SearchMode::Phrase, false}),
                  SearchHits{1001001});
        EXPECT_TRUE(CheckModuleFile(path, FixtureModules::Password(), SearchWordsOfVerse).Sound());
        const ModuleDatabase database = m_modules.OpenDatabase(QStringLiteral("KJV"));
        // Declared after the database, so it is finalized before the connection closes. Preparing
        // a write succeeds on a read-only connection; the refusal comes when the statement is
        // stepped.
        const SqliteStatement update =
            database.Prepare(QStringLiteral("update BibleTable set Text = ''"));
        EXPECT_THROW((void)database.StepToRow(update.get()), ModuleError);
    }
    // Taken after the block has closed the module and the database, so that a write made on
    // closing would be seen too. A mismatch inside EXPECT_TRUE does not print the whole file.
    EXPECT_TRUE(snapshot() == before);
    // No journal or other side file of SQLite may remain in the folder, hidden ones included.
    EXPECT_EQ(QDir(m_modules.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"KJV.vrd"});
}

} // namespace
