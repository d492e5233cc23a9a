/*
 * Tests commentary modules from both ends: what CommentaryModule finds for a verse, and what the
 * writer refuses to store. A commentary keeps each comment once, in CommentaryTable, and links it
 * to its verses through rows of CommentaryVerse, while introductions stand in a table of their own
 * that may be absent. The reading tests write a module through FixtureModules, open it and ask
 * EntryCovering or IntroductionBefore for verses on both sides of a passage's edges. The writing
 * tests expect a ModuleWriteError with its exact text and no file left behind. Most cases are rows
 * of a local table, with SCOPED_TRACE naming the row that failed.
 */
#include "core/modules/commentarymodule.h"

#include "core/scripture/canon.h"
#include "support/fixturemodules.h"
#include "tools/modulewriter/modulewriter.h"

#include <gtest/gtest.h>

namespace {

quint32 Code(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode({book, chapter, verse});
}

// Both ends are included: Verses(43, 3, 1, 8) gives the eight codes 43003001 to 43003008. A `last`
// below `first` gives an empty list.
QList<quint32> Verses(qint32 book, qint32 chapter, qint32 first, qint32 last)
{
    QList<quint32> codes;
    for (qint32 verse = first; verse <= last; ++verse)
        codes.append(Code(book, chapter, verse));
    return codes;
}

// Matthew Henry's shape: one comment on John 3:1-8, none on 3:9-21, one on
// 3:22-36, and a comment on a single verse.
class CommentaryModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The comments must be listed by their first verses, or the writer refuses them. The gap
        // from John 3:9 to 3:21 gives the tests verses that lie between two comments and belong to
        // neither.
        m_modules.WriteCommentary(QStringLiteral("MHCC"),
                                  {{{Code(1, 1, 1)}, QStringLiteral("In the beginning")},
                                   {Verses(43, 3, 1, 8), QStringLiteral("Nicodemus")},
                                   {Verses(43, 3, 22, 36), QStringLiteral("John's testimony")}});
    }

    // Lets the ModuleError of a refused file through to the caller, which the test of foreign
    // files relies on.
    [[nodiscard]] CommentaryModule Open(const QString& code) const
    {
        return CommentaryModule::Open(m_modules.Path(code), FixtureModules::Password());
    }

    FixtureModules m_modules;
};

