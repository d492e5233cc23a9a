/*
 * Maps the name of an RTF control word to what the reader does with it. The names are listed in a
 * readable table, from which a second table of integer keys is built and sorted at compile time. A
 * lookup packs the wanted name into a key the same way and finds it by binary search, so it
 * allocates nothing and compares no strings.
 */
#include "core/text/rtfcontrolwords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A name of up to ten ASCII letters as one number, six bits a letter, none of
// them zero, so that the lookup compares integers. Longer names, which no
// known word has, give 0, which is no word's key.
constexpr quint64 NameKey(std::u16string_view name)
{
    // Ten letters fill 60 of the 64 bits; an eleventh would push the first one out and let
    // different names share a key.
    if (name.size() > 10)
        return 0;
    quint64 key = 0;
    // Capitals become 1 to 26 and small letters 27 to 52, so case matters: "ul" is 47 * 64 + 38 =
    // 3046, "UL" another key. Only ASCII letters may come in, since other characters would not fit
    // the six bits.
    for (const char16_t letter : name)
        key = key << 6 | (letter >= u'a' ? letter - u'a' + 27 : letter - u'A' + 1);
    return key;
}

struct NamedWord {
    std::u16string_view name;
    RtfWordEntry entry;
};

constexpr NamedWord Character(std::u16string_view name, char16_t character)
{
    return {name, {RtfWord::Character, character}};
}

constexpr NamedWord Word(std::u16string_view name, RtfWord word)
{
    return {name, {word, 0}};
}

// The order here is free, as KeyedWords sorts by key. A new name needs ten letters or fewer, the
// length of "stylesheet".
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

// Keys of the words above in ascending order, with their entries.
constexpr auto KeyedWords = [] {
    std::array<std::pair<quint64, RtfWordEntry>, Words.size()> keyed{};
    for (std::size_t i = 0; i < Words.size(); ++i)
        keyed[i] = {NameKey(Words[i].name), Words[i].entry};
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return keyed;
}();

// Sorting puts equal keys side by side, so comparing neighbours finds every duplicate. A single
// name that is too long would pass with key 0 and then match every other long name.
static_assert(std::adjacent_find(KeyedWords.begin(), KeyedWords.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }) ==
                  KeyedWords.end(),
              "every name has a key of its own");

} // namespace

RtfWordEntry LookUpRtfWord(QStringView name)
{
    const quint64 key = NameKey(std::u16string_view(name.utf16(), name.size()));
    const auto found =
        std::lower_bound(KeyedWords.begin(), KeyedWords.end(), key,
                         [](const auto& word, quint64 wanted) { return word.first < wanted; });
    // The search gives the first key not below the wanted one, which may belong to another word,
    // hence the comparison. An empty or overlong name has key 0, lands on the first entry and
    // comes out as Unknown.
    return found != KeyedWords.end() && found->first == key ? found->second : RtfWordEntry{};
}
