// The modules that versora-tool makes of Debian's SWORD modules (imported by
// the RealModules fixture), read back with plain sqlite3.

#include "core/settings/settings.h"
#include "core/style/stylesheet.h"
#include "core/text/rtfreader.h"
#include "rtftext.h"
#include "core/scripture/canon.h"

#include "core/lookup/lookupword.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks stored module databases against known contents, from the order of whole tables down to
// single phrases, colours and counts. A test opens a module read-only, runs SQL through Rows, or
// through Text and Number, which reduce the result to one value, and compares the copies it gets
// back. ExpectWholeCanon and ExpectLexicon hold the checks that several Bibles or both lexicons
// share. Stored RTF is either compared as raw markup or rendered first, depending on whether the
// control words or the visible text matter. Tests share no state, but those for optional modules
// must test that the file exists before they open it.
struct Row {
    // An integer column arrives as qint64 and any other type as text, because keys can be verse
    // codes, Strong's numbers or topic names such as ADAM.
    QVariant code;
    QString text;
};

class ModuleFile {
public:
    // Records a plain failure when the file does not open, since a constructor cannot use the
    // ASSERT macros, which return a value-less result.
    explicit ModuleFile(const QString& code) : m_path(Path(code))
    {
        sqlite3* database = nullptr;
        const int result =
            sqlite3_open_v2(m_path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr);
        // The handle is taken over before the result is looked at, because SQLite can return one
        // even when opening fails, and it must still be closed.
        m_database.reset(database);
        if (result != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << m_path.toStdString();
    }

    // Static, so that a caller can find or read the file without opening it as a database.
    static QString Path(const QString& code)
    {
        return QStringLiteral(VERSORA_TEST_MODULE_DIR "/%1.vrd").arg(code);
    }

    // The first two columns of every row, in the order the statement gives.
    [[nodiscard]] QList<Row> Rows(const char* sql) const
    {
        QList<Row> rows;
        sqlite3_stmt* raw = nullptr;
        // When preparing fails, raw stays null, so the early return leaves no statement to
        // finalise.
        if (sqlite3_prepare_v2(m_database.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_database.get());
            return rows;
        }
        // Finalises the statement on leaving the function, ahead of the database: sqlite3_close
        // refuses to close a connection that still has open statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(
            raw, sqlite3_finalize);
        while (sqlite3_step(raw) == SQLITE_ROW) {
            Row row;
            if (sqlite3_column_type(raw, 0) == SQLITE_INTEGER)
                row.code = qint64(sqlite3_column_int64(raw, 0));
            else
                row.code = Column(raw, 0);
            // A statement with one column, such as a count, leaves text null.
            if (sqlite3_column_count(raw) > 1)
                row.text = Column(raw, 1);
            rows.append(row);
        }
        return rows;
    }

    // Gives the second column of the first row, so a statement must select two columns even when
    // only the text is wanted. A null string stands for no row.
    [[nodiscard]] QString Text(const char* sql) const
    {
        const QList<Row> rows = Rows(sql);
        return rows.isEmpty() ? QString() : rows.first().text;
    }

    // Gives the first column of the first row. Without a row it returns -1, which no count can
    // equal.
    [[nodiscard]] qint64 Number(const char* sql) const
    {
        const QList<Row> rows = Rows(sql);
        return rows.isEmpty() ? -1 : rows.first().code.toLongLong();
    }

private:
    // Passes the byte count along with the pointer, so the length does not depend on a terminating
    // zero. An SQL NULL comes out as a null string.
    static QString Column(sqlite3_stmt* statement, int column)
    {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    }

    QString m_path;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_database{nullptr, sqlite3_close};
};

// Builds the expected codes from the canon tables by counting books, chapters and verses up from
// 1. The codes rise with this order: 1001001 is Genesis 1:1 and 40001001 is Matthew 1:1.
QList<quint32> CanonCodes()
{
    QList<quint32> codes;
    for (qint32 book = 1; book <= BookCount; ++book) {
        for (qint32 chapter = 1; chapter <= CanonTable[book - 1].chapterCount; ++chapter) {
            for (qint32 verse = 1; verse <= ChapterVerseCount(book, chapter); ++verse)
                codes.append(EncodeVerseCode({book, chapter, verse}));
        }
    }
    return codes;
}