TEST_F(CommentaryModuleTest, EveryVerseOfALinkedPassageFindsItsOneEntry)
{
    const CommentaryModule commentary = Open(QStringLiteral("MHCC"));
    // The edges matter most: John 3:8 is the last verse of its comment and 3:9 has none, so a
    // look-up that took the nearest earlier entry without checking its end would fail here.
    const struct {
        Reference verse;
        const char* text; // nullptr: no comment
        Reference first;
        Reference last;
    } cases[] = {
        {{1, 1, 1}, "In the beginning", {1, 1, 1}, {1, 1, 1}},
        {{1, 1, 2}, nullptr, {}, {}},
        {{43, 2, 25}, nullptr, {}, {}},
        {{43, 3, 1}, "Nicodemus", {43, 3, 1}, {43, 3, 8}},
        {{43, 3, 5}, "Nicodemus", {43, 3, 1}, {43, 3, 8}},
        {{43, 3, 8}, "Nicodemus", {43, 3, 1}, {43, 3, 8}},
        {{43, 3, 9}, nullptr, {}, {}},
        {{43, 3, 16}, nullptr, {}, {}},
        {{43, 3, 22}, "John's testimony", {43, 3, 22}, {43, 3, 36}},
        {{43, 3, 36}, "John's testimony", {43, 3, 22}, {43, 3, 36}},
        {{43, 4, 1}, nullptr, {}, {}},
        {{66, 22, 21}, nullptr, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(ReferenceLabel(test.verse).toStdString());
        const std::optional<CommentaryEntry> entry =
            commentary.EntryCovering(EncodeVerseCode(test.verse));
        // ASSERT ends the test on a mismatch, since the lines below read the entry and must not do
        // so when it is empty.
        ASSERT_EQ(entry.has_value(), test.text != nullptr);
        if (!entry)
            continue;
        EXPECT_EQ(entry->text, QString::fromUtf8(test.text));
        // Whichever verse was asked for, the entry reports the range of its whole passage: John
        // 3:5 gives 3:1 to 3:8.
        EXPECT_EQ(DecodeVerseCode(entry->firstVerse), test.first);
        EXPECT_EQ(DecodeVerseCode(entry->lastVerse), test.last);
    }
}

// An introduction stands before the comment on the first verse of its book
// or chapter, and before no other verse.
TEST(CommentaryIntroductions, StandBeforeTheFirstVerseOfTheirBookOrChapter)
{
    FixtureModules modules;
    // Judges 1:1 has both a comment and an introduction, Psalm 23:1 an introduction alone, so the
    // two are shown not to depend on each other.
    modules.WriteCommentary(QStringLiteral("Scofield"), {{Verses(7, 1, 1, 3), QStringLiteral("Judah")}},
                            {{Code(7, 1, 1), QStringLiteral("Judges")},
                             {Code(19, 23, 1), QStringLiteral("The shepherd psalm")}});
    const CommentaryModule commentary =
        CommentaryModule::Open(modules.Path(QStringLiteral("Scofield")), FixtureModules::Password());
    // Judges 1:2 shares the comment of 1:1 and still has no introduction: unlike a comment, an
    // introduction belongs to one verse and does not spread over the passage.
    const struct {
        Reference verse;
        const char* introduction; // nullptr: none
    } cases[] = {
        {{7, 1, 1}, "Judges"},          {{7, 1, 2}, nullptr},  {{7, 2, 1}, nullptr},
        {{19, 23, 1}, "The shepherd psalm"}, {{19, 23, 2}, nullptr}, {{19, 24, 1}, nullptr},
        {{19, 1, 1}, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(ReferenceLabel(test.verse).toStdString());
        const std::optional<QString> introduction =
            commentary.IntroductionBefore(EncodeVerseCode(test.verse));
        ASSERT_EQ(introduction.has_value(), test.introduction != nullptr);
        if (introduction) {
            EXPECT_EQ(*introduction, QString::fromUtf8(test.introduction));
        }
    }
    // The comment on the verse is returned without its introduction; a caller that wants both must
    // ask twice.
    EXPECT_EQ(commentary.EntryCovering(Code(7, 1, 1))->text, QStringLiteral("Judah"));
}

// A commentary made before introductions were kept has no table of them; it
// opens and shows its comments as it did, with no introduction anywhere.
TEST_F(CommentaryModuleTest, ACommentaryWithoutIntroductionsOpensAsBefore)
{
    // Dropping the table imitates such an older file. SetUp's writer creates the table even though
    // no introductions were given, or this statement would fail.
    ASSERT_EQ(m_modules.Execute(QStringLiteral("MHCC"), QStringLiteral("DROP TABLE CommentaryIntroduction")),
              QString());
    const CommentaryModule commentary = Open(QStringLiteral("MHCC"));
    EXPECT_EQ(commentary.EntryCovering(Code(43, 3, 1))->text, QStringLiteral("Nicodemus"));
    // A missing table gives the same answer as a verse without an introduction, not an exception,
    // so callers need no special case.
    EXPECT_EQ(commentary.IntroductionBefore(Code(1, 1, 1)), std::nullopt);
    EXPECT_EQ(commentary.IntroductionBefore(Code(43, 3, 1)), std::nullopt);
}

TEST_F(CommentaryModuleTest, APassageCommentIsStoredOnce)
{
    const ModuleDatabase database = m_modules.OpenDatabase(QStringLiteral("MHCC"));
    // Two subqueries in one SELECT give a single row with both counts, so one step is enough.
    const SqliteStatement count = database.Prepare(QStringLiteral(
        "SELECT (SELECT count(*) FROM CommentaryTable), (SELECT count(*) FROM CommentaryVerse)"));
    ASSERT_TRUE(database.StepToRow(count.get()));
    EXPECT_EQ(sqlite3_column_int(count.get(), 0), 3);
    // One row for Genesis 1:1, eight for John 3:1-8 and fifteen for 3:22-36: 24 links to three
    // stored texts.
    EXPECT_EQ(sqlite3_column_int(count.get(), 1), 1 + 8 + 15);
}

// A file that is no commentary is refused when opened, with the reason, and
// never read as one.
TEST_F(CommentaryModuleTest, AForeignOrDamagedFileIsRefusedWithItsReason)
{
    m_modules.WriteShortBible(QStringLiteral("KJV"), 3);
    m_modules.WriteDictionary(QStringLiteral("Easton"), {{"grace", "favour"}});
    // The length is given so that the array holds just the 21 letters and spaces, without the
    // closing zero of the literal.
    m_modules.WriteBytes(QStringLiteral("Bytes"), QByteArray("not a database at all", 21));
    m_modules.WriteCommentary(QStringLiteral("NoVerses"), {{{Code(1, 1, 1)}, QStringLiteral("x")}});
    EXPECT_EQ(m_modules.Execute(QStringLiteral("NoVerses"), QStringLiteral("DROP TABLE CommentaryVerse")),
              QString());
    m_modules.WriteCommentary(QStringLiteral("RenamedIntroduction"), {{{Code(1, 1, 1)}, QStringLiteral("x")}});
    // The table of introductions may be absent, but if it is there its columns must be the right
    // ones. A file with the table renamed inside is refused, where one without it opens.
    EXPECT_EQ(m_modules.Execute(QStringLiteral("RenamedIntroduction"),
                                QStringLiteral("ALTER TABLE CommentaryIntroduction RENAME COLUMN Text TO T")),
              QString());
    m_modules.WriteCommentary(QStringLiteral("Renamed"), {{{Code(1, 1, 1)}, QStringLiteral("x")}});
    EXPECT_EQ(m_modules.Execute(QStringLiteral("Renamed"),
                                QStringLiteral("ALTER TABLE CommentaryVerse RENAME COLUMN Entry TO E")),
              QString());
    // Missing is not written above, so its row covers a path without a file. The other rows each
    // have one fault, so the expected text cannot come from a different check.
    const struct {
        const char* code;
        const char* description; // %1 is the path
    } cases[] = {
        {"KJV", "'%1' is a Bible translation, not a commentary."},
        {"Easton", "'%1' is a dictionary module, not a commentary."},
        {"Bytes", "'%1' is not a Versora module: it is not an SQLite database."},
        {"NoVerses", "'%1' is not a Versora module: it has no table CommentaryVerse."},
        {"Renamed",
         "'%1' is not a Versora module: table CommentaryVerse has the columns (Code, E), not "
         "(Code, Entry)."},
        {"RenamedIntroduction",
         "'%1' is not a Versora module: table CommentaryIntroduction has the columns (Code, T), "
         "not (Code, Text)."},
        {"Missing", "Could not find file '%1'."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        const QString code = QString::fromUtf8(test.code);
        try {
            (void)Open(code);
            // Records the failure and goes on, so one file that opens does not hide the results of
            // the others.
            ADD_FAILURE() << "opened";
        } catch (const ModuleError& error) {
            EXPECT_EQ(error.Description(), QString::fromUtf8(test.description).arg(m_modules.Path(code)));
        }
    }
}

// The writer keeps every verse to one comment and the comments in the
// order of their first verses, so a look-up never has two to choose from.
TEST(CommentaryWriter, RefusesAVerseCoveredTwiceAndCommentsOutOfOrder)
{
    FixtureModules modules;
    // In `twice` the second comment begins at John 3:8, after 3:1, so the order is right and only
    // the shared verse is at fault. John 3 has 36 verses, which puts 3:37 outside the canon. The
    // messages count comments from 1.
    const struct {
        const char* name;
        QList<FixtureComment> comments;
        const char* problem; // after "Could not write '<path>': "
    } cases[] = {
        {"twice",
         {{Verses(43, 3, 1, 8), QStringLiteral("a")}, {Verses(43, 3, 8, 9), QStringLiteral("b")}},
         "John 3:8 has a comment already"},
        {"outOfOrder",
         {{{Code(43, 3, 9)}, QStringLiteral("a")}, {{Code(43, 3, 1)}, QStringLiteral("b")}},
         "comment 2 begins at John 3:1, not after John 3:9"},
        {"noVerse", {{{}, QStringLiteral("a")}}, "comment 1 covers no verse"},
        {"notInTheCanon", {{{Code(43, 3, 37)}, QStringLiteral("a")}},
         "comment 1 covers 43003037, which is no verse of the canon"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases write to the same path, so each refusal must leave it free for the next.
        const QString path = modules.Path(QStringLiteral("Bad"));
        try {
            modules.WriteCommentary(QStringLiteral("Bad"), test.comments);
            ADD_FAILURE() << "written";
        } catch (const ModuleWriteError& error) {
            // The whole message is compared, path included, so a refusal for another reason does
            // not pass.
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("Could not write '%1': %2").arg(path, QString::fromUtf8(test.problem)));
        }
        // A refused module must not stay behind half written, where it could later be opened as a
        // real one.
        EXPECT_FALSE(QFile::exists(path));
    }
}

// An introduction is kept only before the first verse of a chapter of the
// canon, once, where it can be shown.
TEST(CommentaryWriter, RefusesAnIntroductionThatCouldNotBeShown)
{
    FixtureModules modules;
    // Judges 1:2 is a verse of the canon but not the first of its chapter, and is named by its
    // label. Jude, book 65, has one chapter, so 2:1 does not exist and the message shows the bare
    // code. In `twice` the place is right and the repeat is the fault.
    const struct {
        const char* name;
        QList<std::pair<quint32, QString>> introductions;
        const char* problem; // after "Could not write '<path>': "
    } cases[] = {
        {"notAFirstVerse", {{Code(7, 1, 2), QStringLiteral("a")}},
         "an introduction is shown before Judg 1:2, which is not the first verse of a chapter of "
         "the canon"},
        {"notInTheCanon", {{Code(65, 2, 1), QStringLiteral("a")}},
         "an introduction is shown before 65002001, which is not the first verse of a chapter of "
         "the canon"},
        {"twice", {{Code(7, 1, 1), QStringLiteral("a")}, {Code(7, 1, 1), QStringLiteral("b")}},
         "Judg 1:1 has an introduction already"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = modules.Path(QStringLiteral("Bad"));
        try {
            // The comment itself is valid, so the introductions are the only possible cause of a
            // refusal.
            modules.WriteCommentary(QStringLiteral("Bad"), {{{Code(1, 1, 1)}, QStringLiteral("c")}},
                                    test.introductions);
            ADD_FAILURE() << "written";
        } catch (const ModuleWriteError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("Could not write '%1': %2").arg(path, QString::fromUtf8(test.problem)));
        }
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace
