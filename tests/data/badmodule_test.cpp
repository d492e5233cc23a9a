/*
 * Spoils a module file in one way for each table entry and checks how the fault is told. An
 * entry's make writes into the test's own module folder and returns a connection string. One test
 * opens that through a Recordset and compares the ComError, the other hands the same file to
 * CheckModuleFile. The path is parsed back from the string, since the expected text often quotes
 * it. The last test uses no table: it looks at the state of a Recordset after a failed Open.
 */
#include "data/modulecheck.h"
#include "data/recordset.h"

#include "scripture/canon.h"
#include "support/fixturemodules.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each bad module, how it is made, and what the user is told. The module is
// opened as a Bible page opens its own and then positioned at Revelation 22,
// so that a fault found only while reading rows shows too.
struct BadModule {
    // Becomes part of the test's name, so it may hold only letters and digits, no blanks.
    const char* name;
    std::function<QString(FixtureModules&)> make; // gives the connection string
    HResult result;
    // A function rather than a text, because the path is known only after make has run.
    std::function<QString(const QString& path)> description;
    // Changes only what is expected of the checker: opening the module as a Bible must fail all
    // the same.
    bool soundOfItsKind = false; // a good module, only not a Bible
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadModule. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const BadModule& module, std::ostream* stream)
{
    *stream << module.name;
}

QString Described(const char* text, const QString& path)
{
    return QString::fromUtf8(text).arg(path);
}

// Writes no file: MissingFile uses it alone and expects that nothing is found at the path.
QString ConnectionTo(FixtureModules& modules, const QString& code)
{
    return modules.ConnectionString(code);
}

// Each entry puts its fault under the code KJV. Where three rows are written, the module is also
// too short to reach Revelation 22, so the expected texts show as well that the entry's own fault
// is told before the lack of rows.
const BadModule BadModules[] = {
    {"WrongPassword",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         // The right password with one letter more, so nothing but the password is at fault.
         return ModuleConnectionString(modules.Path(QStringLiteral("KJV")),
                                       FixtureModules::Password() + u'x');
     },
     E_INVALID_PASSWORD_RESULT, [](const QString&) { return QStringLiteral("Not a valid password."); }},
    {"EmptyPassword",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         return ModuleConnectionString(modules.Path(QStringLiteral("KJV")), {});
     },
     E_INVALID_PASSWORD_RESULT, [](const QString&) { return QStringLiteral("Not a valid password."); }},
    {"MissingFile", [](FixtureModules& modules) { return ConnectionTo(modules, "KJV"); },
     E_FAIL_RESULT, [](const QString& path) { return Described("Could not find file '%1'.", path); }},
    {"Folder",
     [](FixtureModules& modules) {
         // A folder stands where the module's file should be, so the path exists but cannot be
         // read as a file.
         QDir().mkpath(modules.Path(QStringLiteral("KJV")));
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) { return Described("'%1' is not a Versora module: it is a folder.", path); }},
    {"RandomBytes",
     [](FixtureModules& modules) {
         QByteArray bytes(8192, '\0');
         // The fixed seed gives the same bytes in every run, so a failure can be repeated.
         QRandomGenerator generator(20240601);
         for (char& byte : bytes)
             byte = char(generator.bounded(256));
         modules.WriteBytes(QStringLiteral("KJV"), bytes);
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: it is not an SQLite database.", path);
     }},
    {"EmptyFile",
     [](FixtureModules& modules) {
         // SQLite takes a file of no bytes for an empty database, so the fault told is the missing
         // table and not a wrong kind of file.
         modules.WriteBytes(QStringLiteral("KJV"), {});
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: it has no ModuleInfo table.", path);
     }},
    {"TruncatedInHalf",
     [](FixtureModules& modules) {
         QFile full(modules.WriteBible(QStringLiteral("Full")));
         // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
         // returns a QString cannot do.
         EXPECT_TRUE(full.open(QIODevice::ReadOnly));
         const QByteArray bytes = full.readAll();
         // The first half keeps SQLite's file header, so the file is still known as a database and
         // the fault shows as missing pages. The words in brackets are SQLite's own.
         modules.WriteBytes(QStringLiteral("KJV"), bytes.left(bytes.size() / 2));
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: the file is damaged (database disk image "
                          "is malformed).",
                          path);
     }},
    {"SqliteWithoutModuleInfo",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         EXPECT_EQ(modules.Execute(QStringLiteral("KJV"), QStringLiteral("DROP TABLE ModuleInfo")),
                   QString());
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: it has no ModuleInfo table.", path);
     }},
    {"WithoutBibleTable",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         // ModuleInfo stays, so the fault told is the next one, the missing table of verses.
         EXPECT_EQ(modules.Execute(QStringLiteral("KJV"), QStringLiteral("DROP TABLE BibleTable")),
                   QString());
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: it has no table BibleTable.", path);
     }},
    {"ADictionaryOpenedAsABible",
     [](FixtureModules& modules) {
         modules.WriteDictionary(QStringLiteral("KJV"), {{QStringLiteral("grace"), QStringLiteral("favour")}});
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: it has no table BibleTable.", path);
     },
     true},
    {"RenamedColumn",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         // Number and order of the columns stay the same; the name alone must be enough to reject
         // the table.
         EXPECT_EQ(modules.Execute(QStringLiteral("KJV"),
                                   QStringLiteral("ALTER TABLE BibleTable RENAME COLUMN Text TO Verse")),
                   QString());
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: table BibleTable has the columns (Code, "
                          "Verse), not (Code, Text).",
                          path);
     }},
    {"LaterFormat",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         EXPECT_EQ(modules.Execute(QStringLiteral("KJV"),
                                   QStringLiteral("UPDATE ModuleInfo SET Value = '2' "
                                                  "WHERE Key = 'FormatVersion'")),
                   QString());
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: its format version is '2', this program "
                          "reads version 1.",
                          path);
     }},
    {"DamagedVerifier",
     [](FixtureModules& modules) {
         modules.WriteShortBible(QStringLiteral("KJV"), 3);
         // The connection string still has the right password, yet the answer must be the damaged
         // verifier and not E_INVALID_PASSWORD_RESULT.
         EXPECT_EQ(modules.Execute(QStringLiteral("KJV"),
                                   QStringLiteral("UPDATE ModuleInfo SET Value = '999999999' "
                                                  "WHERE Key = 'PasswordIterations'")),
                   QString());
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) {
         return Described("'%1' is not a Versora module: its password verifier is missing or "
                          "damaged.",
                          path);
     }},
    {"HundredRows",
     [](FixtureModules& modules) {
         // Nothing is wrong but the length: a hundred rows end long before Revelation 22:1, the
         // row the test moves to.
         modules.WriteShortBible(QStringLiteral("KJV"), 100);
         return ConnectionTo(modules, "KJV");
     },
     E_FAIL_RESULT,
     [](const QString& path) { return Described("The module '%1' has too few rows.", path); }},
};

