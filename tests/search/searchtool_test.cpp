/*
 * Runs the tool's search command with argument lists and checks its exit code, standard output and
 * standard error. The cases on a single translation share one KJV fixture, written once before the
 * suite, while the --all cases build three translations anew for each test. Exit code 0 goes with
 * a search that ran, even without hits, 2 with arguments that are refused, and 1 with a module
 * that is missing or cannot be searched, or with none installed.
 */
#include "support/fixturemodules.h"
#include "support/toolrun.h"

#include "core/search/searchrequest.h"

#include <gtest/gtest.h>

namespace {

// The search command on the fixture modules.
ToolRun RunSearch(const QStringList& arguments)
{
    return RunTool(QStringList{QStringLiteral("search")} + arguments);
}

// Used by the parameterized suite and by the loop over the --all cases, which apply the same
// checks to it.
struct ToolCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString output;
    QString errorPart; // found in standard error
};

void PrintTo(const ToolCase& c, std::ostream* out)
{
    *out << c.name;
}

const QString NoOutput;

// The hits follow from the verses written in SetUpTestSuite. On the command line books count from
// 1, so 66 is Revelation and 67 is refused. A reversed range covers the same books: from
// Revelation to Psalms leaves out Genesis 1:2 but keeps John and Revelation. The wildcard rows use
// three or more characters to get past the minimum length; taken as SQL patterns, %%% would match
// any verse of that length and l_mb would match lamb. After a double dash, --fast is text to
// search for and no longer an unknown option.
std::vector<ToolCase> ToolCases()
{
    return {
        {"EveryWordPartialByDefault",
         {"KJV", "lamb"},
         0,
         "Gen 1:2\nJohn 1:29\nRev 5:6\n3 results\n",
         {}},
        {"WordsJoinIntoOnePhrase",
         {"KJV", "--mode", "phrase", "the", "lamb"},
         0,
         "Gen 1:2\nJohn 1:29\n2 results\n",
         {}},
        {"AnyWordsFromAbbreviationToNumber",
         {"KJV", "--mode", "any", "--from", "matt", "--to", "66", "lamb", "shepherd"},
         0,
         "Matt 1:1\nJohn 1:29\nRev 5:6\n3 results\n",
         {}},
        {"FullBookNamesInAnyCase",
         {"KJV", "--from", "REVELATION OF JOHN", "--to", "psalms", "lamb"},
         0,
         "John 1:29\nRev 5:6\n2 results\n",
         {}},
        {"WholeWords", {"KJV", "--whole-words", "Lamb"}, 0, "Gen 1:2\nJohn 1:29\n2 results\n", {}},
        {"NoHit", {"KJV", "zebulun"}, 0, "0 results\n", {}},
        {"PercentSignsAreNoWildcards", {"KJV", "%%%"}, 0, "0 results\n", {}},
        {"UnderscoresAreNoWildcards", {"KJV", "___"}, 0, "0 results\n", {}},
        {"AnUnderscoreInAWordIsNoWildcard", {"KJV", "l_mb"}, 0, "0 results\n", {}},
        {"TooShort", {"KJV", "ab"}, 2, NoOutput, "at least 3 characters"},
        {"SpacesOnly", {"KJV", "   "}, 2, NoOutput, "no word"},
        {"UnknownMode", {"KJV", "--mode", "all", "lamb"}, 2, NoOutput, "'all' is not understood"},
        {"UnknownBook",
         {"KJV", "--from", "Hezekiah", "lamb"},
         2,
         NoOutput,
         "'Hezekiah' is not understood"},
        {"BookNumberOutsideTheCanon",
         {"KJV", "--to", "67", "lamb"},
         2,
         NoOutput,
         "'67' is not understood"},
        {"OptionWithoutValue", {"KJV", "lamb", "--to"}, 2, NoOutput, "--to needs a value"},
        {"UnknownOption", {"KJV", "--fast", "lamb"}, 2, NoOutput, "unknown option '--fast'"},
        {"NoText", {"KJV"}, 2, NoOutput, "needs a module code and the text"},
        {"CodeInAnyCase", {"kjv", "lamb"}, 0, "Gen 1:2\nJohn 1:29\nRev 5:6\n3 results\n", {}},
        {"UnknownCode",
         {"XYZ", "lamb"},
         2,
         NoOutput,
         "versora-tool: 'XYZ' is not a translation (known: KJV WEB"},
        {"CodeThatIsAPath", {"../KJV", "lamb"}, 2, NoOutput, "'../KJV' is not a translation"},
        {"MissingModule", {"WEB", "lamb"}, 1, NoOutput, "Could not find file"},
        {"TextAfterDoubleDash", {"KJV", "--", "--fast"}, 0, "0 results\n", {}},
    };
}

class SearchTool : public ::testing::TestWithParam<ToolCase> {
protected:
    static void SetUpTestSuite()
    {
        // A pointer ties the fixture's life to the suite: it is built before the first row runs
        // and destroyed after the last. Sharing it works because the rows only search it; a row
        // that changed the module would affect those after it.
        s_modules = new FixtureModules;
        // The texts make the options change the answer. Lambkin matches lamb only in partial
        // matching, so --whole-words drops Rev 5:6, and the shepherd of Gen 1:3 falls out only
        // when the range starts at Matthew.
        s_modules->WriteBible(QStringLiteral("KJV"), {{1001002, "the lamb"},
                                                      {1001003, "a shepherd"},
                                                      {40001001, "a shepherd"},
                                                      {43001029, "Behold the Lamb of God"},
                                                      {66005006, "stood a Lambkin"}});
    }
    static void TearDownTestSuite()
    {
        delete s_modules;
        s_modules = nullptr;
    }

