/*
 * Builds a table of module files that must not open as a Bible and runs two tests over it. A row's
 * `make` writes its file through the FixtureModules of the running test and returns the path and
 * password to open it with. One test opens that file, reads Revelation 22 and compares the kind
 * and full text of the ModuleError; the other hands the same file to CheckModuleFile and compares
 * its verdict with the row's `soundOfItsKind`. The `make` step has to come first in both, since
 * the expected text contains the path it returns.
 */
#include "core/modules/biblemodule.h"
#include "core/modules/modulecheck.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"
#include "tools/import/versewords.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a module is opened with.
struct ModuleAccess {
    QString path;
    QString password;
};

// Each bad module, how it is made, and what the user is told. The module is
// opened as a Bible page opens its own and then read at Revelation 22, so
// that a fault found only while reading rows shows too.
struct BadModule {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores, or GoogleTest rejects the suite.
    const char* name;
    // Called inside the test body. Building the table at program start therefore writes no files;
    // it only stores these closures.
    std::function<ModuleAccess(FixtureModules&)> make;
    ErrorKind kind;
    const char* description;     // %1 stands for the module's path
    bool soundOfItsKind = false; // a good module, only not a Bible
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadModule. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadModule& module, std::ostream* stream)
{
    *stream << module.name;
}

// Only names the path and writes nothing, which is why the MissingFile row can use it as it is.
// Other rows put something at that path first and then return this.
ModuleAccess Kjv(FixtureModules& modules)
{
    return {modules.Path(QStringLiteral("KJV")), FixtureModules::Password()};
}

// A small sound Bible, then `sql` run on it.
std::function<ModuleAccess(FixtureModules&)> Tampered(const char* sql)
{
    // The closure keeps the bare pointer `sql` until the test runs, so callers must pass a string
    // that lives that long, as the literals in the table do.
    return [sql](FixtureModules& modules) {
        modules.WriteShortBible(QStringLiteral("KJV"), 3);
        // Execute gives back an empty string on success. EXPECT is used because the ASSERT macros
        // return without a value and cannot stand in a function that returns one.
        EXPECT_EQ(modules.Execute(QStringLiteral("KJV"), QString::fromUtf8(sql)), QString());
        return Kjv(modules);
    };
}

// A small sound Bible opened with another password.
std::function<ModuleAccess(FixtureModules&)> WithPassword(const QString& password)
{
    // The password is captured by value because the argument is gone by the time the closure runs.
    return [password](FixtureModules& modules) {
        modules.WriteShortBible(QStringLiteral("KJV"), 3);
        return ModuleAccess{modules.Path(QStringLiteral("KJV")), password};
    };
}

