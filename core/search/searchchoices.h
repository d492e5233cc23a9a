#pragma once

#include "core/scripture/canon.h"
#include "core/search/searchrequest.h"

// What the Search page's controls say, with the page's initial choices.
struct SearchChoices {
    SearchMode mode = SearchMode::EveryWord;
    bool partialMatch = true;
    int fromBookIndex = 0;           // index into the book lists, 0 = Genesis
    int toBookIndex = BookCount - 1; // 65 = Revelation
};

// The minimum length, in UTF-16 units, of a text that is searched.
inline constexpr qsizetype MinimumSearchTextLength = 3;
