#pragma once

#include <sqlite3.h>

#include <string>

// SQLite's LIKE with two arguments, matched exactly as SQLite matches it:
// "%" stands for any run of characters, "_" for one character, ASCII letters
// match without regard to case and every other character only itself; both
// texts end at their first NUL. The difference is speed on the search's
// patterns. For "%literal%" with an ASCII literal SQLite tries a match at
// every occurrence of the literal's first character, which for a whole word
// ("% lord %") is every blank of the verse; here the text is scanned for the
// literal's rarest character and a match is tried only there.
class LikePattern {
public:
    explicit LikePattern(const char* pattern);

    [[nodiscard]] bool Matches(const char* text) const;

private:
    [[nodiscard]] bool ContainsLiteral(const char* text) const;

    std::string m_pattern;
    std::string m_literal; // of "%literal%", folded to lower case; else empty
    size_t m_anchor = 0;   // the literal's rarest character
    char m_stops[3] = {};  // that character in both cases, for strcspn
};

// Makes LIKE on the connection (the form without ESCAPE) a LikePattern,
// prepared once per statement, with SQLite's own limit on the pattern's
// length.
void UseFastLike(sqlite3* connection);