    static FixtureModules* s_modules;
};

FixtureModules* SearchTool::s_modules = nullptr;

TEST_P(SearchTool, PrintsTheHitsOrSaysWhatIsWrong)
{
    const ToolCase& c = GetParam();
    const ToolRun run = RunSearch(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.errors);
    EXPECT_EQ(run.output, c.output);
    // An empty part demands a silent standard error. It needs its own check, since contains would
    // accept any text for an empty string.
    if (c.errorPart.isEmpty())
        EXPECT_EQ(run.errors, QString());
    else
        EXPECT_TRUE(run.errors.contains(c.errorPart)) << qPrintable(run.errors);
}

// The list stops at the limit, and the count says that more verses may
// answer.
TEST(SearchToolLimit, SaysTheListIsTheFirstOfTheHits)
{
    FixtureModules modules;
    // No verses are passed, so the module keeps its default text and the searched word has more
    // hits than the limit.
    modules.WriteBible(QStringLiteral("KJV"));
    // Every verse of the fixture says "fixture words of <code>".
    const ToolRun run = RunSearch({"KJV", "fixture"});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
    // One line for each listed hit and one for the count; the split has dropped the empty part
    // after the last newline. This is an assertion because first and last need a list that is not
    // empty.
    ASSERT_EQ(lines.size(), SearchHitLimit + 1);
    EXPECT_EQ(lines.first(), QStringLiteral("Gen 1:1"));
    // A single arg call replaces both places marked %1, so the two numbers are the same limit.
    EXPECT_EQ(lines.last(), QStringLiteral("%1 results (the first %1)").arg(SearchHitLimit));
}

// --all: every installed Bible in the order of the reader's tabs (the known
// codes in their order, then further modules), each under its code and
// count; one that cannot be searched is reported and the others printed.
class SearchToolAll : public ::testing::Test {
protected:
    void SetUp() override
    {
        // WEB is written before KJV, so output that starts with KJV shows that the order of
        // writing does not decide the order of printing.
        m_modules.WriteBible(QStringLiteral("WEB"), {{43001029, "Look, the Lamb of God!"}});
        m_modules.WriteBible(QStringLiteral("KJV"),
                             {{1001002, "the lamb"}, {43001029, "Behold the Lamb of God"}});
        m_modules.WriteBible(QStringLiteral("SpaRV"), {{43001029, "He aquí el Cordero de Dios"}});
    }

    FixtureModules m_modules;
};

TEST_F(SearchToolAll, PrintsEveryTranslationsHitsUnderItsCodeAndCount)
{
    // With --all no module code is expected, so what the options leave over is all text: Cordero
    // de is one phrase, found only in SpaRV. A translation without hits still prints its heading
    // with a count of 0.
    const ToolCase cases[] = {
        {"EveryWord",
         {"--all", "lamb"},
         0,
         "KJV: 2 results\nGen 1:2\nJohn 1:29\nWEB: 1 results\nJohn 1:29\nSpaRV: 0 results\n",
         {}},
        {"PhraseWithBooks",
         {"--mode", "phrase", "--from", "John", "--all", "Cordero", "de"},
         0,
         "KJV: 0 results\nWEB: 0 results\nSpaRV: 1 results\nJohn 1:29\n",
         {}},
        {"NoText", {"--all"}, 2, NoOutput, "needs the text to search for"},
        {"TooShort", {"--all", "ab"}, 2, NoOutput, "at least 3 characters"},
    };
    for (const ToolCase& c : cases) {
        const ToolRun run = RunSearch(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << qPrintable(run.errors);
        EXPECT_EQ(run.output, c.output) << c.name;
        if (c.errorPart.isEmpty())
            EXPECT_EQ(run.errors, QString()) << c.name;
        else
            EXPECT_TRUE(run.errors.contains(c.errorPart)) << c.name << qPrintable(run.errors);
    }
}

TEST_F(SearchToolAll, ATranslationThatCannotBeSearchedIsReportedAndTheOthersPrinted)
{
    // Replaces the sound WEB module from SetUp. WEB stands between KJV and SpaRV in the printing
    // order, so the SpaRV line shows that the run goes on after the failure.
    m_modules.WriteBytes(QStringLiteral("WEB"), "not a module");
    const ToolRun run = RunSearch({"--all", "lamb"});
    // One failed translation is enough for exit code 1, although the others were searched and
    // printed.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, QStringLiteral("KJV: 2 results\nGen 1:2\nJohn 1:29\nSpaRV: 0 results\n"));
    EXPECT_TRUE(run.errors.contains(u"WEB")) << qPrintable(run.errors);
}

TEST(SearchToolAllEmpty, SaysWhenNoTranslationIsInstalled)
{
    // No Bible is written, so --all finds nothing to search. The text itself is valid, hence exit
    // code 1 and not the 2 of refused arguments.
    FixtureModules modules;
    const ToolRun run = RunSearch({"--all", "lamb"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, QString());
    EXPECT_TRUE(run.errors.contains(u"no translation is installed")) << qPrintable(run.errors);
}

// The row names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SearchTool, ::testing::ValuesIn(ToolCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