// The short Bibles made here lack Revelation 22, so a password wrongly accepted would still fail
// the test, with the text about too few rows in place of the password text. FormatNotANumber uses
// '2b' because a parser that stopped at the first letter would read it as 2, a version the program
// supports.
const BadModule BadModules[] = {
    {"WrongPassword", WithPassword(FixtureModules::Password() + u'x'), ErrorKind::InvalidPassword,
     "Not a valid password."},
    {"EmptyPassword", WithPassword({}), ErrorKind::InvalidPassword,
     "Not a valid password. No module password is set: give it as Password in section "
     "[Modules] of the settings file, or in the environment variable "
     "VERSORA_MODULE_PASSWORD."},
    {"MissingFile", Kjv, ErrorKind::Failure, "Could not find file '%1'."},
    {"Folder",
     [](FixtureModules& modules) {
         QDir().mkpath(modules.Path(QStringLiteral("KJV")));
         return Kjv(modules);
     },
     ErrorKind::Failure, "'%1' is not a Versora module: it is a folder."},
    // Opened as a file, it would wait for a writer for ever.
    {"NamedPipe",
     [](FixtureModules& modules) {
         modules.MakePipe(QStringLiteral("KJV"));
         return Kjv(modules);
     },
     ErrorKind::Failure, "'%1' is not a Versora module: it is not a regular file."},
    {"RandomBytes",
     [](FixtureModules& modules) {
         QByteArray bytes(8192, '\0');
         // The fixed seed gives the same 8192 bytes on each run, so a failure can be repeated.
         QRandomGenerator generator(20240601);
         for (char& byte : bytes)
             byte = char(generator.bounded(256));
         modules.WriteBytes(QStringLiteral("KJV"), bytes);
         return Kjv(modules);
     },
     ErrorKind::Failure, "'%1' is not a Versora module: it is not an SQLite database."},
    {"EmptyFile",
     [](FixtureModules& modules) {
         // SQLite takes a file of zero length for an empty database, so the fault reported is the
         // lacking ModuleInfo table and not a foreign file format.
         modules.WriteBytes(QStringLiteral("KJV"), {});
         return Kjv(modules);
     },
     ErrorKind::Failure, "'%1' is not a Versora module: it has no ModuleInfo table."},
    {"TruncatedInHalf",
     [](FixtureModules& modules) {
         // The whole Bible goes to a second module, Full, so that the path under test receives
         // nothing but the cut copy.
         QFile full(modules.WriteBible(QStringLiteral("Full")));
         EXPECT_TRUE(full.open(QIODevice::ReadOnly));
         const QByteArray bytes = full.readAll();
         // The first half keeps the SQLite header, so the file still passes for a database and the
         // loss shows as a damaged one.
         modules.WriteBytes(QStringLiteral("KJV"), bytes.left(bytes.size() / 2));
         return Kjv(modules);
     },
     ErrorKind::Failure,
     "'%1' is not a Versora module: the file is damaged (database disk image is malformed)."},
    {"SqliteWithoutModuleInfo", Tampered("DROP TABLE ModuleInfo"), ErrorKind::Failure,
     "'%1' is not a Versora module: it has no ModuleInfo table."},
    {"WithoutBibleTable", Tampered("DROP TABLE BibleTable"), ErrorKind::Failure,
     "'%1' is not a Versora module: it has no table BibleTable."},
    {"ADictionaryOpenedAsABible",
     [](FixtureModules& modules) {
         modules.WriteDictionary(QStringLiteral("KJV"), {{"grace", "favour"}});
         return Kjv(modules);
     },
     ErrorKind::Failure, "'%1' is a dictionary module, not a Bible translation.", true},
    {"RenamedColumn", Tampered("ALTER TABLE BibleTable RENAME COLUMN Text TO Verse"), ErrorKind::Failure,
     "'%1' is not a Versora module: table BibleTable has the columns (Code, Verse), not (Code, "
     "Text)."},
    {"LaterFormat", Tampered("UPDATE ModuleInfo SET Value = '3' WHERE Key = 'FormatVersion'"),
     ErrorKind::Failure,
     "'%1' is not a Versora module: its format version is '3', this program reads versions 1 to "
     "2."},
    {"FormatNotANumber", Tampered("UPDATE ModuleInfo SET Value = '2b' WHERE Key = 'FormatVersion'"),
     ErrorKind::Failure,
     "'%1' is not a Versora module: its format version is '2b', this program reads versions 1 "
     "to 2."},
    {"DamagedVerifier",
     Tampered("UPDATE ModuleInfo SET Value = '999999999' WHERE Key = 'PasswordIterations'"),
     ErrorKind::Failure, "'%1' is not a Versora module: its password verifier is missing or damaged."},
    {"HundredRows",
     [](FixtureModules& modules) {
         // A hundred verses end in Genesis 4. Such a module opens without error, and the fault
         // appears when Revelation 22 is read.
         modules.WriteShortBible(QStringLiteral("KJV"), 100);
         return Kjv(modules);
     },
     ErrorKind::Failure, "The module '%1' has too few rows."},
};

class OpeningABadModule : public ::testing::TestWithParam<BadModule> {
protected:
    // GoogleTest makes a new fixture object for each test and row, so the rows can share the code
    // KJV. MissingFile depends on this: no other row may have left a file at its path.
    FixtureModules m_modules;
};

TEST_P(OpeningABadModule, ThrowsModuleErrorWithADescriptionOfTheFault)
{
    const BadModule& bad = GetParam();
    // Made outside the `try`, so that an error while writing the fixture is not taken for the
    // expected one.
    const ModuleAccess module = bad.make(m_modules);
    try {
        (void)BibleModule::Open(module.path, module.password)->ChapterVerses(66, 22);
        FAIL() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Kind(), bad.kind);
        const QString description = QString::fromUtf8(bad.description);
        // QString::arg logs a warning when there is no placeholder to fill, so the password texts,
        // which name no path, are compared as they stand.
        EXPECT_EQ(error.Description(),
                  description.contains(u"%1") ? description.arg(module.path) : description);
    }
}

TEST_P(OpeningABadModule, IsRejectedByTheCheckerUnlessSoundOfItsKind)
{
    const BadModule& bad = GetParam();
    const ModuleAccess module = bad.make(m_modules);
    // Faults come back as a list in the report, not as an exception, so the same rows can be
    // checked here without a `try`.
    const ModuleCheckReport report = CheckModuleFile(module.path, module.password, SearchWordsOfVerse);
    // The dictionary is the one row expected to pass: the checker judges a module by its own kind,
    // while BibleModule::Open refuses it. The joined problems are printed if the verdict differs.
    EXPECT_EQ(report.Sound(), bad.soundOfItsKind) << report.problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, OpeningABadModule, ::testing::ValuesIn(BadModules),
                         [](const ::testing::TestParamInfo<BadModule>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
