/*
 * Runs the tool's reading commands through RunTool against small modules and checks exit status,
 * standard output and standard error. The fixture writes a Bible, a dictionary and a lexicon
 * before each test; a test then adds, replaces or damages modules by code and calls Run, so
 * modules must be on disk before the call. Many tests are tables of argument lists with the result
 * expected of each. The statuses follow one pattern: 0 for success, 2 for arguments the tool
 * rejects, 1 for a request it accepts but cannot meet.
 */
#include "core/scripture/canon.h"
#include "support/fixturemodules.h"
#include "support/toolrun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// versora-tool chapter, commentary, compare and lookup, run as the user runs them, on fixture
// modules.

namespace {

// The test framework builds a new object of this class for each test, so the module set and both
// directories start afresh every time.
class ReaderCommandsTest : public ::testing::Test {
protected:
    // Verse codes are book * 1000000 + chapter * 1000 + verse, so 1003016 is Gen 3:16. A test that
    // writes KJV again replaces this one and with it the text planted here.
    void SetUp() override
    {
        m_modules.WriteBible(QStringLiteral("KJV"), {{1003016, "Unto the woman he said"}});
        // The colour word \cf2 is planted so that the lookups show it being taken out: they expect
        // "Grace favour" and nothing of the markup.
        m_modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "\\cf2 favour"}});
        m_modules.WriteLexicon(QStringLiteral("Greek"), {{430, "anechomai"}});
    }

    // Starts the tool once and returns its exit code and both output streams. Each call reads the
    // modules as they are at that moment, so a test may change them between two runs.
    ToolRun Run(const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A configuration directory of its own keeps the settings of whoever runs the tests from
        // changing what the tool prints.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configuration.path());
        return RunTool(arguments, environment);
    }

    FixtureModules m_modules;
    QTemporaryDir m_configuration;
    // Stays empty: its path is given to --modules where a test needs a place with no modules at
    // all.
    QTemporaryDir m_noModules;
};

// The label of each line is checked against its position, so a verse that is missing, doubled or
// out of order fails the test, not only a wrong count.
TEST_F(ReaderCommandsTest, ChapterPrintsOneLinePerVerseBeginningWithItsLabel)
{
    struct Case {
        QStringList arguments;
        const char* abbreviation;
        qint32 chapter, verses;
    };
    // The reference may be one argument or several, and a verse in it is ignored: "Revelation of
    // John 22:3" still prints all 21 verses of chapter 22. The label uses the short name whatever
    // name was typed.
    const Case cases[] = {
        {{"chapter", "KJV", "Gen 1"}, "Gen", 1, 31},
        {{"chapter", "kjv", "Song", "of", "Solomon", "2"}, "Song", 2, 17},
        {{"chapter", "KJV", "Revelation of John 22:3"}, "Rev", 22, 21},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // The output ends in a newline, which would otherwise give an empty last part and one line
        // too many.
        const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
        // Must be an ASSERT, since the loop below indexes the lines up to this count.
        ASSERT_EQ(lines.size(), c.verses);
        for (qint32 verse = 1; verse <= c.verses; ++verse) {
            const QString label = QStringLiteral("%1 %2:%3")
                                      .arg(QLatin1String(c.abbreviation))
                                      .arg(c.chapter)
                                      .arg(verse);
            EXPECT_TRUE(lines.at(verse - 1).startsWith(label)) << lines.at(verse - 1).toStdString();
        }
    }
}

