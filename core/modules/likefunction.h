#pragma once

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <string>

// SQLite's LIKE, with or without ESCAPE, matched exactly as SQLite matches
// it: "%" stands for any run of characters, "_" for one character, the
// escape character makes the character after it stand for itself, ASCII
// letters match without regard to case and every other character only
// itself; both texts end at their first NUL. An escape character that is
// itself "%" or "_" takes that wildcard's place. The difference is speed on
// the search's patterns. For "%literal%" with an ASCII literal (escaped
// characters included) SQLite tries a match at every occurrence of the
// literal's first character, which for a whole word ("% lord %") is every
// blank of the verse; here the text is scanned sixteen bytes at a time for
// places where the literal's two rarest characters stand at their offsets,
// and a match is tried only there.
class LikePattern {
public:
    // The escape character as SQLite reads it from the ESCAPE text; NoEscape
    // for LIKE without ESCAPE.
    static constexpr unsigned NoEscape = 0;

    explicit LikePattern(const char* pattern, unsigned escape = NoEscape);

    [[nodiscard]] bool Matches(const char* text) const;
    [[nodiscard]] unsigned Escape() const { return m_escape; }

private:
    // Sixteen bytes of text, and the marks that a comparison of them gives
    // (-1 where equal, else 0). GCC and Clang compile the operations on these
    // to SIMD instructions where the processor has them.
    static constexpr size_t BlockBytes = 16;
    using Block = unsigned char __attribute__((vector_size(BlockBytes)));
    using BlockMarks = signed char __attribute__((vector_size(BlockBytes)));

    // A character of the literal, `offset` bytes into a match.
    struct Anchor {
        Anchor() = default;
        Anchor(const std::string& foldedLiteral, size_t offset);
        // Marks byte i when the character stands at text + i + offset.
        [[nodiscard]] BlockMarks Places(const char* text) const;

        size_t offset = 0;
        Block caseBits{}; // 0x20 in every byte for a letter
        Block wanted{};   // the character (lower case) in every byte
    };

    [[nodiscard]] bool ContainsLiteral(const char* text, size_t length) const;
    [[nodiscard]] bool MarkedPlaceHoldsLiteral(const char* block, BlockMarks marks) const;
    [[nodiscard]] bool LiteralAt(const char* place) const;
    [[nodiscard]] static bool AnyMarked(BlockMarks marks);

    std::string m_pattern;
    unsigned m_escape;
    std::string m_literal; // of "%literal%", folded to lower case; else empty
    std::array<Anchor, 2> m_anchors;
};

// Makes LIKE on the connection, with and without ESCAPE, a LikePattern,
// prepared once per statement, with SQLite's own limit on the pattern's
// length and its own errors for an ESCAPE that is not one character.
void UseFastLike(sqlite3* connection);
