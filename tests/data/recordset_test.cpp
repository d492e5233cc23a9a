/*
 * Writes small or full module files with FixtureModules, opens them through Recordset and checks
 * where the cursor stands, what the fields hold and which errors come as ComError. The cursor
 * starts on row 0 and may go as far as end of file, one place behind the last row; a CCustomRs
 * bound to the recordset follows it. Expected codes come from the canon's verse list, whose index
 * equals the row's distance from the first row. Further tests cover bound parameters, refused
 * statements, gaps in the rowids and a module file that reading must not change.
 */
#include "data/recordset.h"

#include "data/modulecheck.h"
#include "scripture/canon.h"
#include "scripture/canonsequence.h"
#include "support/fixturemodules.h"
#include "tools/import/versewords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString WholeBible = QStringLiteral("select * from BibleTable");

// Recordsets over fixture modules, opened as the Bible page opens its own.
class RecordsetTest : public ::testing::Test {
protected:
    // The recordset belongs to the caller, who can bind a row buffer after opening and before
    // moving. A failed open comes out as ComError.
    void OpenBible(Recordset& recordset, const QString& code, const QString& source = WholeBible,
                   const QVariantList& parameters = {})
    {
        recordset.Open(source, m_modules.ConnectionString(code), adOpenForwardOnly,
                       adLockOptimistic, adCmdTableDirect, parameters);
    }

    // GoogleTest builds a new fixture for each test, so a test has to write its module before it
    // opens it.
    FixtureModules m_modules;
};

// Field 0 arrives as a 64-bit integer. A code is book * 1000000 + chapter * 1000 + verse, so
// 66022021 is book 66, chapter 22, verse 21.
quint32 CurrentCode(const Recordset& recordset)
{
    return recordset.Field(0).toUInt();
}

TEST_F(RecordsetTest, AWholeBibleStandsOnGenesisOneOneAfterOpen)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    Recordset recordset;
    EXPECT_EQ(recordset.State(), adStateClosed);
    OpenBible(recordset, QStringLiteral("KJV"));
    EXPECT_EQ(recordset.State(), adStateOpen);
    EXPECT_FALSE(recordset.IsBOF());
    EXPECT_FALSE(recordset.IsEOF());
    EXPECT_EQ(CurrentCode(recordset), 1001001u);
    // The fixture derives a verse's text from its code, so the expected text can be built again
    // here instead of being stored.
    EXPECT_EQ(recordset.Field(1).toString(),
              FixtureModules::VerseText(1001001, FixtureModules::GeneratedWords(1001001)));
}

// Move(n) from the first row must land where n MoveNext calls land, whether
// it seeks (whole table) or steps (any other statement).
struct MoveCase {
    const char* name;
    qint64 rows;
};

class MoveAgreesWithSteps : public RecordsetTest, public ::testing::WithParamInterface<MoveCase> {
};

TEST_P(MoveAgreesWithSteps, OnTheWholeTableAndOnAFilteredStatement)
{
    const QString code = QStringLiteral("KJV");
    m_modules.WriteBible(code);
    const qint64 rows = GetParam().rows;
    // Both statements return the same rows in the same order, since no code is below 1001001. One
    // table of expected codes therefore serves for both.
    for (const QString& source :
         {WholeBible, QStringLiteral("select * from BibleTable where Code >= ?1")}) {
        SCOPED_TRACE(source.toStdString());
        // The number of values must match the statement's placeholders exactly, or Open refuses
        // it; the whole-table statement has none.
        const QVariantList parameters =
            source == WholeBible ? QVariantList{} : QVariantList{1001001};
        Recordset stepped;
        OpenBible(stepped, code, source, parameters);
        for (qint64 i = 0; i < rows; ++i)
            stepped.MoveNext();
        Recordset sought;
        CCustomRs row;
        OpenBible(sought, code, source, parameters);
        // Binding comes before Move so that the move has a buffer to fill. With 0 rows the buffer
        // must still hold the first row.
        sought.BindToRecordset(&row);
        sought.Move(rows);
        ASSERT_EQ(sought.IsEOF(), stepped.IsEOF());
        // At end of file there is no current row to read, and index 31102 would lie outside the
        // verse list.
        if (stepped.IsEOF())
            continue;
        const quint32 expected = CanonVerseCodes()[size_t(rows)];
        EXPECT_EQ(CurrentCode(stepped), expected);
        EXPECT_EQ(CurrentCode(sought), expected);
        EXPECT_EQ(sought.Field(1), stepped.Field(1));
        EXPECT_EQ(quint32(row.m_nCode), expected);
        EXPECT_EQ(row.m_szText, stepped.Field(1).toString());
        // Moving on from a sought row continues in order.
        if (rows + 1 < TotalVerseCount) {
            // From the last row, 31101, the next step reaches end of file, where there is no code
            // to compare.
            sought.MoveNext();
            EXPECT_EQ(CurrentCode(sought), CanonVerseCodes()[size_t(rows + 1)]);
        }
    }
}

