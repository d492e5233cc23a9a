/*
 * Checks that the two ways to a planted Bible give the same module: the copy that is changed in
 * place, and the fresh write through the module writer. The helpers open a module by its code and
 * read it back with SQL, so what is compared is what the tables hold. Both modules are held
 * against the same literal rows and tags, not merely against each other.
 */
#include "support/fixturemodules.h"

#include "core/modules/moduledatabase.h"
#include "core/scripture/canon.h"

#include <gtest/gtest.h>

namespace {

// Text and search words of one verse, read back from the module.
std::pair<QString, QString> ReadVerse(const FixtureModules& modules, const QString& code,
                                      quint32 verse)
{
    const ModuleDatabase module = modules.OpenDatabase(code);
    const SqliteStatement statement =
        module.Prepare(QStringLiteral("select BibleTable.Text, Words from BibleTable join SearchText "
                                      "on SearchText.Code = BibleTable.Code where BibleTable.Code = ?1"));
    sqlite3_bind_int64(statement.get(), 1, verse);
    // A verse missing from either table gives no joined row, and the empty pair returned then
    // matches none of the expected rows.
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return {};
    return {SqliteColumnText(statement.get(), 0), SqliteColumnText(statement.get(), 1)};
}

// The Strong's numbers tagged in the module, as "number@code".
QStringList StrongsTags(const FixtureModules& modules, const QString& code)
{
    const ModuleDatabase module = modules.OpenDatabase(code);
    const SqliteStatement statement =
        module.Prepare(QStringLiteral("select Number, Code from StrongsTag order by Number, Code"));
    QStringList tags;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        tags.append(QStringLiteral("%1@%2").arg(sqlite3_column_int64(statement.get(), 0))
                        .arg(sqlite3_column_int64(statement.get(), 1)));
    return tags;
}

TEST(FixtureModules, PlantedVersesReadTheSameFromACopyAndFromAFreshWrite)
{
    FixtureModules modules;
    const FixtureVerses planted = {
        {1001001, "In the beginning \\cf3 <7225>\\cf2  God"},
        {43003016, {"For God so loved", " planted words "}},
        {66022021, "The grace of our Lord Jesus Christ be with you all. Amen."},
    };
    modules.WriteBible(QStringLiteral("Copy"), planted);
    // With TotalVerseCount rows the short Bible is a complete one, so both modules cover the same
    // verses.
    modules.WriteShortBible(QStringLiteral("Fresh"), TotalVerseCount, planted);
    // One verse with a number, one with words of its own, the last of the canon, and 1001002,
    // which was not planted and must keep its generated words.
    const struct {
        quint32 verse;
        const char* text;
        const char* words;
    } expected[] = {
        {1001001, "\\cf1 Gen 1:1\\cf2 In the beginning \\cf3 <7225>\\cf2  God",
         " in the beginning god "},
        {43003016, "\\cf1 John 3:16\\cf2 For God so loved", " planted words "},
        {66022021, "\\cf1 Rev 22:21\\cf2 The grace of our Lord Jesus Christ be with you all. Amen.",
         " the grace of our lord jesus christ be with you all amen "},
        {1001002, "\\cf1 Gen 1:2\\cf2 fixture words of 1001002", " fixture words of 1001002 "},
    };
    for (const auto& verse : expected) {
        SCOPED_TRACE(verse.verse);
        const std::pair<QString, QString> row{QString::fromUtf8(verse.text),
                                              QString::fromUtf8(verse.words)};
        EXPECT_EQ(ReadVerse(modules, QStringLiteral("Copy"), verse.verse), row);
        EXPECT_EQ(ReadVerse(modules, QStringLiteral("Fresh"), verse.verse), row);
    }
    // Only Gen 1:1 shows a number, so one tag is expected in the whole module; a stray tag on
    // another verse would fail here too.
    EXPECT_EQ(StrongsTags(modules, QStringLiteral("Copy")), QStringList{"7225@1001001"});
    EXPECT_EQ(StrongsTags(modules, QStringLiteral("Fresh")), QStringList{"7225@1001001"});
}

} // namespace
