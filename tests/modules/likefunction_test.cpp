/*
 * Runs the same LIKE expressions on two SQLite connections, one of them changed by UseFastLike,
 * and expects equal answers. Text, pattern and optional escape go through ExpectSameAsSqlite, so
 * SQLite's own result is the expected value and no table of answers has to be kept. Fixed tables
 * cover the known edge cases, and seeded random strings cover combinations nobody listed. Where
 * equality alone would prove too little, the tests also compare with a literal result or error
 * message. Rows serves the statements that LikeResult's arguments cannot express.
 */
#include "core/modules/likefunction.h"
#include "support/sqlitelike.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Two in-memory connections: one with SQLite's own LIKE, the judge, and one
// with ours.
class LikeFunction : public ::testing::Test {
protected:
    LikeFunction() : m_sqlite(OpenInMemoryDatabase()), m_ours(OpenInMemoryDatabase())
    {
        // Only this connection gets the replacement. Installing it on m_sqlite as well would
        // compare the function with itself, and the comparisons would prove nothing.
        UseFastLike(m_ours.get());
    }

    void ExpectSameAsSqlite(const std::string& text, const std::string& pattern,
                            const std::optional<std::string>& escape = {})
    {
        EXPECT_EQ(LikeResult(m_ours.get(), text, pattern, escape),
                  LikeResult(m_sqlite.get(), text, pattern, escape))
            << "'" << text << "' like '" << pattern << "'"
            << (escape ? " escape '" + *escape + "'" : std::string());
    }

    // The rows of one statement, joined, on either connection.
    static std::string Rows(sqlite3* connection, const char* statement)
    {
        sqlite3_stmt* raw = nullptr;
        // If preparing fails, raw stays null; stepping it then returns an error code instead of a
        // row, so the loop below is skipped and the error message becomes the result.
        sqlite3_prepare_v2(connection, statement, -1, &raw, nullptr);
        const SqliteStatement prepared(raw);
        std::string rows;
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
            // SQLite returns a null pointer for an SQL NULL, written here as the word NULL. The
            // pointer is valid only until the next step, so the text is copied at once. The space
            // after each value makes two rows of 1 and 0 read "1 0 ".
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            rows += (value ? value : "NULL") + std::string(" ");
        }
        // Any end other than SQLITE_DONE adds the error message to the rows gathered so far, so a
        // statement that fails halfway cannot pass for a shorter result.
        return stepped == SQLITE_DONE ? rows : rows + sqlite3_errmsg(connection);
    }

    SqliteConnection m_sqlite;
    SqliteConnection m_ours;
};

// clang-format off
const std::vector<std::string> Patterns = {
    "", "%", "%%", "_", "__", "%_", "_%", "%_%", "%__", "%___", "__%", "a", "A", "a%", "%a", "%a%", "%A%", "%%a%%",
    "%a%%", "%%a", "a%b", "%a%b%", "%a_b%", "%lord%", "% lord %", "%LORD%", "% Lord''s %",
    "%the lord said%", "% the lord said %", "%ord%", "%d %", "% %", "%  %", "%é%", "%É%",
    "_é", "%café%", "%CAFÉ%", "%-%", "%7225%", "%\xC3%", "%\x80%", "%a\xC3%", "%@%",
    "%lord", "lord%", "% lord%", "%zzzq%",
};

// Some texts are broken UTF-8: a lead byte without its continuation, a sequence cut short, a
// continuation byte on its own. The literals are split after such bytes because a hexadecimal
// escape takes in every hex digit that follows, and the letter "a" is one.
const std::vector<std::string> Texts = {
    "", " ", "a", "A", "ab", "a b", " the LORD said unto Moses ", " the Lords of the land ",
    " Lord's ", " lordly ", " lord", "lord ", "LORD", " the  lord said ", " café ", " CAFÉ ",
    " Café ", "é", "É", "ée", "\xC3" "a", "\xE2\x80", "\x80" "abc", "\xC3\xA9\xC3",
    " 7225 beginning ", "x-ray", "a_b", "a%b", "@", " zzzq",
};
// clang-format on

// `minimum` to `maximum` symbols drawn at random.
std::string RandomString(std::mt19937& random, const std::vector<std::string>& symbols,
                         size_t minimum, size_t maximum)
{
    std::string made;
    // The length counts symbols, not bytes, and both ends are included: for 1 and 6 the remainder
    // is 0 to 5, so the length is 1 to 6. The minimum must not exceed the maximum, and symbols
    // must not be empty, or the remainder would be taken by zero or by a wrapped number.
    const size_t length = minimum + random() % (maximum - minimum + 1);
    for (size_t i = 0; i < length; ++i)
        made += symbols[random() % symbols.size()];
    return made;
}