// Works by comparison: the same chapter is printed from a sound and from a damaged Bible, and
// every verse that was not damaged must come out identical. The damaged verses are the even ones
// from 2 to 12, so each is followed by a sound verse in which any spill would show.
TEST_F(ReaderCommandsTest, ADamagedVerseKeepsToItsOwnLine)
{
    // Each of these once ran its verse into the next or hid the rest of the
    // chapter.
    const FixtureVerses damaged = {
        {1002002, {"a lone backslash \\", "a lone backslash"}},
        {1002004, {"an ignored destination \\*", "an ignored destination"}},
        {1002006, {"a dash without its fallback \\u8212", "a dash without its fallback"}},
        {1002008, {"binary data \\bin900 x", "binary data"}},
        {1002010, {"{\\b{\\*{\\i three groups open", "three groups open"}},
        {1002012, {"a brace too many}", "a brace too many"}},
    };
    m_modules.WriteBible(QStringLiteral("WEB"), damaged);
    // KJV can serve as the measure because the fixture fills verses without a given text alike in
    // both modules, and the one verse given to KJV lies in chapter 3.
    const ToolRun sound = Run({"chapter", "KJV", "Gen 2"});
    const ToolRun run = Run({"chapter", "WEB", "Gen 2"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList soundLines = sound.output.split(u'\n');
    const QStringList lines = run.output.split(u'\n');
    // Equal line counts show that no verse was split or joined, and make the indexing below valid
    // for both lists.
    ASSERT_EQ(lines.size(), soundLines.size()) << run.output.toStdString();
    for (qint32 verse = 1; verse <= 25; ++verse) {
        const QString& line = lines.at(verse - 1);
        // A damaged verse need only begin with its own label; how much of its text survives is
        // left open here.
        if (damaged.contains(EncodeVerseCode({1, 2, verse})))
            EXPECT_TRUE(line.startsWith(QStringLiteral("Gen 2:%1").arg(verse))) << line.toStdString();
        else
            EXPECT_EQ(line, soundLines.at(verse - 1));
    }
}

// The rows cover the ways an entry is found: the whole headword, its beginning in another case
// ("GRA" finds Grace), and a number in angle brackets. A dictionary entry is printed after its
// headword, a lexicon entry without its number.
TEST_F(ReaderCommandsTest, LookupPrintsTheDocumentAsText)
{
    struct Case {
        QStringList arguments;
        const char* output;
    };
    const Case cases[] = {
        {{"lookup", "grace"}, "Grace favour\n"},
        {{"lookup", "GRA", "--dictionary", "easton"}, "Grace favour\n"},
        {{"lookup", "<430>", "--book", "40"}, "anechomai\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.output.toStdString(), c.output);
    }
    // A reference in braces leads to a Bible verse instead of a dictionary, here to the text that
    // SetUp planted in KJV.
    const ToolRun verse = Run({"lookup", "{Gen-3-16}"});
    EXPECT_EQ(verse.exitCode, 0);
    EXPECT_TRUE(verse.output.startsWith(u"Gen 3:16")) << verse.output.toStdString();
    EXPECT_TRUE(verse.output.contains(u"Unto the woman he said"));
}

// The comment that covers a verse, under the verses it covers; a verse
// without one, a code that is no commentary and a module of another kind
// fail with a message and no comment. On the first verse of a chapter its
// introduction comes first, under its caption, as the page shows it, with
// or without a comment after it.
TEST_F(ReaderCommandsTest, CommentaryPrintsTheCommentCoveringTheVerse)
{
    // One comment covers John 3:1 to 3:3, and the introductions belong to chapters 3 and 4.
    // Chapter 4 has no comment, so its introduction can be tested alone. The escaped braces must
    // be printed as braces, while the colour words vanish with the blank that ends them: "\cf2 ."
    // leaves only the full stop.
    m_modules.WriteCommentary(
        QStringLiteral("MHCC"),
        {{{43003001, 43003002, 43003003},
          QStringLiteral("\\cf2 \\b Verses 1-3\\b0 \\par Nicodemus came by night \\cf5 \\{Ps-23-1\\}\\cf2 .")}},
        {{43003001, QStringLiteral("\\cf2 The new birth")}, {43004001, QStringLiteral("\\cf2 At the well")}});
    // TDavid is a known commentary code, so with a Bible written under it the command gets past
    // the code check and fails only on the kind of module, with 1 and not 2.
    m_modules.WriteBible(QStringLiteral("TDavid"));
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* output;
        const char* message; // in standard error
    };
    // John 3:3 finds the comment that begins at 3:1 and prints its whole range, but no
    // introduction, as it is not the first verse. John 4:1 prints its introduction and still exits
    // with 1, for want of a comment. Scofield is known but was never written, hence 1, while KJV
    // is no commentary code at all, hence 2.
    const Case cases[] = {
        {{"commentary", "MHCC", "John 3:1"}, 0,
         "Introduction to John 3\nThe new birth\n\n"
         "John 3:1\u20133 (MHCC)\nVerses 1-3\nNicodemus came by night {Ps-23-1}.\n", ""},
        {{"commentary", "MHCC", "John 4:1"}, 1, "Introduction to John 4\nAt the well\n\n",
         "versora-tool: MHCC has no comment on John 4:1\n"},
        {{"commentary", "mhcc", "jn", "3", "3"}, 0,
         "John 3:1\u20133 (MHCC)\nVerses 1-3\nNicodemus came by night {Ps-23-1}.\n", ""},
        {{"commentary", "MHCC", "John 3:4"}, 1, "", "versora-tool: MHCC has no comment on John 3:4\n"},
        {{"commentary", "MHCC", "John 3:37"}, 2, "", "not a verse of the Bible: John 3 has 36 verses"},
        {{"commentary", "KJV", "John 3:1"}, 2, "", "'KJV' is not a commentary (known: MHCC Scofield TDavid)"},
        {{"commentary", "TDavid", "Ps 23:1"}, 1, "", "is a Bible translation, not a commentary."},
        {{"commentary", "Scofield", "John 3:1"}, 1, "", "Could not find file"},
        {{"commentary", "MHCC"}, 2, "", "usage"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The expected text has an en dash, so it must be decoded as UTF-8; as Latin-1 it would
        // become several characters.
        EXPECT_EQ(run.output, QString::fromUtf8(c.output));
        // An empty message is contained in any string, so such rows put no condition on standard
        // error.
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
    }
}

// The verse in every installed translation in the order of the tabs; one
// that lacks it says so in its line, one that cannot be read on standard
// error, and the others are printed all the same.
TEST_F(ReaderCommandsTest, ComparePrintsTheVerseInEveryTranslationLedByItsCode)
{
    m_modules.WriteBible(QStringLiteral("KJV"), {{43003016, "For God so loved the world"}});
    // With only 100 rows this Bible has Gen 1:1 but not John 3:16, which gives one verse both
    // translations hold and one that WEB lacks.
    m_modules.WriteShortBible(QStringLiteral("WEB"), 100,
                              {{1001001, "In the beginning, God created"}});
    // A translation without the verse is no failure: the status stays 0.
    const ToolRun both = Run({"compare", "jn", "3:16"});
    EXPECT_EQ(both.exitCode, 0) << both.errors.toStdString();
    EXPECT_EQ(both.output,
              QStringLiteral("KJV For God so loved the world\nWEB (not in this translation)\n"));
    EXPECT_TRUE(Run({"compare", "Gen 1:1"}).output.contains(u"WEB In the beginning, God created\n"));

    QFile damaged(m_modules.Path(QStringLiteral("BBE")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a module");
    // The bytes must reach the file before the tool, which opens it by itself, is started.
    damaged.close();
    const ToolRun withDamaged = Run({"compare", "John 3:16"});
    EXPECT_EQ(withDamaged.exitCode, 1);
    // The unreadable module adds nothing to standard output, not even a line with its code; only
    // the status and standard error tell of it.
    EXPECT_EQ(withDamaged.output, both.output);
    EXPECT_TRUE(withDamaged.errors.startsWith(u"versora-tool: BBE: ")) << withDamaged.errors.toStdString();

    // A missing reference and a verse past the end of its chapter (John 3 has 36) are both usage
    // errors, found before anything is printed.
    for (const QStringList& wrong : {QStringList{"compare"}, QStringList{"compare", "John 3:37"}}) {
        const ToolRun run = Run(wrong);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_TRUE(run.errors.contains(u"usage: versora-tool compare REF"));
    }
}

TEST_F(ReaderCommandsTest, FailuresGoToStandardErrorWithANonZeroStatus)
{
    m_modules.WriteBytes(QStringLiteral("Smith"), QByteArray(4096, 'x'));
    // ESV is a translation code, but the module under it is a dictionary, so the code is accepted
    // and the content refused.
    m_modules.WriteDictionary(QStringLiteral("ESV"), {{"Grace", "favour"}});
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // The Bible has 66 books, so --book 67 is rejected with 2. The book also decides the lexicon:
    // the Greek one holds 430, yet "<430>" asked from book 1 finds nothing.
    const Case cases[] = {
        {{"chapter"}, 2, "usage"},
        {{"chapter", "KJV"}, 2, "usage"},
        {{"chapter", "XYZ", "Gen 1"}, 2, "not a translation"},
        {{"chapter", "../KJV", "Gen 1"}, 2, "not a translation"},
        {{"chapter", "KJV", "Gen 51"}, 2, "not a chapter of the Bible: Genesis has 50 chapters"},
        {{"chapter", "WEB", "Gen 1"}, 1, "Run-time error"},
        {{"chapter", "ESV", "Gen 1"}, 1, "is a dictionary module, not a Bible translation."},
        {{"lookup"}, 2, "usage"},
        {{"lookup", "grace", "--book"}, 2, "needs a value"},
        {{"lookup", "grace", "--book", "67"}, 2, "--book"},
        {{"lookup", "grace", "--dictionary", "KJVD"}, 1, "not installed"},
        {{"lookup", "<430"}, 1, "nothing to show"},
        {{"lookup", "<430>", "--book", "1"}, 1, "nothing to show"},
        {{"lookup", "grace", "--dictionary", "Smith"}, 1, "Run-time error"},
        {{"lookup", "grace", "--modules", m_noModules.path()}, 1, "No dictionary is installed."},
        {{"lookup", "{Gen-1-1}", "--modules", m_noModules.path()}, 1, "no Bible module"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
    }
}

// Every command takes a module code by one rule: a known code in any case;
// anything else is no translation or dictionary, with status 2; a known
// module that is missing fails with 1.
TEST_F(ReaderCommandsTest, ModuleCodesFollowOneRuleInEveryCommand)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message; // begins standard error; nothing for none
    };
    // The list of known translations is left open after WEB, since more codes may follow, while
    // the list of dictionaries is closed and so checked whole. The missing dictionary is asked for
    // as "kjvd" and reported as KJVD, the spelling of the module's own code.
    const Case cases[] = {
        {{"chapter", "kjv", "Gen 3"}, 0, nullptr},
        {{"search", "kjv", "woman"}, 0, nullptr},
        {{"lookup", "grace", "--dictionary", "EASTON"}, 0, nullptr},
        {{"chapter", "Xyz", "Gen 3"},
         2,
         "versora-tool: 'Xyz' is not a translation (known: KJV WEB"},
        {{"search", "Xyz", "woman"}, 2, "versora-tool: 'Xyz' is not a translation (known: KJV WEB"},
        {{"search", "../KJV", "woman"}, 2, "versora-tool: '../KJV' is not a translation"},
        {{"lookup", "grace", "--dictionary", "Xyz"},
         2,
         "versora-tool: 'Xyz' is not a dictionary (known: Easton KJVD Smith)"},
        {{"chapter", "web", "Gen 3"}, 1, "Versora: Run-time error"},
        {{"search", "web", "woman"}, 1, "Versora: Run-time error"},
        {{"lookup", "grace", "--dictionary", "kjvd"}, 1, "versora-tool: the dictionary 'KJVD'"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, c.exitCode);
        // A null message demands an empty standard error, so a successful command may not print
        // even a warning.
        if (c.message)
            EXPECT_TRUE(run.errors.startsWith(QString::fromUtf8(c.message)))
                << run.errors.toStdString();
        else
            EXPECT_EQ(run.errors, QString());
    }
}

// A built-in code is known without the further modules being read; one of
// those is still known by its code in any case.
TEST_F(ReaderCommandsTest, AFurtherTranslationIsKnownByItsCodeInAnyCase)
{
    m_modules.WriteBible(QStringLiteral("Mine"), {{1003016, "Unto the woman he said"}});
    const ToolRun run = Run({"search", "mINE", "woman"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Only the planted verse has the word, so the output is its reference and the count.
    EXPECT_EQ(run.output, QStringLiteral("Gen 3:16\n1 results\n"));
}

// A named pipe would keep a command waiting for a writer for ever; it is
// told as any other file that is no module.
TEST_F(ReaderCommandsTest, APipeUnderAModuleNameIsNoModule)
{
    // The path is kept because verify takes a file, while the other commands take a module code.
    const QString translation = m_modules.MakePipe(QStringLiteral("ESV"));
    m_modules.MakePipe(QStringLiteral("KJVD"));
    const QStringList commands[] = {
        {"chapter", "ESV", "Gen 1"},
        {"search", "ESV", "grace"},
        {"lookup", "grace", "--dictionary", "KJVD"},
        {"verify", translation},
    };
    for (const QStringList& arguments : commands) {
        const ToolRun run = Run(arguments);
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // verify prints its problems as its findings, on standard output.
        const QString said = run.errors + run.output;
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(said.contains(u"is not a Versora module: it is not a regular file"))
            << said.toStdString();
    }
}

// A look-up that finds nothing, or fails, says so on standard error and
// leaves standard output empty, so that a script can trust both.
TEST_F(ReaderCommandsTest, LookupsThatFindNothingFailWithoutOutput)
{
    m_modules.WriteBytes(QStringLiteral("Smith"), QByteArray(4096, 'x'));
    // A second directory lets one row meet an unreadable KJV through --modules while the others go
    // on using the fixture's sound one.
    QTemporaryDir brokenBible;
    {
        // The inner block ends the life of the file object, which closes it and writes out its
        // bytes before the tool runs.
        QFile kjv(brokenBible.filePath(QStringLiteral("KJV.vrd")));
        ASSERT_TRUE(kjv.open(QIODevice::WriteOnly));
        kjv.write(QByteArray(4096, 'x'));
    }
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // A headword is matched by its beginning only one way: "gra" finds Grace, but "gracex" does
    // not. The letter in "<H430>" does not lead away from the Greek lexicon that book 40 selects,
    // and Genesis ends at chapter 50, so {Gen-51-1} names nothing.
    const Case cases[] = {
        {{"lookup", "{Xyz-1-1}"}, "versora-tool: {Xyz-1-1} names no verse of the Bible\n"},
        {{"lookup", "{Gen-999-999}"}, "versora-tool: {Gen-999-999} names no verse of the Bible\n"},
        {{"lookup", "{Gen-0-0}"}, "versora-tool: {Gen-0-0} names no verse of the Bible\n"},
        {{"lookup", "{Gen-51-1}"}, "versora-tool: {Gen-51-1} names no verse of the Bible\n"},
        {{"lookup", "<99999>", "--book", "40"}, "versora-tool: the Greek lexicon has no entry 99999\n"},
        {{"lookup", "<H430>", "--book", "40"}, "versora-tool: the Greek lexicon has no entry H430\n"},
        {{"lookup", "gracex", "--dictionary", "easton"},
         "versora-tool: the dictionary Easton has no entry beginning with 'gracex'\n"},
        {{"lookup", "grace", "--dictionary", "Smith"}, "Run-time error"},
        {{"lookup", "{Gen-1-1}", "--modules", brokenBible.path()}, "Run-time error"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, QString());
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
    }
}

} // namespace
