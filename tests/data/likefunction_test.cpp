/*
 * Runs the same LIKE on two in-memory SQLite connections, one with the built-in function and one
 * changed by UseFastLike, and asks for equal results. SQLite itself thus supplies the expected
 * values, apart from a few that the last test names outright. The inputs go from a hand-picked
 * table through short random strings to long texts searched for a literal, then to embedded NULs,
 * SQL nulls and a pattern over the length limit.
 */
#include "data/likefunction.h"
#include "support/sqlitelike.h"

#include <gtest/gtest.h>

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
        // m_sqlite must keep the built-in LIKE, or the comparison would hold our function against
        // itself.
        UseFastLike(m_ours.get());
    }

    void ExpectSameAsSqlite(const std::string& text, const std::string& pattern)
    {
        // LikeResult gives an error's message in place of a value, so the two connections have to
        // agree on failures as well.
        EXPECT_EQ(LikeResult(m_ours.get(), text, pattern),
                  LikeResult(m_sqlite.get(), text, pattern))
            << "'" << text << "' like '" << pattern << "'";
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

// A literal ends after a hex escape when a letter such as "a" follows, since "\xC3a" would be read
// as one longer escape. Lone lead bytes, a three-byte sequence cut short and a stray continuation
// byte cover malformed UTF-8.
const std::vector<std::string> Texts = {
    "", " ", "a", "A", "ab", "a b", " the LORD said unto Moses ", " the Lords of the land ",
    " Lord's ", " lordly ", " lord", "lord ", "LORD", " the  lord said ", " café ", " CAFÉ ",
    " Café ", "é", "É", "ée", "\xC3" "a", "\xE2\x80", "\x80" "abc", "\xC3\xA9\xC3",
    " 7225 beginning ", "x-ray", "a_b", "a%b", "@", " zzzq",
};
// clang-format on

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
    // The fixed seed gives the same sequence of numbers on every run.
    std::mt19937 random(20240611);
    auto make = [&](size_t maximumLength) {
        std::string made;
        // The length counts symbols, not bytes, and may be 0, so empty texts and patterns occur
        // too.
        const size_t length = random() % (maximumLength + 1);
        for (size_t i = 0; i < length; ++i)
            made += symbols[random() % symbols.size()];
        return made;
    };
    for (int i = 0; i < 20000; ++i)
        ExpectSameAsSqlite(make(8), make(5));
}

// The search's patterns are "%literal%", matched sixteen places at a time;
// verses are long enough for many blocks and a last block that overlaps.
TEST_F(LikeFunction, AgreesWithSqliteOnLiteralsInLongTexts)
{
    const std::vector<std::string> textSymbols = {"a", "A", "b", "d", " ", "'", "é", "\xC3"};
    // Without "%" and "_" here, the only wildcards are the two that enclose the literal.
    const std::vector<std::string> literalSymbols = {"a", "A", "b", "d", " ", "'"};
    std::mt19937 random(20261216);
    auto make = [&](const std::vector<std::string>& symbols, size_t minimum, size_t maximum) {
        std::string made;
        const size_t length = minimum + random() % (maximum - minimum + 1);
        for (size_t i = 0; i < length; ++i)
            made += symbols[random() % symbols.size()];
        return made;
    };
    for (int i = 0; i < 20000; ++i)
        ExpectSameAsSqlite(make(textSymbols, 0, 70), '%' + make(literalSymbols, 1, 6) + '%');
}

TEST_F(LikeFunction, TextEndsAtItsFirstNulAsInSqlite)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind the NUL in the std::string; built from a plain literal
    // it would hold just "a".
    for (const std::string& pattern : {"%b%"s, "a"s, "a_b"s, "%\0%"s})
        ExpectSameAsSqlite("a\0b"s, pattern);
    // "the" stands before the NUL and "lord" only behind it, so the patterns look on both sides of
    // the text's end.
    const std::string longText = " and the word of the "s + '\0' + " lord came unto me "s;
    for (const std::string& pattern : {"%lord%"s, "% lord %"s, "%the%"s})
        ExpectSameAsSqlite(longText, pattern);
}

TEST_F(LikeFunction, NullAndAnOverlongPatternAsInSqlite)
{
    // The four letters NULL are an ordinary pattern here, not an SQL null, hence 0.
    EXPECT_EQ(LikeResult(m_ours.get(), "a", "NULL"), "0");
    // The limit belongs to a connection, so both need it. "%abcdefgh%" has ten bytes and exceeds
    // the eight allowed.
    for (sqlite3* connection : {m_sqlite.get(), m_ours.get()})
        sqlite3_limit(connection, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 8);
    ExpectSameAsSqlite("abc", "%abcdefgh%");
    EXPECT_EQ(LikeResult(m_ours.get(), "abc", "%abcdefgh%"), "LIKE or GLOB pattern too complex");
    // LikeResult takes strings and cannot pass an SQL null, so these statements are run directly.
    // A null on either side must give null, not 0.
    for (const char* statement : {"select null like 'a'", "select 'a' like null"}) {
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(m_ours.get(), statement, -1, &raw, nullptr);
        const SqliteStatement prepared(raw);
        ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_type(raw, 0), SQLITE_NULL) << statement;
    }
}

} // namespace