// Row n (rowid) holds the verse of absolute index n, SearchText has the same
// codes, every Text is valid RTF that shows its label first, and every Words
// value has the normalised form.
void ExpectWholeCanon(const ModuleFile& module)
{
    const QList<quint32> codes = CanonCodes();
    // The size checks must come before the loop, which uses one index for all four lists. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(codes.size(), TotalVerseCount);
    const QList<Row> rows = module.Rows("select rowid, Code from BibleTable order by rowid");
    ASSERT_EQ(rows.size(), TotalVerseCount);
    // Left without an order clause on purpose of the check below: the table's natural order must
    // already be the canon's.
    const QList<Row> texts = module.Rows("select Code, Text from BibleTable");
    const QList<Row> words = module.Rows("select Code, Words from SearchText order by Code");
    ASSERT_EQ(texts.size(), TotalVerseCount);
    ASSERT_EQ(words.size(), TotalVerseCount);
    for (qsizetype index = 0; index < TotalVerseCount; ++index) {
        const Reference reference = DecodeVerseCode(codes[index]);
        // Row ids start at 1 and the index at 0, so Malachi 4:6 at index 23144 has rowid 23145.
        ASSERT_EQ(rows[index].code.toLongLong(), index + 1);
        // Code is the second column of this statement, so it comes as text and is turned back into
        // a number.
        ASSERT_EQ(rows[index].text.toLongLong(), codes[index]) << "row " << index + 1;
        ASSERT_EQ(texts[index].code.toLongLong(), codes[index]) << "select * order";
        ASSERT_EQ(words[index].code.toLongLong(), codes[index]);
        const std::optional<QString> shown = RenderRtfFragment(texts[index].text);
        ASSERT_TRUE(shown.has_value()) << texts[index].text.toStdString();
        ASSERT_TRUE(shown->startsWith(ReferenceLabel(reference)));
        const QString& searchWords = words[index].text;
        // A space at both ends and single spaces between lets a search for a word with a space on
        // each side match whole words, the first and last included. The check for < keeps out
        // Strong's tags.
        ASSERT_TRUE(searchWords.startsWith(u' ') && searchWords.endsWith(u' '));
        ASSERT_FALSE(searchWords.contains(u"  "_s) || searchWords.contains(u'<'));
    }
}

TEST(RealKjv, HoldsTheWholeCanonInOrder)
{
    ExpectWholeCanon(ModuleFile(u"KJV"_s));
}

TEST(RealKjv, TellingVerses)
{
    const ModuleFile kjv(u"KJV"_s);
    const QString genesis = kjv.Text("select Code, Text from BibleTable where Code = 1001001");
    // Colour 1 is used for the label, and \cf2 switches to the colour of the verse text.
    EXPECT_TRUE(genesis.startsWith(uR"(\cf1 Gen 1:1\cf2 )"_s)) << genesis.toStdString();
    EXPECT_TRUE(genesis.contains(u"In the beginning"_s));
    EXPECT_TRUE(genesis.contains(uR"(beginning \cf3 <7225>\cf2 )"_s));
    EXPECT_EQ(kjv.Text("select Code, Words from SearchText where Code = 1001001"),
              u" in the beginning god created the heaven and the earth "_s);
    // diatheke -s attribute -k "Word//Lemma./H0430/" (and lucene lemma:H0430)
    // on the same SWORD module lists the same 2249 verses.
    EXPECT_EQ(kjv.Number("select count(*) from StrongsTag where Number = 430 and Code < 40000000"),
              2249);
    EXPECT_TRUE(kjv.Text("select Code, Words from SearchText where Code = 43003016")
                    .contains(u" for god so loved the world "_s));
    EXPECT_TRUE(kjv.Text("select Code, Text from BibleTable where Code = 40005003")
                    .contains(uR"(\cf6 Blessed)"_s));
    // The range takes in whatever verse numbers Psalm 119 (book 19) could have, so a surplus row
    // would raise the count above 176.
    EXPECT_EQ(kjv.Number("select count(*) from BibleTable where Code between 19119001 and 19119999"),
              176);
    // Added words are italic.
    EXPECT_TRUE(kjv.Text("select Code, Text from BibleTable where Code = 1001004")
                    .contains(uR"(\i it was\i0 )"_s));
}

