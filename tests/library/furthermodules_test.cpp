/*
 * Writes module files into folders and checks which of them the library lists, in what order and
 * under which long names, and what the user is told about a file of the wrong kind. The table of
 * folder cases goes through BuildCatalogueWithFurtherModules; later tests use
 * FindInstalledModules, which covers translations, dictionaries and commentaries in one call, or
 * the FindFurtherModules functions, which take their folders as an argument. The first two are
 * given no folder, so a FixtureModules has to be filled before they run. A CapturingSink likewise
 * has to exist before the search whose messages it collects.
 */
#include "core/library/furthermodules.h"

#include "support/capturingsink.h"
#include "support/fixturemodules.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Gives a written module the long name its import would have recorded.
void NameModule(FixtureModules& modules, const QString& code, const QString& longName)
{
    // The name goes into an SQL literal, so its quotes are doubled: Nave's is written as 'Nave''s'
    // and stored with one quote again. An empty string from Execute counts as success. A failed
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(modules.Execute(code, u"INSERT INTO ModuleInfo(Key, Value) VALUES('LongName', '%1')"_s
                                        .arg(QString(longName).replace(u'\'', u"''"_s))),
              QString());
}

void WriteNamedBible(FixtureModules& modules, const QString& code, const QString& longName)
{
    modules.WriteShortBible(code, 2);
    NameModule(modules, code, longName);
}

void WriteNamedDictionary(FixtureModules& modules, const QString& code, const QString& longName)
{
    modules.WriteDictionary(code, {{u"Aaron"_s, u"brother of Moses"_s}});
    NameModule(modules, code, longName);
}

// What lies in the module folder besides KJV, WEB and Easton, and which
// translations and dictionaries the catalogues then list.
struct FolderCase {
    const char* name;
    // Runs after KJV, WEB and Easton are written, so it can rely on them being there.
    std::function<void(FixtureModules&)> add;
    // The whole expected list, built-in codes included; each position belongs to the same position
    // in translationNames.
    QStringList translations;
    QStringList translationNames;
    QStringList dictionaries;
    QStringList dictionaryNames;
};

// GoogleTest finds this overload through the namespace of FolderCase and prints the case's name
// instead of the bytes of the struct, so the two must stay in the same namespace.
void PrintTo(const FolderCase& folderCase, std::ostream* stream)
{
    *stream << folderCase.name;
}

// These lists are copied into FolderCases while the program starts. Within one source file such
// objects are initialised in order of definition, so they must stay above the table, or it would
// copy lists not yet built.
const QStringList BuiltInTranslations = {u"KJV"_s, u"WEB"_s};
const QStringList BuiltInTranslationNames = {u"King James Bible"_s, u"World English Bible"_s};
const QStringList BuiltInDictionaries = {u"Easton"_s};
const QStringList BuiltInDictionaryNames = {u"Easton Bible Dictionary"_s};

// A function rather than a plain +, because a braced list can be passed as an argument but cannot
// stand as an operand.
QStringList BuiltInsAnd(const QStringList& builtIns, const QStringList& further)
{
    return builtIns + further;
}

