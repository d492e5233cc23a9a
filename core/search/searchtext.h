#pragma once

#include "core/search/searchchoices.h"
#include "core/search/searchrequest.h"

#include <QString>

#include <optional>

// How the text typed into the search box becomes a search.
//
// Only U+0020 separates words, so tabs and punctuation stay inside them, and
// case is kept. At most the first MaxSearchFields fields are looked at, empty
// ones (from leading, trailing or doubled blanks) included; the rest of the
// text is ignored without notice. A phrase joins its words with single
// blanks into one.
//
// A text that is one Strong's number ("<H430>", "G26": ParseStrongsNumber),
// or whose every word is one, looks for the verses those numbers tag. A text
// that mixes numbers and other words is no search: the reader says so rather
// than look for the numbers as words.
inline constexpr qsizetype MaxSearchFields = 20;

struct SearchTextReading {
    std::optional<SearchRequest> request; // nothing when the text is no search
    QString problem; // why, for the user; empty when there is no word at all
};

// Throws std::out_of_range for a book index outside 0..65 (BookRangeBounds).
[[nodiscard]] SearchTextReading ReadSearchText(const QString& text, const SearchChoices& choices);
// The same reading with every field a word, Strong's numbers too: the
// search of a text that holds no tags, such as a note.
[[nodiscard]] SearchTextReading ReadSearchWords(const QString& text, const SearchChoices& choices);
