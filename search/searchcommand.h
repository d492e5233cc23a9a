#pragma once

#include "scripture/canon.h"
#include "search/searchquery.h"

#include <QString>

// What the Search page's controls say, with the page's initial choices.
struct SearchChoices {
    SearchMode mode = SearchModeEveryWord;
    bool partialMatch = true;
    int fromBookIndex = 0;           // index into the book lists, 0 = Genesis
    int toBookIndex = BookCount - 1; // 65 = Revelation
};

// The minimum length, in UTF-16 units, of a text that is searched.
inline constexpr qsizetype MinimumSearchTextLength = 3;

// The Search command up to the point where the search runs, on the shared
// state: a text shorter than three units changes nothing; any other text
// enters the recent-search list and is split into the search term list. When
// that yields words, the search query is composed and stored (a phrase also
// becomes the single search term) and the result is true: the caller sets
// the command word "Search" and broadcasts. With no word (spaces only) the
// query and the hits stay as they were and the result is false. A book index
// outside 0..65 throws std::out_of_range before anything has changed.
[[nodiscard]] bool PrepareSearch(const QString& text, const SearchChoices& choices);
