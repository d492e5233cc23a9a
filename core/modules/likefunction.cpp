#include "core/modules/likefunction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

enum class Match { Yes, No, NotWithAnyWildcard };

constexpr unsigned char FoldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

constexpr unsigned char UpperAscii(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

// One character of UTF-8 text, decoded as SQLite decodes it (sqlite3Utf8Read),
// so that "_" and non-ASCII characters agree with SQLite on any bytes.
unsigned ReadCharacter(const unsigned char*& text)
{
    unsigned c = *text++;
    if (c < 0xc0)
        return c;
    static constexpr std::array<unsigned char, 64> leadBits = {
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c,
        0x0d, 0x0e, 0x0f, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
        0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
        0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x00, 0x01, 0x02, 0x03,
        0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00,
    };
    c = leadBits[c - 0xc0];
    while ((*text & 0xc0) == 0x80)
        c = (c << 6) + (0x3f & *text++);
    if (c < 0x80 || (c & 0xfffff800) == 0xd800 || (c & 0xfffffffe) == 0xfffe)
        c = 0xfffd;
    return c;
}

bool SameCharacter(unsigned a, unsigned b)
{
    return a == b || (a < 0x80 && b < 0x80 && FoldAscii(a) == FoldAscii(b));
}

// The characters with a meaning of their own in a pattern, as SQLite sets
// them: an escape character that is "%" or "_" is only the escape. 0 stands
// for none, since no character of a pattern is 0.
struct Wildcards {
    explicit Wildcards(unsigned escapeCharacter)
        : anyRun(escapeCharacter == '%' ? 0 : '%'), anyOne(escapeCharacter == '_' ? 0 : '_'),
          escape(escapeCharacter)
    {
    }

    unsigned anyRun;
    unsigned anyOne;
    unsigned escape;
};

// SQLite's patternCompare for LIKE. NotWithAnyWildcard tells the callers up
// the recursion that no other length of an earlier "%" can help either.
Match Compare(const unsigned char* pattern, const unsigned char* text, const Wildcards& wildcards)
{
    const unsigned char* escaped = nullptr; // just behind the last escaped character
    unsigned c = 0;
    while ((c = ReadCharacter(pattern)) != 0) {
        if (c == wildcards.anyRun) {
            while ((c = ReadCharacter(pattern)) == wildcards.anyRun ||
                   (c == wildcards.anyOne && wildcards.anyOne != 0)) {
                if (c == wildcards.anyOne && ReadCharacter(text) == 0)
                    return Match::NotWithAnyWildcard;
            }
            if (c == 0)
                return Match::Yes;
            if (c == wildcards.escape && (c = ReadCharacter(pattern)) == 0)
                return Match::NotWithAnyWildcard;
            while (*text) {
                if (!SameCharacter(c, ReadCharacter(text)))
                    continue;
                const Match rest = Compare(pattern, text, wildcards);
                if (rest != Match::No)
                    return rest;
            }
            return Match::NotWithAnyWildcard;
        }
        if (c == wildcards.escape) {
            if ((c = ReadCharacter(pattern)) == 0)
                return Match::No;
            escaped = pattern;
        }
        const unsigned t = ReadCharacter(text);
        if (SameCharacter(c, t) || (c == wildcards.anyOne && pattern != escaped && t != 0))
            continue;
        return Match::No;
    }
    return *text == 0 ? Match::Yes : Match::No;
}

// The literal of a pattern "%literal%" (any number of "%" at either end), its
// escapes resolved, when it is ASCII without wildcards; else empty.
std::string EnclosedLiteral(const std::string& pattern, const Wildcards& wildcards)
{
    const auto* next = reinterpret_cast<const unsigned char*>(pattern.c_str());
    if (wildcards.anyRun == 0 || ReadCharacter(next) != wildcards.anyRun)
        return {};
    unsigned c = 0;
    while ((c = ReadCharacter(next)) == wildcards.anyRun) {
    }
    std::string literal;
    for (; c != 0 && c != wildcards.anyRun; c = ReadCharacter(next)) {
        if (c == wildcards.anyOne)
            return {};
        if (c == wildcards.escape && (c = ReadCharacter(next)) == 0)
            return {};
        if (c >= 0x80)
            return {};
        literal += char(c);
    }
    if (c != wildcards.anyRun)
        return {}; // no "%" closes it
    while ((c = ReadCharacter(next)) == wildcards.anyRun) {
    }
    return c == 0 ? literal : std::string();
}

// How rare a character is in English text, higher being rarer; digits and
// punctuation count as rarest.
constexpr std::array<unsigned char, 256> Rarity = [] {
    constexpr std::string_view commonFirst = " etaoinshrdlcumwfgypbvkjxqz";
    std::array<unsigned char, 256> rarity{};
    rarity.fill(static_cast<unsigned char>(commonFirst.size()));
    for (size_t rank = 0; rank < commonFirst.size(); ++rank) {
        const auto c = static_cast<unsigned char>(commonFirst[rank]);
        rarity[c] = rarity[UpperAscii(c)] = static_cast<unsigned char>(rank);
    }
    return rarity;
}();

// The position of the literal's rarest character, passing over position
// `skipped` unless the literal has no other (a position past the end skips
// none).
size_t RarestPosition(const std::string& literal, size_t skipped)
{
    size_t rarest = skipped == 0 && literal.size() > 1 ? 1 : 0;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (i != skipped && Rarity[static_cast<unsigned char>(literal[i])] >
                              Rarity[static_cast<unsigned char>(literal[rarest])])
            rarest = i;
    }
    return rarest;
}

void DeletePattern(void* pattern)
{
    delete static_cast<LikePattern*>(pattern);
}

