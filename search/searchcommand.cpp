/*
 * Checks the search text and choices, then fills the shared search terms and query from them. The
 * order matters: the terms are split first, joined for a phrase, and only then composed into the
 * query.
 */
#include "search/searchcommand.h"

#include "scripture/readingstate.h"
#include "search/bookrange.h"
#include "search/recentsearches.h"
#include "search/searchterms.h"

bool PrepareSearch(const QString& text, const SearchChoices& choices)
{
    if (text.size() < MinimumSearchTextLength)
        return false;
    // First, so that a bad book index leaves the shared state untouched.
    const VerseCodeBounds bounds = BookRangeBounds(choices.fromBookIndex, choices.toBookIndex);
    AddToRecentSearches(text);
    ReadingState& state = SharedState();
    SplitSearchWords(text, state.searchTerms);
    if (state.searchTerms.count == 0)
        return false;
    // Must precede the composing, which reads the same term list.
    if (choices.mode == SearchModePhrase)
        JoinSearchWordsIntoPhrase(state.searchTerms);
    state.searchQuery =
        ComposeSearchQuery(state.searchTerms, choices.mode, choices.partialMatch, bounds);
    return true;
}
