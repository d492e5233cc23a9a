/*
 * Tests ModuleWriter by what it leaves on disk: the rows of a finished module, and the names in
 * the module folder after a write was finished, refused, abandoned or killed. Each test gets its
 * own fixture object and so its own temporary folder. A write shows under the module's name only
 * after Finish(); until then it lives in a hidden temporary file, which is why many tests end by
 * comparing the folder's entries.
 */
#include "tools/modulewriter/modulewriter.h"

#include "core/modules/moduledatabase.h"
#include "core/scripture/canonsequence.h"
#include "support/fixturemodules.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class ModuleWriterTest : public ::testing::Test {
protected:
    [[nodiscard]] QString Target(const QString& code) const { return m_modules.Path(code); }

    // Hidden entries are included because the writer's temporary files begin with a dot. Sorting
    // by name lets the result be compared with a fixed list.
    [[nodiscard]] QStringList FolderEntries() const
    {
        return QDir(m_modules.Folder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A file that cannot be opened reads as empty.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts at the canon's first verse, so it suits only a writer that has no verses yet. The
    // count must not exceed the canon's length, as the index is not checked.
    static void WriteVerses(ModuleWriter& writer, qint64 count)
    {
        for (qint64 i = 0; i < count; ++i) {
            const quint32 code = CanonVerseCodes()[size_t(i)];
            writer.AddVerse(code, FixtureModules::VerseText(code, QStringLiteral("words")),
                            QStringLiteral(" words "));
        }
    }

    // Made once for all tests here, from the password that OpenBible and OpenDatabase use, so that
    // they can open what these writers wrote.
    static const PasswordVerifier& Verifier()
    {
        static const PasswordVerifier verifier = MakePasswordVerifier(FixtureModules::Password());
        return verifier;
    }

    FixtureModules m_modules;
};

TEST_F(ModuleWriterTest, EachStrongsNumberOfAVerseIsOneRowOfItsTagTable)
{
    ModuleWriter writer(ModuleKind::Bible, Target("KJV"), {"KJV", "2.10", {}}, Verifier());
    const std::vector<quint32>& canon = CanonVerseCodes();
    // The number 430 is given twice on purpose. Of the four numbers passed in this test, three
    // rows remain: 430 for each of the first two verses, and 7225 for the first. The third verse
    // has no numbers and adds no row.
    writer.AddVerse(canon[0], QStringLiteral("a"), QStringLiteral(" a "), {7225, 430, 430});
    writer.AddVerse(canon[1], QStringLiteral("b"), QStringLiteral(" b "), {430});
    writer.AddVerse(canon[2], QStringLiteral("c"), QStringLiteral(" c "));
    writer.Finish();
    const ModuleDatabase database = ModuleDatabase::Open(Target("KJV"), FixtureModules::Password());
    EXPECT_EQ(database.FormatVersion(), ModuleFormatVersion);
    const SqliteStatement rows = database.Prepare(
        QStringLiteral("SELECT Number, Code FROM StrongsTag ORDER BY Number, Code"));
    QList<std::pair<qint64, qint64>> tags;
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        tags.append({sqlite3_column_int64(rows.get(), 0), sqlite3_column_int64(rows.get(), 1)});
    const QList<std::pair<qint64, qint64>> expected = {
        {430, canon[0]}, {430, canon[1]}, {7225, canon[0]}};
    EXPECT_EQ(tags, expected);
}

TEST_F(ModuleWriterTest, ABibleIsWrittenInCanonOrderWithItsMetadata)
{
    ModuleWriter writer(ModuleKind::Bible, Target("KJV"), {"KJV", "2.10", "King James Version"},
                        Verifier());
    WriteVerses(writer, 40);
    EXPECT_EQ(writer.RowCount(), 40);
    // All 40 verses are in, yet nothing stands under the module's name before Finish().
    EXPECT_FALSE(QFile::exists(Target("KJV")));
    writer.Finish();
    EXPECT_EQ(FolderEntries(), QStringList{"KJV.vrd"});

    const ModuleDatabase database = ModuleDatabase::Open(Target("KJV"), FixtureModules::Password());
    EXPECT_EQ(database.Kind(), ModuleKind::Bible);
    EXPECT_EQ(database.Info(InfoSourceName), QStringLiteral("KJV"));
    EXPECT_EQ(database.Info(InfoSourceVersion), QStringLiteral("2.10"));
    EXPECT_EQ(ModuleDatabase::Identify(Target("KJV")).longName, QStringLiteral("King James Version"));
    EXPECT_FALSE(database.Info(InfoCreated).isEmpty());
    // Ordering by rowid shows the order of writing: row 1 must hold the canon's first verse, row 2
    // its second, and so on.
    const SqliteStatement rows = database.Prepare(QStringLiteral(
        "SELECT BibleTable.rowid, BibleTable.Code, Words FROM BibleTable "
        "JOIN SearchText ON SearchText.Code = BibleTable.Code ORDER BY BibleTable.rowid"));
    qint64 row = 0;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        EXPECT_EQ(sqlite3_column_int64(rows.get(), 0), row + 1);
        EXPECT_EQ(sqlite3_column_int64(rows.get(), 1), CanonVerseCodes()[size_t(row)]);
        EXPECT_EQ(SqliteColumnText(rows.get(), 2), QStringLiteral(" words "));
        ++row;
    }
    // Without this count a query that found no rows would pass, as the loop's checks would never
    // run.
    EXPECT_EQ(row, 40);

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(Target("KJV")).constData(), &status), 0);
    // The mask drops the file type bits. The finished module must be readable by every user, not
    // just by its owner.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    EXPECT_FALSE(Bytes(Target("KJV")).contains(FixtureModules::Password().toUtf8()));
}

TEST_F(ModuleWriterTest, VersesOutOfCanonOrderAreRefusedAndNothingIsLeft)
{
    {
        // The inner scope destroys the writer before the folder is looked at, and with it the
        // temporary file has to go.
        ModuleWriter writer(ModuleKind::Bible, Target("KJV"), {"KJV", {}, {}}, Verifier());
        WriteVerses(writer, 2);
        try {
            // Two verses are in, so the canon's next is 1001003. Giving 1001004 skips it, and the
            // message must name both.
            writer.AddVerse(1001004, QStringLiteral("skipped one"), QStringLiteral(" "));
            FAIL() << "no error";
        } catch (const ModuleWriteError& error) {
            EXPECT_NE(std::string(error.what()).find("verse Gen 1:4 came where the canon has Gen 1:3"),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(u' ').toStdString();
}

TEST_F(ModuleWriterTest, AnAbandonedWriteKeepsTheOldModule)
{
    const QString path = m_modules.WriteShortBible(QStringLiteral("KJV"), 3);
    const QByteArray before = Bytes(path);
    {
        // Leaving the scope without Finish() abandons the write. The old module must then be the
        // same byte for byte, with no temporary file beside it.
        ModuleWriter writer(ModuleKind::Bible, path, {"KJV", {}, {}}, Verifier());
        WriteVerses(writer, 10);
    }
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(FolderEntries(), QStringList{"KJV.vrd"});
}

// A killed import leaves its temporary file; the next write to the same
// module removes it, and nothing else: not a write still running, not
// another module's, not a name of another pattern.
TEST_F(ModuleWriterTest, TheTemporaryFileOfAKilledWriteGoesWhenTheModuleIsWrittenAgain)
{
    ModuleWriter running(ModuleKind::Bible, Target("KJV"), {"KJV", {}, {}}, Verifier());
    WriteVerses(running, 2);
    const QStringList runningEntries = FolderEntries();
    // The one entry is the temporary file of the write still running; its name is kept to check
    // that the second writer spares it.
    ASSERT_EQ(runningEntries.size(), 1);
    // Both names fit the pattern of a temporary file for this module: a dot, the file name, a dot,
    // then six letters or digits.
    const QStringList left = {".KJV.vrd.Ab12Cd", ".KJV.vrd.000000"};
    // Each name misses the pattern in one way: five characters at the end, something after the
    // six, no leading dot, another module's name, and a character that is neither letter nor
    // digit.
    const QStringList others = {".KJV.vrd.Ab12C", ".KJV.vrd.Ab12Cd.bak", "KJV.vrd.Ab12Cd",
                                ".WEB.vrd.Ab12Cd", ".KJV.vrd.Ab-2Cd"};
    for (const QString& name : left + others) {
        QFile file(QDir(m_modules.Folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (name != left.last()) // killed before its first row: empty
            file.write("SQLite format 3");
    }

    ModuleWriter again(ModuleKind::Bible, Target("KJV"), {"KJV", {}, {}}, Verifier());
    WriteVerses(again, 3);
    again.Finish();

    QStringList expected = others + runningEntries + QStringList{"KJV.vrd"};
    QStringList entries = FolderEntries();
    expected.sort();
    entries.sort();
    EXPECT_EQ(entries, expected);
    // This module has two verses where the one it replaces had three, so finding 1001002 but not
    // 1001003 below proves that the later Finish() won.
    running.Finish(); // its own temporary file was kept, and becomes the module
    const auto written = m_modules.OpenBible(QStringLiteral("KJV"));
    EXPECT_TRUE(written->VerseText(1001002).has_value());
    EXPECT_FALSE(written->VerseText(1001003).has_value());
}

TEST_F(ModuleWriterTest, AFinishedWriteReplacesTheOldModule)
{
    const QString path = m_modules.WriteShortBible(QStringLiteral("KJV"), 3);
    ModuleWriter writer(ModuleKind::Bible, path, {"KJV", {}, {}}, Verifier());
    WriteVerses(writer, 5);
    writer.Finish();
    // The old module ended at its third verse, so a fifth one can only come from the new write.
    EXPECT_EQ(m_modules.OpenBible(QStringLiteral("KJV"))->VerseText(1001005),
              FixtureModules::VerseText(1001005, QStringLiteral("words")));
    EXPECT_EQ(FolderEntries(), QStringList{"KJV.vrd"});
}

TEST_F(ModuleWriterTest, DictionariesAndLexiconsKeepTheirCodeTypes)
{
    {
        ModuleWriter dictionary(ModuleKind::Dictionary, Target("Easton"), {"Easton", {}, {}}, Verifier());
        dictionary.AddEntry(QStringLiteral("Aaron"), QStringLiteral("\\b Aaron\\b0 , the brother"));
        dictionary.Finish();
        ModuleWriter lexicon(ModuleKind::Lexicon, Target("Greek"), {"StrongsGreek", {}, {}}, Verifier());
        // The integer key makes this a Strong's number entry, while the QString above makes a
        // headword.
        lexicon.AddEntry(26, QStringLiteral("agape"));
        lexicon.Finish();
    }
    const struct {
        const char* code;
        int type;
    } cases[] = {{"Easton", SQLITE_TEXT}, {"Greek", SQLITE_INTEGER}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        const ModuleDatabase module = m_modules.OpenDatabase(QString::fromUtf8(test.code));
        const SqliteStatement statement =
            module.Prepare(QStringLiteral("select Code from DictionaryTable"));
        ASSERT_EQ(sqlite3_step(statement.get()), SQLITE_ROW);
        // Compares the type SQLite stored, since reading the value through a converting call would
        // hide a number kept as text.
        EXPECT_EQ(sqlite3_column_type(statement.get(), 0), test.type);
    }
}

TEST_F(ModuleWriterTest, MisuseIsRefusedWithAMessage)
{
    // Passes only when the action throws a ModuleWriteError whose message contains the fragment. A
    // missing error is recorded without ending the test, so the cases after it still run.
    const auto expectError = [](const std::function<void()>& action, const char* fragment) {
        try {
            action();
            ADD_FAILURE() << "no error for " << fragment;
        } catch (const ModuleWriteError& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    };
    ModuleWriter dictionary(ModuleKind::Dictionary, Target("Easton"), {"Easton", {}, {}}, Verifier());
    expectError([&] { dictionary.AddVerse(1001001, {}, {}); },
                "a verse does not belong in a dictionary module");
    expectError([&] { dictionary.AddEntry(qint64(5), {}); },
                "a Strong's number does not belong in a dictionary module");
    // The two refused calls above must not have spoiled the writer: it still takes a proper entry
    // and finishes.
    dictionary.AddEntry(QStringLiteral("Abba"), QStringLiteral("father"));
    dictionary.Finish();
    expectError([&] { dictionary.Finish(); }, "already finished");
    expectError([&] { dictionary.AddEntry(QStringLiteral("Abel"), {}); }, "already finished");

    expectError(
        [&] { ModuleWriter(ModuleKind::Bible, m_modules.Folder() + "/missing/KJV.vrd", {}, Verifier()); },
        "does not exist");
    // Target() adds the extension, so this makes a folder named Folder.vrd just where the module
    // would go.
    QDir().mkpath(Target("Folder"));
    expectError([&] { ModuleWriter(ModuleKind::Bible, Target("Folder"), {}, Verifier()); },
                "a folder of that name is in the way");
    expectError([&] { ModuleWriter(ModuleKind::Bible, Target("KJV"), {}, PasswordVerifier{}); },
                "not well formed");
    // The three refused constructors must leave no temporary file, so only the finished dictionary
    // and the folder made above remain.
    EXPECT_EQ(FolderEntries(), (QStringList{"Easton.vrd", "Folder.vrd"}));
}

} // namespace