class OpeningABadModule : public ::testing::TestWithParam<BadModule> {
protected:
    // GoogleTest makes a new fixture for each test, so the modules of one case are not shared with
    // another.
    FixtureModules m_modules;
};

TEST_P(OpeningABadModule, ThrowsComErrorWithADescriptionOfTheFault)
{
    const BadModule& bad = GetParam();
    const QString connection = bad.make(m_modules);
    const QString path = ParseModuleConnectionString(connection)->path;
    Recordset recordset;
    // Caught by hand, since EXPECT_THROW would check the type alone and not the result and
    // description.
    try {
        recordset.Open(QStringLiteral("select * from BibleTable"), connection, adOpenForwardOnly,
                       adLockOptimistic, adCmdTableDirect);
        // The move is counted from the first row, where Open leaves the recordset, hence one less
        // than the verse's index.
        recordset.Move(AbsoluteVerseIndex({66, 22, 1}) - 1);
        // Revelation 22 has 21 verses, so in a whole Bible the last step goes beyond the final
        // row.
        for (int verse = 1; verse <= 21; ++verse)
            recordset.MoveNext();
        FAIL() << "no error";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Result(), bad.result);
        EXPECT_EQ(error.Description(), bad.description(path));
    }
}

TEST_P(OpeningABadModule, IsRejectedByTheCheckerUnlessSoundOfItsKind)
{
    const BadModule& bad = GetParam();
    const QString connection = bad.make(m_modules);
    const std::optional<ModuleConnection> parsed = ParseModuleConnectionString(connection);
    ASSERT_TRUE(parsed);
    // The checker gets the path and password that Recordset would use, but gives its findings as a
    // report instead of throwing.
    const ModuleCheckReport report = CheckModuleFile(parsed->path, parsed->password);
    EXPECT_EQ(report.Sound(), bad.soundOfItsKind) << report.problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, OpeningABadModule, ::testing::ValuesIn(BadModules),
                         [](const ::testing::TestParamInfo<BadModule>& info) {
                             // Gives names such as
                             // Modules/OpeningABadModule.IsRejectedByTheCheckerUnlessSoundOfItsKind/EmptyFile
                             // in place of a running number.
                             return std::string(info.param.name);
                         });

TEST(OpeningABadModule, AFailedOpenLeavesTheRecordsetClosed)
{
    FixtureModules modules;
    modules.WriteShortBible(QStringLiteral("KJV"), 3);
    Recordset recordset;
    recordset.Open(QStringLiteral("select * from BibleTable"), modules.ConnectionString("KJV"),
                   adOpenForwardOnly, adLockReadOnly, adCmdTableDirect);
    ASSERT_EQ(recordset.State(), adStateOpen);
    // The recordset is still open on KJV here. The failed second Open must not leave it on the old
    // module, so it ends closed, and asking for its position throws.
    EXPECT_THROW(recordset.Open(QStringLiteral("select * from BibleTable"),
                                modules.ConnectionString("Missing"), adOpenForwardOnly,
                                adLockReadOnly, adCmdTableDirect),
                 ComError);
    EXPECT_EQ(recordset.State(), adStateClosed);
    EXPECT_THROW((void)recordset.IsBOF(), ComError);
}

} // namespace