// Counts are distances from row 0. Genesis has 1533 verses, so 1533 lands on the first of Exodus;
// 31102 - 21 = 31081 is the first verse of Revelation 22; 31101 is the last row and 31102 end of
// file.
INSTANTIATE_TEST_SUITE_P(
    Rows, MoveAgreesWithSteps,
    ::testing::Values(MoveCase{"none", 0}, MoveCase{"one", 1}, MoveCase{"toExodus", 1533},
                      MoveCase{"toRevelation22", 31081}, MoveCase{"toLastRow", 31101},
                      MoveCase{"toEndOfFile", 31102}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(RecordsetTest, RevelationTwentyTwoEndsExactlyAtTheLastRow)
{
    const QString path = m_modules.WriteBible(QStringLiteral("KJV"));
    Recordset recordset;
    CCustomRs row;
    OpenBible(recordset, QStringLiteral("KJV"));
    recordset.BindToRecordset(&row);
    // AbsoluteVerseIndex counts from 1 and Move from the first row, hence the - 1: verse 31082 is
    // 31081 rows away.
    recordset.Move(AbsoluteVerseIndex({66, 22, 1}) - 1);
    // The loop moves on after each of the 21 verses, so its last MoveNext steps from the last row
    // to end of file without an error.
    for (int verse = 1; verse <= 21; ++verse) {
        EXPECT_EQ(row.m_nCode, 66022000 + verse);
        recordset.MoveNext();
    }
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_FALSE(recordset.IsBOF());
    // The row buffer keeps the last row, as a bound buffer does.
    EXPECT_EQ(row.m_nCode, 66022021);
    try {
        // Reaching end of file is allowed, but stepping on from it is an error that names the
        // module's path.
        recordset.MoveNext();
        FAIL() << "MoveNext at end of file did not throw";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Description(), QStringLiteral("The module '%1' has too few rows.").arg(path));
    }
    // The failed step leaves the recordset usable: MoveFirst goes back to row 0 and refills the
    // bound buffer.
    recordset.MoveFirst();
    EXPECT_EQ(row.m_nCode, 1001001);
    EXPECT_FALSE(recordset.IsEOF());
}

TEST_F(RecordsetTest, MovingBeyondEndOfFileThrowsAndLeavesTheRowWhereItWas)
{
    m_modules.WriteShortBible(QStringLiteral("Short"), 100);
    Recordset recordset;
    OpenBible(recordset, QStringLiteral("Short"));
    // With 100 rows, end of file is position 100. From 10, a move of 91 would give 101 and throws,
    // while 90 gives exactly 100 and is allowed.
    recordset.Move(10);
    EXPECT_THROW(recordset.Move(91), ComError);
    EXPECT_EQ(CurrentCode(recordset), CanonVerseCodes()[10]);
    // Moving backwards is refused even where earlier rows exist.
    EXPECT_THROW(recordset.Move(-1), ComError);
    recordset.Move(90);
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_THROW(recordset.Move(1), ComError);
    // A move of 0 asks for no further row, so it succeeds even at end of file.
    EXPECT_NO_THROW(recordset.Move(0));
}

TEST_F(RecordsetTest, AnEmptySetIsAtBothEnds)
{
    m_modules.WriteShortBible(QStringLiteral("KJV"), 10);
    Recordset recordset;
    // No verse has the code 42, so the statement runs but returns no rows.
    OpenBible(recordset, QStringLiteral("KJV"),
              QStringLiteral("select * from BibleTable where Code = ?1"), {42});
    EXPECT_TRUE(recordset.IsBOF());
    EXPECT_TRUE(recordset.IsEOF());
    // MoveFirst needs no row and succeeds on an empty set, whereas reading a field or stepping on
    // needs one and throws.
    EXPECT_NO_THROW(recordset.MoveFirst());
    EXPECT_THROW((void)recordset.Field(0), ComError);
    EXPECT_THROW(recordset.MoveNext(), ComError);
}

TEST_F(RecordsetTest, AClosedRecordsetRefusesEverythingButStateAndClose)
{
    m_modules.WriteShortBible(QStringLiteral("KJV"), 10);
    Recordset recordset;
    OpenBible(recordset, QStringLiteral("KJV"));
    recordset.Close();
    EXPECT_EQ(recordset.State(), adStateClosed);
    // Closing twice is harmless, so a caller need not check the state first.
    EXPECT_NO_THROW(recordset.Close());
    const std::function<void()> operations[] = {
        [&] { (void)recordset.IsBOF(); }, [&] { (void)recordset.IsEOF(); },
        [&] { recordset.MoveFirst(); },   [&] { recordset.MoveNext(); },
        [&] { recordset.Move(1); },       [&] { (void)recordset.Field(0); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            // ADD_FAILURE lets the loop go on to the remaining operations; FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "no error";
        } catch (const ComError& error) {
            EXPECT_EQ(error.Result(), HResult(0x800A0E78u));
            EXPECT_EQ(error.Description(),
                      QStringLiteral("Operation is not allowed when the object is closed."));
        }
    }
}

TEST_F(RecordsetTest, FieldsAreCodeThenTextAndNothingElse)
{
    m_modules.WriteShortBible(QStringLiteral("KJV"), 2);
    Recordset recordset;
    OpenBible(recordset, QStringLiteral("KJV"));
    EXPECT_EQ(recordset.Field(0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(recordset.Field(1).typeId(), QMetaType::QString);
    EXPECT_THROW((void)recordset.Field(2), ComError);
    EXPECT_THROW((void)recordset.Field(-1), ComError);
}

TEST_F(RecordsetTest, TheRowBufferCutsLongTextWithoutSplittingACharacter)
{
    // The fixture puts this prefix before the words it is given, so the lengths below have to
    // count it.
    const QString prefix = FixtureModules::VerseText(1001002, {});
    const QString plain(70000, u'a');
    // A character outside the BMP whose two halves straddle the cut.
    const QString straddling =
        QString(CCustomRs::TextCapacity - 2 - prefix.size(), u'b') + QStringLiteral("\U0001D11E") + u'c';
    // The prefix and the b's fill TextCapacity - 2 units, so the two halves of the character take
    // the next two places. The buffer holds at most TextCapacity - 1 units, and a cut there would
    // keep the first half alone.
    m_modules.WriteShortBible(QStringLiteral("KJV"), 3, {{1001002, plain}, {1001003, straddling}});
    Recordset recordset;
    CCustomRs row;
    OpenBible(recordset, QStringLiteral("KJV"));
    recordset.BindToRecordset(&row);
    recordset.MoveNext();
    EXPECT_EQ(row.m_szText.size(), CCustomRs::TextCapacity - 1);
    // Only the row buffer is cut; Field still returns the whole text.
    EXPECT_EQ(recordset.Field(1).toString().size(), prefix.size() + plain.size());
    recordset.MoveNext();
    // One unit shorter than the plain text above, because the whole character is dropped rather
    // than halved.
    EXPECT_EQ(row.m_szText.size(), CCustomRs::TextCapacity - 2);
    EXPECT_FALSE(row.m_szText.back().isSurrogate());
}

// Outside text goes in as a bound value and cannot change the statement.
struct ParameterCase {
    const char* name;
    const char* statement;
    QVariant value;
    QVariant firstCode; // null when nothing matches
};

TEST_F(RecordsetTest, ParametersAreValuesNeverSql)
{
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Lord's Supper", "a"},
                                                         {"Lord", "b"},
                                                         {"100%", "c"},
                                                         {"grace", "d"}});
    m_modules.WriteLexicon(QStringLiteral("Greek"), {{26, "agape"}, {430, "elohim"}});
    // SQL joins the "%" to the bound value at run time, so the value needs no quoting. A "%"
    // inside the value would still act as a wildcard here, unlike in the equality below.
    const char* const prefix = "select * from DictionaryTable where Code like ?1 || '%'";
    const char* const equal = "select * from DictionaryTable where Code = ?1";
    // The two injection texts are just strings that no entry starts with or equals, so they find
    // nothing. The "100%" case runs after the DROP TABLE text and still finds its row. "1%" would
    // match "100%" under LIKE but equals no entry.
    const ParameterCase cases[] = {
        {"apostrophe", prefix, QStringLiteral("Lord's"), QStringLiteral("Lord's Supper")},
        {"caseIgnored", prefix, QStringLiteral("GRACE"), QStringLiteral("grace")},
        {"quoteInjection", prefix, QStringLiteral("x' OR '1'='1"), {}},
        {"statementInjection", equal, QStringLiteral("'; DROP TABLE DictionaryTable; --"), {}},
        {"percentIsLiteralInEquality", equal, QStringLiteral("100%"), QStringLiteral("100%")},
        {"percentMatchesNothingElse", equal, QStringLiteral("1%"), {}},
    };
    for (const ParameterCase& test : cases) {
        SCOPED_TRACE(test.name);
        Recordset recordset;
        recordset.Open(QString::fromUtf8(test.statement), m_modules.ConnectionString("Easton"),
                       adOpenForwardOnly, adLockReadOnly, adCmdTableDirect, {test.value});
        if (test.firstCode.isNull()) {
            EXPECT_TRUE(recordset.IsEOF());
        } else {
            ASSERT_FALSE(recordset.IsEOF());
            EXPECT_EQ(recordset.Field(0), test.firstCode);
        }
    }
    // The lexicon is read through the same DictionaryTable statement, and its code must be found
    // whether it comes as a number or as a string of digits.
    for (const QVariant& number : {QVariant(430), QVariant(QStringLiteral("430"))}) {
        Recordset recordset;
        recordset.Open(QString::fromUtf8(equal), m_modules.ConnectionString("Greek"),
                       adOpenForwardOnly, adLockReadOnly, adCmdTableDirect, {number});
        ASSERT_FALSE(recordset.IsEOF());
        EXPECT_EQ(recordset.Field(1).toString(), QStringLiteral("elohim"));
    }
}

TEST_F(RecordsetTest, StatementsThatCannotRunAreRefusedWithTheReason)
{
    m_modules.WriteShortBible(QStringLiteral("KJV"), 3);
    // Anything but blanks or comments behind the first statement counts as a second one, even text
    // that is not SQL. The delete fails because the module is opened for reading only.
    const struct {
        const char* statement;
        QVariantList parameters;
        const char* description;
    } cases[] = {
        {"select * from BibleTable where Code = ?1", {}, "The statement takes 1 parameters, but 0 were given."},
        {"select * from BibleTable", {1, 2}, "The statement takes 0 parameters, but 2 were given."},
        {"select 1; delete from BibleTable", {}, "Only one statement can be run at a time."},
        {"select 1; garbage", {}, "Only one statement can be run at a time."},
        {"delete from BibleTable", {}, "attempt to write a readonly database"},
        {"select Verse from BibleTable", {}, "no such column: Verse"},
        {"   ", {}, "The statement is empty."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.statement);
        Recordset recordset;
        try {
            OpenBible(recordset, QStringLiteral("KJV"), QString::fromUtf8(test.statement),
                      test.parameters);
            ADD_FAILURE() << "no error";
        } catch (const ComError& error) {
            EXPECT_EQ(error.Description(), QString::fromUtf8(test.description));
            // A refused statement must not leave the recordset half open.
            EXPECT_EQ(recordset.State(), adStateClosed);
        }
    }
    Recordset check;
    // A closing semicolon, a comment and a line break do not make a second statement.
    OpenBible(check, QStringLiteral("KJV"), QStringLiteral("select * from BibleTable; -- all\n"));
    // Reaching the third of three rows also shows that the deletes refused above removed nothing.
    check.Move(2);
    EXPECT_EQ(CurrentCode(check), 1001003u);
}

TEST_F(RecordsetTest, AWholeTableWithGapsInItsRowidsIsCountedRowByRow)
{
    m_modules.WriteShortBible(QStringLiteral("KJV"), 50);
    ASSERT_EQ(m_modules.Execute(QStringLiteral("KJV"),
                                QStringLiteral("DELETE FROM BibleTable WHERE rowid = 5")),
              QString());
    Recordset recordset;
    OpenBible(recordset, QStringLiteral("KJV"));
    // Taking the rowid for the position would land one verse too early, on index 10, because the
    // row with rowid 5 is gone.
    recordset.Move(10); // the eleventh row left is the twelfth written
    EXPECT_EQ(CurrentCode(recordset), CanonVerseCodes()[11]);
    // 49 rows are left, at positions 0 to 48. 10 + 38 = 48 is the last of them, so one more step
    // reaches end of file.
    recordset.Move(38);
    EXPECT_EQ(CurrentCode(recordset), CanonVerseCodes()[49]);
    recordset.Move(1);
    EXPECT_TRUE(recordset.IsEOF());
}

TEST_F(RecordsetTest, TheConnectionStringMustNameAModule)
{
    Recordset recordset;
    try {
        recordset.Open(WholeBible, QStringLiteral("Data source = nowhere"), adOpenForwardOnly,
                       adLockReadOnly, adCmdTableDirect);
        FAIL() << "no error";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Description(), QStringLiteral("The connection string names no module file."));
    }
}