TEST_F(LikeFunction, AgreesWithSqliteOnATableOfPatternsAndTexts)
{
    for (const std::string& pattern : Patterns) {
        for (const std::string& text : Texts)
            ExpectSameAsSqlite(text, pattern);
    }
}

TEST_F(LikeFunction, AgreesWithSqliteOnRandomPatternsAndTexts)
{
    // Few symbols, so that matches, near misses and wildcards meet often.
    const std::vector<std::string> symbols = {"a", "A", "b", " ", "%", "_", "é", "É", "\xC3", "'"};
    // The fixed seed lets every run of one build try the same cases, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int i = 0; i < 20000; ++i)
        ExpectSameAsSqlite(RandomString(random, symbols, 0, 8),
                           RandomString(random, symbols, 0, 5));
}

// The search's patterns are "%literal%", matched sixteen places at a time;
// verses are long enough for many blocks and a last block that overlaps.
TEST_F(LikeFunction, AgreesWithSqliteOnLiteralsInLongTexts)
{
    const std::vector<std::string> textSymbols = {"a", "A", "b", "d", " ", "'", "é", "\xC3"};
    // No wildcard is among these, and at least one symbol is drawn, so the pattern is a non-empty
    // literal between its two outer percent signs.
    const std::vector<std::string> literalSymbols = {"a", "A", "b", "d", " ", "'"};
    std::mt19937 random(20261216);
    for (int i = 0; i < 20000; ++i)
        ExpectSameAsSqlite(RandomString(random, textSymbols, 0, 70),
                           '%' + RandomString(random, literalSymbols, 1, 6) + '%');
}

// "!" stands for the escape character of each case.
// clang-format off
const std::vector<std::string> EscapedPatterns = {
    "!%", "!_", "!!", "%!%%", "%!_%", "%!!%", "%l!_rd%", "% l!_rd %", "%50!%%", "%a!%b%", "%!a%",
    "!a", "a!", "%a!", "%!", "%%!", "!_%", "_!_", "%_!%", "%!é%", "%!_!%%", "%!%!%", "%!\xC3%",
};
// Besides plain characters these include both wildcards, a letter in both cases, a two-byte
// character and a lone lead byte, because an escape can coincide with a wildcard, with a letter
// that LIKE folds, or with malformed text.
const std::vector<std::string> Escapes = {"\\", "!", "%", "_", "a", "A", "é", "\xC3", " "};
const std::vector<std::string> EscapeTexts = {
    "l_rd", "lord", " l_rd ", " lord ", "50%", "50% off", "a%b", "ab", "%", "_", "!", "\\", "a",
    "aa", "é", "a!", "!a", "x_y", "xyz", "%%", "__", "!!", "\xC3", "a\xC3", "_%", "%_%",
};
// clang-format on

std::string WithEscape(std::string pattern, const std::string& escape)
{
    // The search resumes behind the inserted escape. When the escape is "!" itself, starting again
    // at the same place would find it for ever. With "é" the pattern "!!" becomes "éé", each step
    // moving on by two bytes.
    for (size_t at = pattern.find('!'); at != std::string::npos;
         at = pattern.find('!', at + escape.size()))
        pattern.replace(at, 1, escape);
    return pattern;
}

TEST_F(LikeFunction, AgreesWithSqliteOnEscapedPatterns)
{
    for (const std::string& escape : Escapes) {
        for (const std::string& text : EscapeTexts) {
            for (const std::string& pattern : EscapedPatterns)
                ExpectSameAsSqlite(text, WithEscape(pattern, escape), escape);
            // Ordinary patterns are run with an escape too, because a character in them can then
            // change its meaning: under the escape "%", the pattern "%%" stands for one literal
            // percent sign.
            for (const std::string& pattern : Patterns)
                ExpectSameAsSqlite(text, pattern, escape);
        }
        for (const std::string& text : Texts) {
            for (const std::string& pattern : Patterns)
                ExpectSameAsSqlite(text, pattern, escape);
        }
    }
}

TEST_F(LikeFunction, AnEscapeThatIsNotOneCharacterAsInSqlite)
{
    // The empty string is still a given escape, unlike the default argument, which holds no value.
    // "éa" is two characters in three bytes, while the accepted "é" is one character in two, so
    // characters have to be counted, not bytes.
    for (const std::string escape : {"", "ab", "\\\\", "éa", "a\xC3"})
        ExpectSameAsSqlite("a", "a", escape);
    // The literal message shows that the statements fail for this reason; two connections failing
    // alike for some other reason would also compare equal.
    EXPECT_EQ(LikeResult(m_ours.get(), "a", "a", ""),
              "ESCAPE expression must be a single character");
    const char* nullEscape = "select 'a' like 'a' escape null";
    EXPECT_EQ(Rows(m_ours.get(), nullEscape), "NULL ");
    EXPECT_EQ(Rows(m_ours.get(), nullEscape), Rows(m_sqlite.get(), nullEscape));
}