// The last three cases fill the folder with files that must all be passed over, so they expect the
// bare built-in lists.
const FolderCase FolderCases[] = {
    {"no further module", [](FixtureModules&) {}, BuiltInTranslations, BuiltInTranslationNames,
     BuiltInDictionaries, BuiltInDictionaryNames},
    {"one Bible",
     [](FixtureModules& modules) { WriteNamedBible(modules, u"SpaRV"_s, u"Reina Valera 1909"_s); },
     BuiltInsAnd(BuiltInTranslations, {u"SpaRV"_s}),
     BuiltInsAnd(BuiltInTranslationNames, {u"Reina Valera 1909"_s}), BuiltInDictionaries,
     BuiltInDictionaryNames},
    {"one dictionary",
     [](FixtureModules& modules) {
         WriteNamedDictionary(modules, u"Naves"_s, u"Nave's Topical Bible"_s);
     },
     BuiltInTranslations, BuiltInTranslationNames, BuiltInsAnd(BuiltInDictionaries, {u"Naves"_s}),
     BuiltInsAnd(BuiltInDictionaryNames, {u"Nave's Topical Bible"_s})},
    {"ordered by code, whatever the case, after the built-in ones",
     [](FixtureModules& modules) {
         // Written in another order than the one expected, so the order of creation cannot give
         // the right result by chance. The long names Z, A and B must move along with their codes.
         WriteNamedBible(modules, u"zeta"_s, u"Z"_s);
         WriteNamedBible(modules, u"Alpha"_s, u"A"_s);
         WriteNamedBible(modules, u"beta"_s, u"B"_s);
     },
     BuiltInsAnd(BuiltInTranslations, {u"Alpha"_s, u"beta"_s, u"zeta"_s}),
     BuiltInsAnd(BuiltInTranslationNames, {u"A"_s, u"B"_s, u"Z"_s}), BuiltInDictionaries,
     BuiltInDictionaryNames},
    {"without a long name: its code",
     [](FixtureModules& modules) { modules.WriteShortBible(u"Old"_s, 2); },
     BuiltInsAnd(BuiltInTranslations, {u"Old"_s}), BuiltInsAnd(BuiltInTranslationNames, {u"Old"_s}),
     BuiltInDictionaries, BuiltInDictionaryNames},
    {"foreign, damaged, empty and other kinds",
     [](FixtureModules& modules) {
         modules.WriteBytes(u"Foreign"_s, "not a module at all");
         modules.WriteBytes(u"Empty"_s, {});
         // The explicit length of 16 keeps the closing zero byte of the SQLite signature, which a
         // conversion from the plain literal would drop. With 4080 filler bytes the file comes to
         // 4096: it starts like a database, but nothing after the signature is usable.
         modules.WriteBytes(u"Damaged"_s, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, 'x'));
         // Still a readable database with its verses, but once ModuleInfo is dropped it no longer
         // says anything of itself.
         WriteNamedBible(modules, u"Truncated"_s, u"T"_s);
         ASSERT_EQ(modules.Execute(u"Truncated"_s, u"DROP TABLE ModuleInfo"_s), QString());
         WriteNamedBible(modules, u"Future"_s, u"F"_s);
         // Only the format version is changed here; the verses and the long name are in order, so
         // the version alone must keep the module out.
         ASSERT_EQ(modules.Execute(u"Future"_s,
                                   u"UPDATE ModuleInfo SET Value = '99' WHERE Key = 'FormatVersion'"_s),
                   QString());
         // A sound lexicon with a long name: its kind is the only reason it appears in neither
         // list.
         modules.WriteLexicon(u"Strongs"_s, {{430, u"God"_s}});
         NameModule(modules, u"Strongs"_s, u"A lexicon"_s);
     },
     BuiltInTranslations, BuiltInTranslationNames, BuiltInDictionaries, BuiltInDictionaryNames},
    {"a sound ModuleInfo without the table of its kind",
     [](FixtureModules& modules) {
         // What ModuleInfo claims is not enough. FakeBible and FakeDict lose their content table
         // after being named, so their description stays intact while there is nothing to read.
         WriteNamedBible(modules, u"FakeBible"_s, u"Fake Bible"_s);
         ASSERT_EQ(modules.Execute(u"FakeBible"_s, u"DROP TABLE BibleTable"_s), QString());
         WriteNamedDictionary(modules, u"FakeDict"_s, u"Fake dictionary"_s);
         ASSERT_EQ(modules.Execute(u"FakeDict"_s, u"DROP TABLE DictionaryTable"_s), QString());
         // The table is present this time but its Text column is not, so a check for the table's
         // name alone would let this module through.
         WriteNamedBible(modules, u"Renamed"_s, u"Renamed column"_s);
         ASSERT_EQ(modules.Execute(u"Renamed"_s,
                                   u"ALTER TABLE BibleTable RENAME COLUMN Text TO Verse"_s),
                   QString());
     },
     BuiltInTranslations, BuiltInTranslationNames, BuiltInDictionaries, BuiltInDictionaryNames},
    {"names that are no plain code",
     [](FixtureModules& modules) {
         // Every copy below has the content of this one sound Bible, so a copy can only be refused
         // for its file name.
         const QString bible = modules.WriteShortBible(u"Source"_s, 2);
         NameModule(modules, u"Source"_s, u"S"_s);
         const QDir folder(modules.Folder());
         // Without the extension these leave "two words", "dot.ted", a single dot, nothing at all,
         // a letter outside ASCII and a backslash; the last has its extension in capitals.
         for (const QString& name : {u"two words.vrd"_s, u"dot.ted.vrd"_s, u"..vrd"_s, u".vrd"_s,
                                     u"accént.vrd"_s, u"back\\slash.vrd"_s, u"upper.VRD"_s})
             ASSERT_TRUE(QFile::copy(bible, folder.filePath(name))) << name.toStdString();
         ASSERT_TRUE(folder.mkdir(u"Folder.vrd"_s));
         // Has to come last, since the copies are made from this file. It also takes Source itself
         // out of the list, where it would otherwise stand as a further Bible.
         ASSERT_TRUE(QFile::rename(bible, folder.filePath(u"Source.vrd.bak"_s)));
     },
     BuiltInTranslations, BuiltInTranslationNames, BuiltInDictionaries, BuiltInDictionaryNames},
};

class FurtherModulesInTheCatalogue : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FurtherModulesInTheCatalogue, FollowTheBuiltInOnes)
{
    const FolderCase& folderCase = GetParam();
    FixtureModules modules;
    // WEB is written before KJV although KJV is expected first, so the built-in order cannot come
    // from the order of writing.
    modules.WriteShortBible(u"WEB"_s, 2);
    modules.WriteShortBible(u"KJV"_s, 2);
    modules.WriteDictionary(u"Easton"_s, {{u"Aaron"_s, u"a priest"_s}});
    folderCase.add(modules);
    // Reading what modules say of themselves needs no password, and a start
    // shows no box for any file.
    QTemporaryDir noSettings;
    // Kept for the last line, which puts it back. The checks in between are EXPECTs, which do not
    // leave the function on failure, so that line is still reached.
    const QByteArray settingsFolder = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("VERSORA_MODULE_PASSWORD");
    qputenv("XDG_CONFIG_HOME", noSettings.path().toUtf8());
    const CapturingSink errors;

    ModuleCatalogue translations;
    ModuleCatalogue dictionaries;
    // Both catalogues are built from the same folder, so the kind alone decides which of the two a
    // file may enter.
    BuildCatalogueWithFurtherModules(TranslationList, ModuleKind::Bible, translations);
    BuildCatalogueWithFurtherModules(DictionaryList, ModuleKind::Dictionary, dictionaries);

    EXPECT_EQ(translations.Codes(), folderCase.translations);
    EXPECT_EQ(translations.LongNames(), folderCase.translationNames);
    EXPECT_EQ(translations.Count(), folderCase.translations.size());
    EXPECT_EQ(dictionaries.Codes(), folderCase.dictionaries);
    EXPECT_EQ(dictionaries.LongNames(), folderCase.dictionaryNames);
    EXPECT_EQ(dictionaries.Count(), folderCase.dictionaries.size());
    EXPECT_TRUE(errors.shown.isEmpty()) << errors.shown.join(u'\n').toStdString();
    qputenv("XDG_CONFIG_HOME", settingsFolder);
}

INSTANTIATE_TEST_SUITE_P(Folders, FurtherModulesInTheCatalogue, ::testing::ValuesIn(FolderCases));

// A sound module of another kind under a built-in code is neither the
// built-in module nor a further one; the user is told what it is, once.
TEST(FurtherModules, AModuleOfAnotherKindUnderABuiltInCodeIsToldOnceAndNotOffered)
{
    struct Case {
        const char* name;
        std::function<void(FixtureModules&)> write;
        const char* code;
        QStringList translations;
        QStringList dictionaries;
        const char* told; // %1 stands for the module's path
    };
    // KJV and Easton replace a module the test has just written, so that code drops out of its
    // list: with a dictionary as KJV only WEB is left. Smith and MHCC were not there before, so
    // for them both lists stay whole.
    const Case cases[] = {
        {"a dictionary as KJV",
         [](FixtureModules& modules) { WriteNamedDictionary(modules, u"KJV"_s, u"Mine"_s); }, "KJV",
         {u"WEB"_s}, BuiltInDictionaries, "'%1' is a dictionary module, not a Bible translation."},
        {"a Bible as Easton",
         [](FixtureModules& modules) { WriteNamedBible(modules, u"Easton"_s, u"Mine"_s); },
         "Easton", BuiltInTranslations, {},
         "'%1' is a Bible translation, not a dictionary module."},
        {"a lexicon as Smith",
         [](FixtureModules& modules) { modules.WriteLexicon(u"Smith"_s, {{430, u"God"_s}}); },
         "Smith", BuiltInTranslations, BuiltInDictionaries,
         "'%1' is a Strong's lexicon, not a dictionary module."},
        {"a Bible as MHCC",
         [](FixtureModules& modules) { WriteNamedBible(modules, u"MHCC"_s, u"Mine"_s); }, "MHCC",
         BuiltInTranslations, BuiltInDictionaries, "'%1' is a Bible translation, not a commentary."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureModules modules;
        modules.WriteShortBible(u"WEB"_s, 2);
        modules.WriteShortBible(u"KJV"_s, 2);
        modules.WriteDictionary(u"Easton"_s, {{u"Aaron"_s, u"a priest"_s}});
        // Must follow the writes above, or the sound KJV or Easton would replace the module under
        // test.
        c.write(modules);
        const CapturingSink told;

        const InstalledModules installed = FindInstalledModules();

        EXPECT_EQ(installed.translations.Codes(), c.translations);
        EXPECT_EQ(installed.dictionaries.Codes(), c.dictionaries);
        const QString path = modules.Path(QString::fromUtf8(c.code));
        // Comparing the whole list also checks the number of messages: a second one about the same
        // file, or one about another module, fails here.
        EXPECT_EQ(told.shown, QStringList{u"Versora|"_s + QString::fromUtf8(c.told).arg(path)});
    }
}

// Commentaries are found as the other kinds are: the known ones by code,
// then the further ones by code with their long names, and a commentary is
// never offered as a translation or dictionary.
TEST(FurtherModules, CommentariesAreFoundBesideTheBiblesAndNeverAsOne)
{
    FixtureModules modules;
    modules.WriteShortBible(u"KJV"_s, 2);
    modules.WriteDictionary(u"Easton"_s, {{u"Aaron"_s, u"a priest"_s}});
    modules.WriteCommentary(u"TDavid"_s, {{{19023001}, u"the shepherd"_s}});
    modules.WriteCommentary(u"MHCC"_s, {{{43003001, 43003002}, u"Nicodemus"_s}});
    modules.WriteCommentary(u"Poole"_s, {{{1001001}, u"creation"_s}});
    NameModule(modules, u"Poole"_s, u"Matthew Poole's Commentary"_s);
    const CapturingSink told;

    const InstalledModules installed = FindInstalledModules();

    EXPECT_EQ(installed.translations.Codes(), QStringList{u"KJV"_s});
    EXPECT_EQ(installed.dictionaries.Codes(), BuiltInDictionaries);
    // TDavid was written first yet stands second, so the known codes keep their own order. Poole
    // comes last, though by the alphabet it would fall between the two.
    EXPECT_EQ(installed.commentaries.Codes(), (QStringList{u"MHCC"_s, u"TDavid"_s, u"Poole"_s}));
    // The test names only Poole; the long names of the other two go with their codes.
    EXPECT_EQ(installed.commentaries.LongNames(),
              (QStringList{u"Matthew Henry's Concise Commentary on the Whole Bible"_s,
                           u"C. H. Spurgeon's Treasury of David"_s,
                           u"Matthew Poole's Commentary"_s}));
    EXPECT_TRUE(told.shown.isEmpty()) << told.shown.join(u'\n').toStdString();
}

// Where two folders hold a code, the file of the first decides, as it does
// for the page that opens it.
TEST(FurtherModules, TheFirstFolderWithACodeDecides)
{
    FixtureModules first;
    WriteNamedDictionary(first, u"Naves"_s, u"First"_s);
    first.WriteBytes(u"Broken"_s, "damaged");
    QTemporaryDir second;
    {
        // Needed only until its files are copied into the second folder; the searches below get
        // their folders as an argument.
        FixtureModules other;
        WriteNamedBible(other, u"Naves"_s, u"Second"_s);
        WriteNamedBible(other, u"Broken"_s, u"Sound elsewhere"_s);
        for (const QString& code : {u"Naves"_s, u"Broken"_s})
            ASSERT_TRUE(QFile::copy(other.Path(code), second.filePath(code + u".vrd"_s)));
    }
    // The order of this list is what is tested: the first folder is asked first.
    const QStringList folders = {first.Folder(), second.path()};
    EXPECT_EQ(FindFurtherModules(folders, ModuleKind::Dictionary),
              (QList<FurtherModule>{{u"Naves"_s, u"First"_s}}));
    // Naves is a dictionary in the first folder and Broken is unreadable there, yet both still
    // hold their codes, so the sound Bibles of the second folder stay hidden.
    EXPECT_TRUE(FindFurtherModules(folders, ModuleKind::Bible).isEmpty());
    // The code is matched in any case but comes back as the file spells it.
    EXPECT_EQ(FindFurtherModulesCoded(folders, ModuleKind::Dictionary, u"NAVES"_s),
              (QList<FurtherModule>{{u"Naves"_s, u"First"_s}}));
    EXPECT_TRUE(FindFurtherModulesCoded(folders, ModuleKind::Bible, u"broken"_s).isEmpty());
}

// A code typed in the terminal is looked for among the files so named alone;
// what is found must be what the whole list holds under that code.
TEST(FurtherModules, TheModulesOfACodeAreThoseOfTheWholeListInAnyCase)
{
    // The test needs a file system that tells case apart: abc, Abc, ABC and aBc are four files
    // here.
    FixtureModules modules;
    WriteNamedBible(modules, u"abc"_s, u"lower"_s);
    WriteNamedBible(modules, u"Abc"_s, u"capital"_s);
    WriteNamedDictionary(modules, u"ABC"_s, u"dictionary"_s);
    WriteNamedBible(modules, u"Abcd"_s, u"longer"_s);
    modules.WriteBytes(u"aBc"_s, "damaged");
    const QStringList folders = {modules.Folder()};
    // Codes that differ only in case still have a fixed order, the capital first, although "abc"
    // was written first.
    const QList<FurtherModule> bibles = {{u"Abc"_s, u"capital"_s}, {u"abc"_s, u"lower"_s}};

    EXPECT_EQ(FindFurtherModulesCoded(folders, ModuleKind::Bible, u"ABC"_s), bibles);
    // Abcd is a third Bible in the whole list and sorts behind these two, hence only the first two
    // are compared.
    EXPECT_EQ(FindFurtherModules(folders, ModuleKind::Bible).first(2), bibles);
    EXPECT_EQ(FindFurtherModulesCoded(folders, ModuleKind::Dictionary, u"abc"_s),
              (QList<FurtherModule>{{u"ABC"_s, u"dictionary"_s}}));
    // A beginning is no match: "ab" finds nothing, just as "ABC" above did not bring in Abcd.
    EXPECT_TRUE(FindFurtherModulesCoded(folders, ModuleKind::Bible, u"ab"_s).isEmpty());
    EXPECT_TRUE(FindFurtherModulesCoded(folders, ModuleKind::Commentary, u"abc"_s).isEmpty());
}

} // namespace