TEST_F(RecordsetTest, ReadingLeavesTheModuleFileUntouched)
{
    const QString path = m_modules.WriteBible(QStringLiteral("KJV"));
    // A time far in the past makes a later write show in the modification time, however coarsely
    // the file system keeps it.
    const QDateTime past = QDateTime(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    {
        // The inner block closes the file before the first snapshot is taken.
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
    // If the file system had not kept the time that was set, comparing times at the end would
    // prove little.
    ASSERT_EQ(before.second, past);
    {
        // The recordsets live in a block of their own, so they are gone before the last snapshot
        // and the folder listing.
        Recordset page;
        CCustomRs row;
        OpenBible(page, QStringLiteral("KJV"));
        page.BindToRecordset(&row);
        while (!page.IsEOF())
            page.MoveNext();
        page.MoveFirst();
        page.Move(31081);
        Recordset search;
        OpenBible(search, QStringLiteral("KJV"),
                  QStringLiteral("select * from BibleTable where Code in "
                                 "(select Code from SearchText where Words like ?1)"),
                  {QStringLiteral("% words of 1001%")});
        EXPECT_FALSE(search.IsEOF());
        EXPECT_TRUE(CheckModuleFile(path, FixtureModules::Password(), SearchWordsOfVerse).Sound());
        EXPECT_THROW(OpenBible(search, QStringLiteral("KJV"),
                               QStringLiteral("update BibleTable set Text = ''")),
                     ComError);
    }
    // A plain comparison keeps a failure from printing the bytes of the whole module, as EXPECT_EQ
    // would.
    EXPECT_TRUE(snapshot() == before);
    // Hidden files are listed too, so a journal or lock file left beside the module would be
    // noticed.
    EXPECT_EQ(QDir(m_modules.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"KJV.vrd"});
}

} // namespace