// SQLite keeps a prepared pattern for as long as the pattern stays the same;
// the escape may change under it.
TEST_F(LikeFunction, TheSamePatternWithAnotherEscapeOnEveryRow)
{
    // Under "!" the pattern asks for "a%" somewhere in the text, under "a" for "!" somewhere, and
    // under "%" for exactly "a!%". So "xa%y" gives 1 in the first row but 0 in the last, and
    // anything remembered for the pattern alone would give wrong rows.
    const char* statement =
        "select column1 like '%a!%%' escape column2 from (values ('xa%y', '!'), ('xa!y', '!'), "
        "('xa!y', 'a'), ('x%y', 'a'), ('xa%y', '!'), ('xay', '%'), ('a!%', '%'), ('xa%y', '%'))";
    EXPECT_EQ(Rows(m_ours.get(), statement), "1 0 1 0 1 0 1 0 ");
    EXPECT_EQ(Rows(m_ours.get(), statement), Rows(m_sqlite.get(), statement));
}

TEST_F(LikeFunction, AgreesWithSqliteOnRandomEscapedPatternsAndTexts)
{
    const std::vector<std::string> symbols = {"a", "A", "b", " ", "%",
                                              "_", "\\", "!", "é", "\xC3"};
    // Each escape is also among the symbols, so the random patterns often contain it, at times as
    // their last character with nothing left to escape.
    const std::vector<std::string> escapes = {"\\", "!", "a", "%", "_", "é"};
    std::mt19937 random(20251216);
    for (int i = 0; i < 20000; ++i)
        ExpectSameAsSqlite(RandomString(random, symbols, 0, 8), RandomString(random, symbols, 0, 6),
                           escapes[random() % escapes.size()]);
}

// The search's escaped words, "%literal%" with "%", "_" and "\" escaped,
// take the same sixteen-places path as plain ones.
TEST_F(LikeFunction, AgreesWithSqliteOnEscapedLiteralsInLongTexts)
{
    const std::vector<std::string> textSymbols = {"a", "A", "d", " ", "%", "_", "\\", "é"};
    // An escape and the character it protects form one symbol, so a draw cannot separate them, and
    // the closing percent sign stays a wildcard.
    const std::vector<std::string> literalSymbols = {"a", "A", "d", " ", "\\%", "\\_", "\\\\"};
    std::mt19937 random(20251217);
    for (int i = 0; i < 20000; ++i) {
        ExpectSameAsSqlite(RandomString(random, textSymbols, 0, 70),
                           '%' + RandomString(random, literalSymbols, 1, 4) + '%', "\\");
    }
}

TEST_F(LikeFunction, TextEndsAtItsFirstNulAsInSqlite)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind the NUL, which a plain literal would lose. With the text
    // ending at the NUL, "a" matches while "%b%" and "a_b" do not.
    for (const std::string& pattern : {"%b%"s, "a"s, "a_b"s, "%\0%"s})
        ExpectSameAsSqlite("a\0b"s, pattern);
    // The part before the NUL is 21 bytes, longer than one block of sixteen, and "lord" stands
    // only behind it. A block search that ran past the end would find it.
    const std::string longText = " and the word of the "s + '\0' + " lord came unto me "s;
    for (const std::string& pattern : {"%lord%"s, "% lord %"s, "%the%"s})
        ExpectSameAsSqlite(longText, pattern);
}

TEST_F(LikeFunction, NullAndAnOverlongPatternAsInSqlite)
{
    // This is the four-letter text NULL, not an SQL null: the answer is a plain 0. Real nulls
    // follow below.
    EXPECT_EQ(LikeResult(m_ours.get(), "a", "NULL"), "0");
    // The limit belongs to a connection, so both need it. At 8 bytes the ten-byte pattern below is
    // refused, although its text is short.
    for (sqlite3* connection : {m_sqlite.get(), m_ours.get()})
        sqlite3_limit(connection, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 8);
    ExpectSameAsSqlite("abc", "%abcdefgh%");
    EXPECT_EQ(LikeResult(m_ours.get(), "abc", "%abcdefgh%"), "LIKE or GLOB pattern too complex");
    for (const char* statement : {"select null like 'a'", "select 'a' like null"}) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(m_ours.get(), statement, -1, &raw, nullptr);
        const SqliteStatement prepared(raw);
        ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
        // The column's type is checked because a null result must be a real SQL NULL, not a 0 or a
        // text.
        EXPECT_EQ(sqlite3_column_type(raw, 0), SQLITE_NULL) << statement;
    }
}

} // namespace
