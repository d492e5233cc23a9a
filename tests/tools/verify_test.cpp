/*
 * Checks the module checker in two ways: by calling CheckModuleFile directly, and by running the
 * verify command on a file. The direct tests write sound modules, which must pass with the right
 * kind and row count, then spoil fresh ones with SQL and compare the first problem and the number
 * of problems. The command tests reuse the same fixture modules and look at exit status and
 * printed text. The expected messages are compared word for word, so rewording one in the checker
 * means changing it here too.
 */
#include "core/modules/modulecheck.h"

#include "core/modules/modulepassword.h"
#include "support/fixturemodules.h"
#include "support/toolrun.h"
#include "tools/import/versewords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VerifyTest : public ::testing::Test {
protected:
    // Opens the module with the fixture's password and hands the checker the function that takes
    // the words out of a verse's text. The checker needs it to hold the stored search words
    // against the text they came from.
    [[nodiscard]] ModuleCheckReport Check(const QString& code) const
    {
        return CheckModuleFile(m_modules.Path(code), FixtureModules::Password(), SearchWordsOfVerse);
    }

    FixtureModules m_modules;
};

// The verse written to WEB shows what counts as a word: the number in angle brackets, the
// bracketed note and the cross-reference are left out, while "Follow me" in another colour and the
// italic "he" stay. Words are in lower case, \'92 becomes a plain apostrophe ("said's"), and a
// blank stands at both ends.
TEST_F(VerifyTest, SoundModulesOfEachKindPass)
{
    // With no verses given, the fixture still writes a full Bible of 31102 rows, each verse with
    // the words "fixture words of" and its own code.
    m_modules.WriteBible(QStringLiteral("KJV"));
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Aaron", "brother of Moses"}, {"Abba", "father"}});
    m_modules.WriteLexicon(QStringLiteral("Greek"), {{1, "alpha"}, {26, "agape"}, {5624, "opheleo"}});
    // Keys in the order of the column, which ignores case, as lookups do.
    m_modules.WriteDictionary(QStringLiteral("Smith"), {{"aaron", "x"}, {"Abba", "x"}, {"ABEL", "x"}});
    // Words amid what a verse stores besides its words, planted as a search
    // should see them.
    m_modules.WriteBible(
        QStringLiteral("WEB"),
        {{1001001, {"In the \\cf3 <7225>\\cf2  beginning \\cf4 [a note]\\cf2  God \\cf5 \\{Gen-1-2\\}"
                    "\\cf6 Follow me\\cf2 , \\i he\\i0  said\\'92s",
                    " in the beginning god follow me he said's "}}});
    // A comment on a passage is one row, whatever number of verses it covers.
    m_modules.WriteCommentary(QStringLiteral("MHCC"),
                              {{{1001001}, "creation"}, {{43003001, 43003002, 43003003}, "Nicodemus"}},
                              {{1001001, "Genesis"}, {43003001, "John 3"}});
    // A commentary made before introductions were kept.
    m_modules.WriteCommentary(QStringLiteral("Scofield"), {{{1001001}, "creation"}});
    // Execute returns the error text of the SQL, so an empty string means that the table is really
    // gone and the check below meets the older layout.
    EXPECT_EQ(m_modules.Execute(QStringLiteral("Scofield"), QStringLiteral("DROP TABLE CommentaryIntroduction")),
              QString());
    const struct {
        const char* code;
        ModuleKind kind;
        // Counts verses for a Bible and entries for the other kinds: MHCC has 2 although its
        // comments cover four verses.
        qint64 rows;
    } cases[] = {{"KJV", ModuleKind::Bible, 31102},
                 {"MHCC", ModuleKind::Commentary, 2},
                 {"Scofield", ModuleKind::Commentary, 1},
                 {"WEB", ModuleKind::Bible, 31102},
                 {"Easton", ModuleKind::Dictionary, 2},
                 {"Smith", ModuleKind::Dictionary, 3},
                 {"Greek", ModuleKind::Lexicon, 3}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        const ModuleCheckReport report = Check(QString::fromUtf8(test.code));
        EXPECT_TRUE(report.Sound()) << report.problems.join(u'\n').toStdString();
        EXPECT_EQ(report.kind, test.kind);
        EXPECT_EQ(report.rows, test.rows);
    }
}

// Damage done to a sound module, and the first problem the checker names.
struct Damage {
    const char* name;
    // Also decides which kind of module the loop below writes before the damage is done.
    const char* code;
    // May hold several statements, parted by semicolons, for damage that one statement cannot do.
    const char* sql;
    // Compared as a whole with the first problem, so the order in which the checker reports
    // matters as well.
    const char* firstProblem;
    // Guards against one fault being reported again and again, or setting off complaints that do
    // not belong to it.
    qsizetype problemCount;
};

// Each row does one kind of damage to a sound module. The module is written anew for every row, so
// no damage carries over and the rows can be reordered or added to freely.
TEST_F(VerifyTest, EachFaultIsNamed)
{
    m_modules.WriteBible(QStringLiteral("KJV"));
    // The word counts come from the fixture: 31102 different codes and the three words "fixture",
    // "words" and "of" make 31105. A verse's code is its fourth word, which is why exchanged words
    // differ at word 4. The word list starts with a blank, so its first word is at offset 1;
    // offset 2 falls inside that word, and a row planted there belongs to none. Counts built on
    // ReportedRowProblems belong to damage that puts many rows wrong at once, and move with that
    // constant.
    const Damage damages[] = {
        {"wrongCode", "KJV", "UPDATE BibleTable SET Code = 99 WHERE rowid = 3",
         "Row 3 of BibleTable holds 99 where the canon has 1001003 (Gen 1:3).", 1},
        {"swappedRowids", "KJV",
         "UPDATE BibleTable SET rowid = 40000 WHERE rowid = 2; "
         "UPDATE BibleTable SET rowid = 2 WHERE rowid = 3; "
         "UPDATE BibleTable SET rowid = 3 WHERE rowid = 40000",
         "Row 2 of BibleTable holds 1001003 (Gen 1:3) where the canon has 1001002 (Gen 1:2).", 2},
        {"missingVerse", "KJV", "DELETE FROM BibleTable WHERE Code = 66022021",
         "BibleTable has 31101 rows; a Bible has 31102.", 1},
        {"missingWords", "KJV", "DELETE FROM SearchText WHERE Code = 1001005",
         "SearchText holds 1001006 (Gen 1:6) where the canon has 1001005 (Gen 1:5).",
         ReportedRowProblems + 2},
        {"blobText", "KJV", "UPDATE BibleTable SET Text = x'00' WHERE rowid = 7",
         "Row 7 of BibleTable has a Text that is not text.", 1},
        {"renamedColumn", "KJV", "ALTER TABLE SearchText RENAME COLUMN Words TO W",
         "Table SearchText has the columns (Code INTEGER, W TEXT), not (Code INTEGER, Words TEXT).",
         1},
        {"olderFormat", "KJV",
         "DROP TABLE StrongsTag; UPDATE ModuleInfo SET Value = '1' WHERE Key = 'FormatVersion'",
         "It was made in format version 1, and this program makes version 2: import it again "
         "(versora-tool import) to search it for Strong's numbers and without regard to accents.",
         1},
        {"noStrongsTags", "KJV", "DROP TABLE StrongsTag", "It has no table StrongsTag.", 1},
        {"noWordIndex", "KJV", "DROP TABLE SearchWordVerses",
         "It has no word index: import it again (versora-tool import) so that a search need not "
         "read every verse.",
         1},
        {"wordListOfOtherWords", "KJV", "UPDATE SearchWordList SET Words = ' fixture of words '",
         "SearchWordList does not list the words of SearchText: import it again (versora-tool "
         "import).",
         1},
        {"wordListTwice", "KJV", "INSERT INTO SearchWordList SELECT Words FROM SearchWordList",
         "SearchWordList does not list the words of SearchText: import it again (versora-tool "
         "import).",
         1},
        // The list begins with the code of 2 Samuel 1:1, first of the codes
        // that the verses say in byte order.
        {"wordWithOtherVerses", "KJV",
         "UPDATE SearchWordVerses SET Verses = x'01' WHERE Offset = 1",
         "SearchWordVerses has other verses or places for the word \"10001001\" than "
         "SearchText.", 1},
        {"wordInOtherPlaces", "KJV",
         "UPDATE SearchWordVerses SET Positions = x'0101' WHERE Offset = 1",
         "SearchWordVerses has other verses or places for the word \"10001001\" than "
         "SearchText.",
         1},
        {"wordWithoutVerses", "KJV", "DELETE FROM SearchWordVerses WHERE Offset = 1",
         "SearchWordVerses has other verses or places for the word \"10001001\" than "
         "SearchText.", 1},
        {"verseOfNoWord", "KJV", "INSERT INTO SearchWordVerses VALUES(2, x'01', x'0100')",
         "SearchWordVerses has 31106 rows for the 31105 words of SearchText.", 1},
        {"noSource", "KJV", "DELETE FROM ModuleInfo WHERE Key = 'SourceName'",
         "ModuleInfo lacks the key SourceName.", 1},
        {"blobInDictionary", "Easton", "INSERT INTO DictionaryTable VALUES(x'01', 'x')",
         "1 rows of DictionaryTable have a Code of another type than text.", 1},
        {"emptyDictionary", "Easton", "DELETE FROM DictionaryTable", "DictionaryTable is empty.", 1},
        {"wordInLexicon", "Greek", "INSERT INTO DictionaryTable VALUES('G26', 'x')",
         "1 rows of DictionaryTable have a Code of another type than integer.", 1},
        {"noTable", "Greek", "DROP TABLE DictionaryTable", "Table DictionaryTable is missing.", 1},
        {"wordsOfAnotherVerse", "KJV",
         "UPDATE SearchText SET Words = (SELECT Words FROM SearchText WHERE Code = 1001002) "
         "WHERE Code = 1001001",
         "SearchText has other words for 1001001 (Gen 1:1) than its text: word 4 is \"1001002\" "
         "where the text has \"1001001\".",
         1},
        {"textRewrittenWordsLeft", "KJV",
         "UPDATE BibleTable SET Text = '\\cf1 Gen 1:3\\cf2 And there was light' WHERE Code = 1001003",
         "SearchText has other words for 1001003 (Gen 1:3) than its text: word 1 is \"fixture\" "
         "where the text has \"and\".",
         1},
        {"wordLost", "KJV", "UPDATE SearchText SET Words = ' fixture words of ' WHERE Code = 1001004",
         "SearchText has other words for 1001004 (Gen 1:4) than its text: word 4 is nothing where "
         "the text has \"1001004\".",
         1},
        {"wordsWithoutBlanksAround", "KJV",
         "UPDATE SearchText SET Words = 'fixture words of 1001005' WHERE Code = 1001005",
         "SearchText has other words for 1001005 (Gen 1:5) than its text: the words are spaced "
         "otherwise.",
         1},
        {"allWordsShifted", "KJV",
         "UPDATE SearchText SET Words = (SELECT Words FROM SearchText AS next "
         "WHERE next.Code > SearchText.Code ORDER BY next.Code LIMIT 1) WHERE Code < 1002001",
         "SearchText has other words for 1001001 (Gen 1:1) than its text: word 4 is \"1001002\" "
         "where the text has \"1001001\".",
         ReportedRowProblems + 1},
        {"shuffledLexicon", "Greek",
         "UPDATE DictionaryTable SET Code = CASE Code WHEN 430 THEN 5705 WHEN 5705 THEN 430 "
         "ELSE Code END",
         "Row 3 of DictionaryTable has the key 430 after 5705.", 1},
        {"repeatedNumber", "Greek", "UPDATE DictionaryTable SET Code = 26 WHERE Code = 430",
         "Row 2 of DictionaryTable repeats the key 26.", 1},
        {"dictionaryOutOfOrder", "Easton", "UPDATE DictionaryTable SET Code = 'Zion' WHERE Code = 'Abba'",
         "Row 3 of DictionaryTable has the key Abel after Zion.", 1},
        {"repeatedHeadwordInAnotherCase", "Easton",
         "UPDATE DictionaryTable SET Code = 'AARON' WHERE Code = 'Abba'",
         "Row 2 of DictionaryTable repeats the key AARON.", 1},
        {"emptyCommentary", "MHCC", "DELETE FROM CommentaryTable; DELETE FROM CommentaryVerse",
         "CommentaryTable is empty.", 1},
        {"verseOfAMissingComment", "MHCC", "DELETE FROM CommentaryTable WHERE Code = 2",
         "CommentaryVerse leads 43003001 (John 3:1) to entry 2, which is not there.", 3},
        {"commentOfNoVerse", "MHCC", "DELETE FROM CommentaryVerse WHERE Entry = 3",
         "Entry 3 of CommentaryTable covers no verse.", 1},
        {"verseOutsideTheCanon", "MHCC", "UPDATE CommentaryVerse SET Code = 43003037 WHERE Code = 43003003",
         "CommentaryVerse holds 43003037, which is no verse of the canon.", 1},
        {"commentsOutOfOrder", "MHCC", "UPDATE CommentaryVerse SET Code = 1001002 WHERE Entry = 3",
         "Entry 3 of CommentaryTable begins at 1001002 (Gen 1:2), before the entry ahead of it "
         "(43003001 (John 3:1)).",
         1},
        {"noVerseTable", "MHCC", "DROP TABLE CommentaryVerse", "Table CommentaryVerse is missing.", 1},
        {"blobComment", "MHCC", "UPDATE CommentaryTable SET Text = x'00' WHERE Code = 1",
         "1 rows of CommentaryTable have a Text that is not text.", 1},
        {"introductionAfterTheFirstVerse", "MHCC",
         "UPDATE CommentaryIntroduction SET Code = 43003002 WHERE Code = 43003001",
         "CommentaryIntroduction holds 43003002 (John 3:2), which is not the first verse of a "
         "chapter of the canon.",
         1},
        {"introductionOutsideTheCanon", "MHCC",
         "UPDATE CommentaryIntroduction SET Code = 43022001 WHERE Code = 43003001",
         "CommentaryIntroduction holds 43022001, which is not the first verse of a chapter of the "
         "canon.",
         1},
        {"blankIntroduction", "MHCC", "UPDATE CommentaryIntroduction SET Text = ' ' WHERE Code = 1001001",
         "CommentaryIntroduction has an empty Text for 1001001 (Gen 1:1).", 1},
        {"blobIntroduction", "MHCC", "UPDATE CommentaryIntroduction SET Text = x'00' WHERE Code = 1001001",
         "CommentaryIntroduction has a Text for 1001001 (Gen 1:1) that is not text.", 1},
        {"renamedIntroductionColumn", "MHCC",
         "ALTER TABLE CommentaryIntroduction RENAME COLUMN Text TO T",
         "Table CommentaryIntroduction has the columns (Code INTEGER, T TEXT), not (Code INTEGER, Text TEXT).",
         1},
    };
    // Rows are checked by position, which explains some counts. Swapping rowids 2 and 3 makes two
    // rows wrong; 40000 is merely a free rowid to pass through, above the 31102 in use. Deleting
    // the last verse, Rev 22:21, moves no other row, so only the total is reported.
    for (const Damage& damage : damages) {
        // Many rows damage the same module, so the name is what tells them apart when one fails.
        SCOPED_TRACE(damage.name);
        const QString code = QString::fromUtf8(damage.code);
        // The entries are chosen to suit the damage. In the lexicon, exchanging 430 and 5705 gives
        // 26, 5705, 430, 5706, so row 3 is the first out of order. In the dictionary, Abba renamed
        // to Zion puts Abel after it, and renamed to AARON repeats Aaron, as case is ignored. In
        // the commentary, entry 2 covers three verses, so deleting it leaves three verses leading
        // nowhere. John 3 ends at verse 36 and John at chapter 21, which puts 43003037 and
        // 43022001 outside the canon.
        if (code == u"KJV")
            m_modules.WriteBible(code);
        else if (code == u"Easton")
            m_modules.WriteDictionary(code, {{"Aaron", "brother of Moses"}, {"Abba", "father"},
                                             {"Abel", "breath"}});
        else if (code == u"MHCC")
            m_modules.WriteCommentary(code,
                                      {{{1001001}, "creation"},
                                       {{43003001, 43003002, 43003003}, "Nicodemus"},
                                       {{43003022}, "testimony"}},
                                      {{1001001, "Genesis"}, {43003001, "John 3"}});
        else
            m_modules.WriteLexicon(code, {{26, "agape"}, {430, "anechomai"}, {5705, "heos"},
                                           {5706, "x"}});
        // SQL that fails would leave the module sound and the row testing nothing, so the test
        // stops here with the database's message.
        ASSERT_EQ(m_modules.Execute(code, QString::fromUtf8(damage.sql)), QString());
        const ModuleCheckReport report = Check(code);
        // Must be an ASSERT: a sound report has no problems, and taking the first of an empty list
        // is not allowed.
        ASSERT_FALSE(report.Sound());
        EXPECT_EQ(report.problems.first(), QString::fromUtf8(damage.firstProblem));
        // On a mismatch all problems are printed, since the number alone does not show which one
        // is new or missing.
        EXPECT_EQ(report.problems.size(), damage.problemCount)
            << report.problems.join(u'\n').toStdString();
    }
}

// The command itself: its output and exit status.
class VerifyCommandTest : public VerifyTest {
protected:
    struct Result {
        // Not a status these tests expect, so a result that was never filled in cannot pass for
        // one.
        int exitCode = -1;
        // Standard output only: verify prints its findings there, and standard error is dropped.
        QString output;
    };

    // Puts "verify" before the arguments and passes the password in the environment variable that
    // ModulePasswordVariable names, so a test can give a wrong one without touching the module.
    [[nodiscard]] Result Run(const QStringList& arguments, const QString& password) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        environment.insert(QLatin1String(ModulePasswordVariable), password);
        const ToolRun run = RunTool(QStringList{"verify"} + arguments, environment);
        return {run.exitCode, run.output};
    }

    // Serves as the configuration directory of the run, so that settings on the machine have no
    // part in the result.
    QTemporaryDir m_config;
};

// Follows the command through its outcomes: a sound module, a module with a problem, a password
// that does not fit, and no file at all.
TEST_F(VerifyCommandTest, PrintsOkAndExitsZeroOnlyForASoundModule)
{
    // The writers return the path of the file, which the command takes as its argument and puts
    // before each problem it prints.
    const QString good = m_modules.WriteBible(QStringLiteral("KJV"));
    // A real module with too few verses: it opens with the right password and fails on its
    // content, unlike the wrong password below.
    const QString shortBible = m_modules.WriteShortBible(QStringLiteral("Short"), 100);
    const QString password = FixtureModules::Password();

    const Result sound = Run({good}, password);
    EXPECT_EQ(sound.exitCode, 0);
    // The whole output is compared, so a sound module gets this one line and nothing more.
    EXPECT_EQ(sound.output, QStringLiteral("OK: bible module, 31102 rows\n"));

    const Result tooShort = Run({shortBible}, password);
    EXPECT_EQ(tooShort.exitCode, 1);
    // Looks for one line among possibly several, because a Bible cut to 100 verses may give rise
    // to other problems too.
    EXPECT_TRUE(tooShort.output.contains(
        QStringLiteral("%1: BibleTable has 100 rows; a Bible has 31102.\n").arg(shortBible)))
        << tooShort.output.toStdString();

    // The module that has just passed is used again, so the added letter in the password is the
    // only thing that can make it fail.
    const Result wrongPassword = Run({good}, password + u'x');
    EXPECT_EQ(wrongPassword.exitCode, 1);
    // One line for the whole file: without the password the content cannot be read, so no further
    // problems may be listed.
    EXPECT_EQ(wrongPassword.output, QStringLiteral("%1: Not a valid password.\n").arg(good));

    // A call without a file is a usage error and gets 2, apart from the 1 of a module that fails
    // its check.
    EXPECT_EQ(Run({}, password).exitCode, 2);
}

} // namespace