// The reader's own RTF reader shows a chapter built of the stored verses with
// the colours and the italic the importer meant.
TEST(RealKjv, ChapterReadsBackThroughTheRtfReader)
{
    const Settings noFile({}); // the default style sheet
    const StyleSheet sheet = LoadStyleSheet(noFile);
    // The header leaves its RTF group open; the verses go inside it and the brace added after the
    // loop closes it.
    QString document = sheet.documentHeader;
    // Rows returns copies, so the list stays valid after the temporary ModuleFile has closed its
    // database.
    for (const Row& row : ModuleFile(u"KJV"_s).Rows(
             "select Code, Text from BibleTable where Code between 40005001 and 40005003"))
        document += row.text + uR"(\par )"_s;
    document += u'}';
    const RichDocument chapter = ReadRtf(document);
    const QString text = PlainText(chapter);
    EXPECT_TRUE(text.contains(u"Matt 5:3 Blessed <3107> are the poor <4434> in spirit"_s))
        << text.toStdString();
    // Each verse ends in \par and so makes a paragraph of its own. Index 2, used below, is
    // therefore Matthew 5:3, and this check must come before it.
    ASSERT_GE(chapter.paragraphs.size(), 3);
    // Gives the format of the first run that contains the part, so the part must not occur in an
    // earlier run of the verse.
    const auto formatOf = [&](const QString& part) -> CharacterFormat {
        for (const TextRun& run : chapter.paragraphs[2].runs) {
            if (run.text.contains(part))
                return run.format;
        }
        ADD_FAILURE() << "no run holds " << part.toStdString();
        return {};
    };
    EXPECT_EQ(formatOf(u"Matt 5:3"_s).colour, ParseRtfColour(sheet.verse));
    EXPECT_EQ(formatOf(u"Blessed"_s).colour, ColourValue(0x0000FF)); // \cf6, red
    EXPECT_EQ(formatOf(u"<3107>"_s).colour, ParseRtfColour(sheet.strong));
    EXPECT_TRUE(formatOf(u"are"_s).italic);
    // Shows that the italic ends after the added word and does not run on into the text.
    EXPECT_FALSE(formatOf(u"the poor"_s).italic);
}

TEST(RealWeb, HoldsTheWholeCanonInOrderWithoutTheDeuterocanon)
{
    ExpectWholeCanon(ModuleFile(u"WEB"_s));
}

// WEB's versification (NRSVA) puts the deuterocanon between Malachi and
// Matthew and numbers a few verses differently from the KJV.
TEST(RealWeb, VersesWhereTheVersificationsMeet)
{
    const ModuleFile web(u"WEB"_s);
    // Row 23145 is the last verse of Malachi and 23146 the first of Matthew. Any deuterocanonical
    // row left between them would push Matthew down.
    const QList<Row> seam = web.Rows(
        "select Code, Text from BibleTable where rowid in (23145, 23146) order by rowid");
    ASSERT_EQ(seam.size(), 2);
    EXPECT_EQ(seam[0].code.toLongLong(), 39004006);
    EXPECT_TRUE(seam[0].text.contains(u"hearts of the fathers"_s));
    EXPECT_EQ(seam[1].code.toLongLong(), 40001001);
    EXPECT_TRUE(seam[1].text.contains(u"genealogy"_s));

    struct Case {
        const char* sql;
        QString words;
    };
    // Each case looks for a phrase under the KJV's number for it: Malachi 4:1, Joel 2:28 and 3:1,
    // 3 John 14 and Revelation 13:1.
    const Case cases[] = {
        {"select Code, Words from SearchText where Code = 39004001", u" for behold the day comes"_s},
        {"select Code, Words from SearchText where Code = 29002028", u" pour out my spirit on all flesh "_s},
        {"select Code, Words from SearchText where Code = 29003001", u" in those days "_s},
        {"select Code, Words from SearchText where Code = 64001014", u" peace be to you "_s},
        {"select Code, Words from SearchText where Code = 66013001", u" stood on the sand of the sea "_s},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.sql);
        EXPECT_TRUE(web.Text(testCase.sql).contains(testCase.words))
            << web.Text(testCase.sql).toStdString();
    }
    // The KJV ends 3 John at verse 14. The closing greeting is looked for in that verse above, and
    // this count shows that there is no fifteenth row.
    EXPECT_EQ(web.Number("select count(*) from BibleTable where Code between 64001001 and 64001999"),
              14);
    // Plain-text cross references have become tags.
    EXPECT_TRUE(web.Text("select Code, Text from BibleTable where Code = 40005003")
                    .contains(uR"(\cf5 \{Isa-57-15\} \{Isa-66-2\})"_s));
}

