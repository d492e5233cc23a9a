/*
 * Turns the name of an RTF control word into an entry that says either which character to insert
 * or which kind of action to take. The names sit in one table that a binary search walks, and the
 * build stops if the table is out of order. Several names may share a meaning, as the underline
 * forms and the skipped destinations do, so a caller needs no knowledge of the separate spellings.
 * A name that is not in the table yields a default entry.
 */
#include "reader/rtfcontrolwords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct NamedWord {
    std::u16string_view name;
    RtfWordEntry entry;
};

// The character travels in the entry itself, so a new typographic word needs only a line in the
// table.
constexpr NamedWord Character(std::u16string_view name, char16_t character) {
    return {name, {RtfWord::Character, character}};
}

// The character is 0 here because the word's kind alone carries the meaning.
constexpr NamedWord Word(std::u16string_view name, RtfWord word) {
    return {name, {word, 0}};
}

// Sorted by name (checked below) for the binary search.
constexpr auto Words = std::to_array<NamedWord>({
    Word(u"b", RtfWord::Bold),
    Word(u"bin", RtfWord::Binary),
    Word(u"blue", RtfWord::Blue),
    Character(u"bullet", u'\u2022'),
    Word(u"cb", RtfWord::BackgroundColour),
    Word(u"cf", RtfWord::TextColour),
    Word(u"colortbl", RtfWord::ColourTable),
    Word(u"dn", RtfWord::Down),
    Character(u"emdash", u'\u2014'),
    Character(u"emspace", u'\u2003'),
    Character(u"endash", u'\u2013'),
    Character(u"enspace", u'\u2002'),
    Word(u"f", RtfWord::Font),
    Word(u"fldinst", RtfWord::IgnoredDestination),
    Word(u"fonttbl", RtfWord::FontTable),
    Word(u"footer", RtfWord::IgnoredDestination),
    Word(u"footerf", RtfWord::IgnoredDestination),
    Word(u"footerl", RtfWord::IgnoredDestination),
    Word(u"footerr", RtfWord::IgnoredDestination),
    Word(u"footnote", RtfWord::IgnoredDestination),
    Word(u"fs", RtfWord::FontSize),
    Word(u"green", RtfWord::Green),
    Word(u"header", RtfWord::IgnoredDestination),
    Word(u"headerf", RtfWord::IgnoredDestination),
    Word(u"headerl", RtfWord::IgnoredDestination),
    Word(u"headerr", RtfWord::IgnoredDestination),
    Word(u"highlight", RtfWord::BackgroundColour),
    Word(u"i", RtfWord::Italic),
    Word(u"info", RtfWord::IgnoredDestination),
    Character(u"ldblquote", u'\u201C'),
    Character(u"line", u'\u2028'),
    Character(u"lquote", u'\u2018'),
    Character(u"ltrmark", u'\u200E'),
    Word(u"nosupersub", RtfWord::NoSuperSub),
    Word(u"object", RtfWord::IgnoredDestination),
    Word(u"par", RtfWord::Paragraph),
    Word(u"pict", RtfWord::IgnoredDestination),
    Word(u"plain", RtfWord::Plain),
    Character(u"rdblquote", u'\u201D'),
    Word(u"red", RtfWord::Red),
    Character(u"rquote", u'\u2019'),
    Character(u"rtlmark", u'\u200F'),
    Word(u"stylesheet", RtfWord::IgnoredDestination),
    Word(u"sub", RtfWord::Subscript),
    Word(u"super", RtfWord::Superscript),
    Character(u"tab", u'\t'),
    Word(u"u", RtfWord::Unicode),
    Word(u"uc", RtfWord::UnicodeSkip),
    Word(u"ul", RtfWord::Underline),
    Word(u"uld", RtfWord::Underline),
    Word(u"uldash", RtfWord::Underline),
    Word(u"uldb", RtfWord::Underline),
    Word(u"ulnone", RtfWord::UnderlineNone),
    Word(u"ulth", RtfWord::Underline),
    Word(u"ulw", RtfWord::Underline),
    Word(u"ulwave", RtfWord::Underline),
    Word(u"up", RtfWord::Up),
    Character(u"zwj", u'\u200D'),
    Character(u"zwnj", u'\u200C'),
});

// The order is by UTF-16 unit, with a prefix before its longer forms: "b", "bin", "blue". An entry
// in the wrong place would make the binary search miss names that are present.
static_assert(std::is_sorted(Words.begin(), Words.end(),
                             [](const NamedWord& a, const NamedWord& b) {
                                 return a.name < b.name;
                             }));

} // namespace

// The comparison is exact and case counts. An empty name lands on "b", differs from it and so is
// not found.
RtfWordEntry LookUpRtfWord(QStringView name) {
    const std::u16string_view key(name.utf16(), name.size());
    // Finds the first name that is not less than the key, which need not be the key: "ulx" passes
    // "ulw" and "ulwave" and lands on "up".
    const auto found = std::lower_bound(
        Words.begin(), Words.end(), key,
        [](const NamedWord& word, std::u16string_view wanted) { return word.name < wanted; });
    // The end test has to come first: "zz" sorts after the last name, "zwnj", and leaves no
    // element to compare.
    return found != Words.end() && found->name == key ? found->entry : RtfWordEntry{};
}
