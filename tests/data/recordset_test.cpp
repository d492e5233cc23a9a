#include "data/recordset.h"

#include "scripture/canon.h"
#include "scripture/canonsequence.h"
#include "support/fixturemodules.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

const QString WholeBible = QStringLiteral("select * from BibleTable");

// Recordsets over fixture modules, opened as the Bible page opens its own.
class RecordsetTest : public ::testing::Test {
protected:
    void OpenBible(Recordset& recordset, const QString& code, const QString& source = WholeBible,
                   const QVariantList& parameters = {})
    {
        recordset.Open(source, m_modules.ConnectionString(code), adOpenForwardOnly,
                       adLockOptimistic, adCmdTableDirect, parameters);
    }

    FixtureModules m_modules;
};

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
    for (const QString& source :
         {WholeBible, QStringLiteral("select * from BibleTable where Code >= ?1")}) {
        SCOPED_TRACE(source.toStdString());
        const QVariantList parameters =
            source == WholeBible ? QVariantList{} : QVariantList{1001001};
        Recordset stepped;
        OpenBible(stepped, code, source, parameters);
        for (qint64 i = 0; i < rows; ++i)
            stepped.MoveNext();
        Recordset sought;
        CCustomRs row;
        OpenBible(sought, code, source, parameters);
        sought.BindToRecordset(&row);
        sought.Move(rows);
        ASSERT_EQ(sought.IsEOF(), stepped.IsEOF());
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
            sought.MoveNext();
            EXPECT_EQ(CurrentCode(sought), CanonVerseCodes()[size_t(rows + 1)]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MoveAgreesWithSteps,
    ::testing::Values(MoveCase{"none", 0}, MoveCase{"one", 1}, MoveCase{"toExodus", 1533},
                      MoveCase{"toRevelation22", 31081}, MoveCase{"toLastRow", 31101},
                      MoveCase{"toEndOfFile", 31102}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