// The further modules are made only when their SWORD modules are installed.
#define SKIP_UNLESS_IMPORTED(code)                                                           \
    if (!QFile::exists(ModuleFile::Path(code)))                                              \
    GTEST_SKIP() << "the SWORD module of " << (code).toStdString() << " is not installed"

TEST(RealSpaRV, HoldsTheWholeCanonInOrderWithItsAccents)
{
    // Must come before the module is opened, since opening a missing file would record a failure
    // where a skip is meant.
    SKIP_UNLESS_IMPORTED(u"SpaRV"_s);
    const ModuleFile spanish(u"SpaRV"_s);
    ExpectWholeCanon(spanish);
    // The first space after \cf2 only ends the control word; the second is the one shown before
    // the next word.
    EXPECT_TRUE(spanish.Text("select Code, Text from BibleTable where Code = 43003016")
                    .contains(u"amó \\cf3 <25>\\cf2  Dios"_s));
    EXPECT_EQ(spanish.Text("select Key, Value from ModuleInfo where Key = 'LongName'"),
              u"Reina Valera 1909"_s);
    EXPECT_EQ(spanish.Text("select Key, Value from ModuleInfo where Key = 'Kind'"), u"bible"_s);
}

TEST(RealNaves, TopicsWithTheirLongName)
{
    SKIP_UNLESS_IMPORTED(u"Naves"_s);
    const ModuleFile naves(u"Naves"_s);
    EXPECT_EQ(naves.Text("select Key, Value from ModuleInfo where Key = 'LongName'"),
              u"Nave's Topical Bible"_s);
    EXPECT_EQ(naves.Text("select Key, Value from ModuleInfo where Key = 'Kind'"), u"dictionary"_s);
    for (const Row& row : naves.Rows("select Code, Text from DictionaryTable"))
        ASSERT_TRUE(RenderRtfFragment(row.text).has_value()) << row.code.toString().toStdString();
}

// Every cross reference of a topic is in the form a double click follows,
// and names a verse the KJV has.
TEST(RealNaves, ATopicsCrossReferencesLeadToVerses)
{
    SKIP_UNLESS_IMPORTED(u"Naves"_s);
    const QString adam =
        ModuleFile(u"Naves"_s).Text("select Code, Text from DictionaryTable where Code = 'ADAM'");
    // Rendering turns the escaped braces into plain ones. Matched against the raw RTF, the pattern
    // would capture {Gen-1-26\} with the backslash in it.
    const std::optional<QString> shown = RenderRtfFragment(adam);
    ASSERT_TRUE(shown.has_value());
    static const QRegularExpression tag(u"\\{[^{}]*\\}"_s);
    QStringList references;
    for (const QRegularExpressionMatch& match : tag.globalMatch(*shown))
        references.append(match.captured());
    // Makes sure that first() has an element and that the loop below really tests something.
    ASSERT_GE(references.size(), 20) << shown->toStdString();
    EXPECT_EQ(references.first(), u"{Gen-1-26}"_s);
    EXPECT_TRUE(references.contains(u"{1Cor-15-45}"_s));
    const ModuleFile kjv(u"KJV"_s);
    for (const QString& reference : references) {
        const CrossReferenceTarget target = ParseCrossReference(reference);
        // Stops at a tag that is not a verse, before its reference is used to build the query.
        ASSERT_EQ(target.kind, CrossReferenceTarget::Kind::Verse) << reference.toStdString();
        const QByteArray sql = "select Code, Words from SearchText where Code = "
                               + QByteArray::number(EncodeVerseCode(target.reference));
        // A verse missing from the KJV gives a null string of size 0, so this also fails when
        // there is no such row.
        EXPECT_GT(kjv.Text(sql.constData()).trimmed().size(), 10) << reference.toStdString();
    }
}

