/*
 * Tests the two look-ups of DictionaryModule: by the beginning of a headword, and by number in a
 * lexicon. The fixture writes small modules, which are opened and queried with ordinary, hostile
 * and unknown words. One test inspects SQLite's query plan for the prefix statement, and the last
 * removes the table to see which error the look-ups raise.
 */
#include "core/modules/dictionarymodule.h"

#include "support/fixturemodules.h"

#include <gtest/gtest.h>

namespace {

DictionaryModule OpenFixture(const FixtureModules& modules, const QString& code)
{
    return DictionaryModule::Open(modules.Path(code), FixtureModules::Password());
}

// Outside text goes in as a bound value and cannot change the statement.
TEST(DictionaryModule, LookedUpWordsAreValuesNeverSql)
{
    FixtureModules modules;
    modules.WriteDictionary(QStringLiteral("Easton"), {{"Lord's Supper", "a"},
                                                       {"Lord", "b"},
                                                       {"100%", "c"},
                                                       {"grace", "d"}});
    const DictionaryModule easton = OpenFixture(modules, QStringLiteral("Easton"));
    // "Lord's" must pass over the headword "Lord", because a headword has to begin with the word
    // typed and not the reverse. The quoted OR clause would match every row if it were pasted into
    // the SQL; as a value it matches none. "GRACE" shows that case is ignored.
    const struct {
        const char* word;
        const char* headword; // nullptr: not found
    } cases[] = {
        {"Lord's", "Lord's Supper"},
        {"GRACE", "grace"},
        {"x' OR '1'='1", nullptr},
        {"'; DROP TABLE DictionaryTable; --", nullptr},
        {"100", "100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const std::optional<DictionaryEntry> entry =
            easton.FirstEntryBeginningWith(QString::fromUtf8(c.word));
        ASSERT_EQ(entry.has_value(), c.headword != nullptr);
        if (entry) {
            EXPECT_EQ(entry->headword, QString::fromUtf8(c.headword));
        }
    }
    // Also shows that the table is still there after the DROP TABLE text was looked up.
    EXPECT_EQ(easton.FirstEntryBeginningWith(QStringLiteral("grace"))->text, QStringLiteral("d"));

    modules.WriteLexicon(QStringLiteral("Greek"), {{26, "agape"}, {430, "anechomai"}});
    const DictionaryModule greek = OpenFixture(modules, QStringLiteral("Greek"));
    EXPECT_EQ(greek.LexiconEntry(QStringLiteral("430")), QStringLiteral("anechomai"));
    // A leading zero makes no difference, so the number is compared by value and not as text.
    EXPECT_EQ(greek.LexiconEntry(QStringLiteral("0430")), QStringLiteral("anechomai"));
    EXPECT_EQ(greek.LexiconEntry(QStringLiteral("431")), std::nullopt);
    // Text that merely starts with a known number is not cut down to it: the result is nothing,
    // not the entry for 430.
    EXPECT_EQ(greek.LexiconEntry(QStringLiteral("430 or 1=1")), std::nullopt);
}

// Our LIKE keeps SQLite from using the index for it: the lookup must read a
// range of the index, in its order, not every row.
TEST(DictionaryModule, APrefixLookUpReadsARangeOfTheHeadwordIndex)
{
    FixtureModules modules;
    modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "favour"}});
    const ModuleDatabase module = modules.OpenDatabase(QStringLiteral("Easton"));
    // Explains the very statement the module uses, so a change to it is tested here. The plan is
    // made without running the query, so its parameters can stay unbound.
    const SqliteStatement plan = module.Prepare("explain query plan " + DictionaryPrefixStatement);
    QStringList steps;
    // Column 3 of a query plan row holds its readable description.
    while (sqlite3_step(plan.get()) == SQLITE_ROW)
        steps.append(SqliteColumnText(plan.get(), 3));
    // Exactly one step is allowed: a scan, or an added sort for the order, would change the list.
    // The two bounds on Code are the range of headwords that can match.
    EXPECT_EQ(steps, QStringList{
                         "SEARCH DictionaryTable USING INDEX DictionaryCode (Code>? AND Code<?)"});
}

// A look-up on a module that has lost its table: the user learns which
// module is damaged.
TEST(DictionaryModule, ALookUpOnAModuleWithoutItsTableNamesTheModule)
{
    FixtureModules modules;
    const QString path = modules.WriteDictionary(QStringLiteral("Easton"), {{"Grace", "favour"}});
    ASSERT_EQ(modules.Execute(QStringLiteral("Easton"), QStringLiteral("DROP TABLE DictionaryTable")),
              QString());
    // Opening succeeds without the table, unlike a commentary that lacks CommentaryVerse, so the
    // fault comes out at the first look-up.
    const DictionaryModule easton = OpenFixture(modules, QStringLiteral("Easton"));
    // Built with the function for such errors, so the test fixes the reason and the path while the
    // shared wording may change.
    const QString expected =
        NotAModuleError(path, QStringLiteral("it has no table DictionaryTable")).Description();
    try {
        (void)easton.FirstEntryBeginningWith(QStringLiteral("gr"));
        ADD_FAILURE() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Description(), expected);
    }
    // The look-up by number must report the same fault, since it does not pass through the one
    // above.
    try {
        (void)easton.LexiconEntry(QStringLiteral("430"));
        ADD_FAILURE() << "no error";
    } catch (const ModuleError& error) {
        EXPECT_EQ(error.Description(), expected);
    }
}

} // namespace
