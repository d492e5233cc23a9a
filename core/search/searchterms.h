#pragma once

#include "core/search/searchlists.h"

#include <QString>

// The typed search text as a list of words. Only U+0020 separates words, so
// tabs and punctuation stay inside them, and case is kept. At most the first
// SearchTermList::Capacity fields are looked at, empty ones (from leading,
// trailing or doubled spaces) included; the rest of the text is ignored
// without notice. The list is emptied first, so a text of spaces only
// leaves it empty.
void SplitSearchWords(const QString& text, SearchTermList& terms);

// Joins the words with single spaces into one entry, the phrase.
void JoinSearchWordsIntoPhrase(SearchTermList& terms);