void ExpectLexicon(const QString& code, qint64 lastNumber)
{
    const ModuleFile lexicon(code);
    // Compares the highest number, not the number of entries, so gaps in the numbering are
    // allowed.
    EXPECT_EQ(lexicon.Number("select max(Code) from DictionaryTable"), lastNumber);
    EXPECT_EQ(lexicon.Number("select count(*) from DictionaryTable where typeof(Code) <> 'integer'"),
              0);
    // Equal counts mean that no number occurs twice. A null Code would also show, because
    // count(distinct) leaves nulls out.
    EXPECT_EQ(lexicon.Number("select count(distinct Code) from DictionaryTable"),
              lexicon.Number("select count(*) from DictionaryTable"));
    for (const Row& row : lexicon.Rows("select Code, Text from DictionaryTable"))
        ASSERT_TRUE(RenderRtfFragment(row.text).has_value()) << row.code.toLongLong();
}

TEST(RealLexicons, HebrewEntries)
{
    ExpectLexicon(u"Hebrew"_s, 8674);
    const QString elohim =
        ModuleFile(u"Hebrew"_s).Text("select Code, Text from DictionaryTable where Code = 430");
    // The Hebrew headword read as UTF-8 once, not twice.
    EXPECT_TRUE(elohim.contains(u"\u05d0\u05dc\u05d4\u05d9\u05dd"_s)) << elohim.toStdString();
    EXPECT_TRUE(elohim.contains(u"el-o-heem'"_s));
    EXPECT_TRUE(elohim.contains(uR"(\cf3 <433>)"_s));
    // Braces that belong to the entry's own text are stored escaped, as bare ones would open and
    // close an RTF group.
    EXPECT_TRUE(elohim.contains(uR"(\{angels\})"_s));
}

TEST(RealLexicons, GreekEntries)
{
    ExpectLexicon(u"Greek"_s, 5624);
    const QString agape =
        ModuleFile(u"Greek"_s).Text("select Code, Text from DictionaryTable where Code = 26");
    // The headword is compared in precomposed letters: alpha with its breathing is the single
    // character U+1F00, and a decomposed spelling would not match.
    EXPECT_TRUE(agape.contains(u"\u1f00\u03b3\u03ac\u03c0\u03b7"_s)) << agape.toStdString();
    EXPECT_TRUE(agape.contains(u"love"_s));
    EXPECT_TRUE(agape.contains(uR"(\cf3 <25>)"_s));
}

// The module password is a setting; a module keeps a verifier, never the
// password itself.
TEST(RealModules, DoNotHoldThePassword)
{
    QFile settings(QStringLiteral(VERSORA_TEST_MODULE_DIR "-config/Versora/Versora.ini"));
    if (!settings.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the password comes from VERSORA_MODULE_PASSWORD";
    QByteArray password;
    for (const QByteArray& line : settings.readAll().split('\n')) {
        // The prefix is nine characters long, so mid(9) starts at the value, and trimming drops a
        // carriage return at the line's end.
        if (line.startsWith("Password="))
            password = line.mid(9).trimmed();
    }
    // An empty password would be found in any file, so the checks below would fail without meaning
    // anything.
    ASSERT_FALSE(password.isEmpty());
    // These are the modules that other tests open without a skip; the optional ones are left out.
    for (const QString& code : {u"KJV"_s, u"WEB"_s, u"Greek"_s, u"Hebrew"_s}) {
        QFile module(ModuleFile::Path(code));
        ASSERT_TRUE(module.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the file, not the result of a query, so the password would be
        // found in any table or page that held it as plain bytes.
        EXPECT_FALSE(module.readAll().contains(password)) << code.toStdString();
    }
}

} // namespace