// Characters as SQLite counts them for ESCAPE (sqlite3Utf8CharLen), up to
// two, which is enough to tell one from any other count.
int CharacterCountUpToTwo(const unsigned char* text)
{
    int count = 0;
    while (*text && count < 2) {
        if (*text++ >= 0xc0) {
            while ((*text & 0xc0) == 0x80)
                ++text;
        }
        ++count;
    }
    return count;
}

// The escape character of LIKE's third argument into `escape`. False when
// the result is settled already: NULL for a NULL escape, SQLite's error for
// an escape that is not one character.
bool ReadEscapeArgument(sqlite3_context* context, sqlite3_value* argument, unsigned& escape)
{
    const unsigned char* text = sqlite3_value_text(argument);
    if (!text)
        return false;
    if (CharacterCountUpToTwo(text) != 1) {
        sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        return false;
    }
    escape = ReadCharacter(text);
    return true;
}

// like(pattern, text) and like(pattern, text, escape), the checks in
// SQLite's order.
void Like(sqlite3_context* context, int argumentCount, sqlite3_value** arguments)
{
    const int limit =
        sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
    if (sqlite3_value_bytes(arguments[0]) > limit) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    unsigned escape = LikePattern::NoEscape;
    if (argumentCount == 3 && !ReadEscapeArgument(context, arguments[2], escape))
        return;
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    if (!pattern || !text)
        return; // NULL, as with SQLite's own LIKE
    // SQLite keeps the prepared pattern while the statement's pattern stays
    // the same, and may drop it at once otherwise: hand it over last. The
    // escape may change while the pattern does not.
    const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0));
    std::unique_ptr<LikePattern> made;
    if (!kept || kept->Escape() != escape) {
        made = std::make_unique<LikePattern>(pattern, escape);
        kept = made.get();
    }
    sqlite3_result_int(context, kept->Matches(text));
    if (made)
        sqlite3_set_auxdata(context, 0, made.release(), DeletePattern);
}

} // namespace

// A letter is compared with the case bit set on both sides, which is exact
// for ASCII letters: only the two cases of the letter give the same byte.
LikePattern::Anchor::Anchor(const std::string& foldedLiteral, size_t offsetInLiteral)
    : offset(offsetInLiteral)
{
    const auto c = static_cast<unsigned char>(foldedLiteral[offset]);
    const bool letter = c >= 'a' && c <= 'z';
    for (size_t i = 0; i < BlockBytes; ++i) {
        caseBits[i] = letter ? 0x20 : 0;
        wanted[i] = c;
    }
}

LikePattern::LikePattern(const char* pattern, unsigned escape)
    : m_pattern(pattern), m_escape(escape)
{
    m_literal = EnclosedLiteral(m_pattern, Wildcards(m_escape));
    if (m_literal.empty())
        return;
    for (char& c : m_literal)
        c = char(FoldAscii(static_cast<unsigned char>(c)));
    const size_t rarest = RarestPosition(m_literal, m_literal.size());
    const size_t nextRarest = RarestPosition(m_literal, rarest);
    m_anchors = {Anchor(m_literal, rarest), Anchor(m_literal, nextRarest)};
}

LikePattern::BlockMarks LikePattern::Anchor::Places(const char* text) const
{
    Block block;
    std::memcpy(&block, text + offset, sizeof block);
    return (block | caseBits) == wanted;
}

bool LikePattern::Matches(const char* text) const
{
    if (!m_literal.empty())
        return ContainsLiteral(text, std::strlen(text));
    return Compare(reinterpret_cast<const unsigned char*>(m_pattern.c_str()),
                   reinterpret_cast<const unsigned char*>(text),
                   Wildcards(m_escape)) == Match::Yes;
}

// Sixteen places are tested at once, and the last block overlaps the one
// before it rather than leave a remainder. The literal holds no NUL, so a
// match never reaches past the text's first NUL, where SQLite ends the text.
bool LikePattern::ContainsLiteral(const char* text, size_t length) const
{
    if (length < m_literal.size())
        return false;
    const size_t places = length - m_literal.size() + 1;
    if (places < BlockBytes) {
        for (size_t start = 0; start < places; ++start) {
            if (LiteralAt(text + start))
                return true;
        }
        return false;
    }
    const size_t lastBlock = places - BlockBytes;
    for (size_t start = 0;; start += BlockBytes) {
        start = std::min(start, lastBlock);
        const char* block = text + start;
        // A place is looked at closer only where both anchors stand at their
        // offsets from it, which in a verse is rare even for common letters.
        const BlockMarks marks = m_anchors[0].Places(block) & m_anchors[1].Places(block);
        if (AnyMarked(marks) && MarkedPlaceHoldsLiteral(block, marks))
            return true;
        if (start == lastBlock)
            return false;
    }
}

bool LikePattern::MarkedPlaceHoldsLiteral(const char* block, BlockMarks marks) const
{
    for (size_t i = 0; i < BlockBytes; ++i) {
        if (marks[i] && LiteralAt(block + i))
            return true;
    }
    return false;
}

bool LikePattern::AnyMarked(BlockMarks marks)
{
    uint64_t halves[2] = {};
    std::memcpy(halves, &marks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

bool LikePattern::LiteralAt(const char* place) const
{
    for (size_t i = 0; i < m_literal.size(); ++i) {
        if (FoldAscii(static_cast<unsigned char>(place[i])) !=
            static_cast<unsigned char>(m_literal[i]))
            return false;
    }
    return true;
}

void UseFastLike(sqlite3* connection)
{
    for (const int argumentCount : {2, 3})
        sqlite3_create_function(connection, "like", argumentCount,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Like, nullptr,
                                nullptr);
}
