#pragma once

#include "core/search/bookrange.h"
#include "core/search/searchlists.h"

#include <QString>

// The three ways the words of a search combine, numbered as the radio group
// of the Search page.
enum SearchMode : qint32 {
    SearchModeEveryWord = 0,
    SearchModeAnyWords = 1,
    SearchModePhrase = 2,
};

// The statement that lists the Bible rows (all columns of BibleTable, Code
// first) within the bounds whose search words match, in canonical order.
// The words are matched through LIKE against SearchText.Words, which holds
// what a reader sees of each verse with punctuation turned into blanks, so
// "the lord said" is found across the Strong's numbers of the stored text.
//
// Each word becomes the pattern "%@word@%"; then every "@" of the pattern,
// typed ones included, is removed (partial match: the word may stand inside
// a longer one) or becomes a blank (whole word). The typed text is matched
// as it stands: its "%", "_" and "\" are escaped, and every LIKE names "\"
// as its ESCAPE character, so that a typed "%%%" does not list every verse.
// The typed text enters the statement only inside single-quoted literals
// with every apostrophe doubled, so it cannot change the statement's
// structure.
//
// Words are compared without regard to accents (searchfolding.h): a word
// that folding changes beyond ASCII case is looked for folded or as typed,
// the two LIKEs joined by OR, so that modules of either format answer. A
// word of ASCII letters is matched exactly as it always was.
//
// Every word: one LIKE per word joined by AND. Any words: the LIKEs joined by
// OR inside one parenthesis. Phrase: one LIKE, the words joined by single
// blanks. `terms` must hold at least one word (std::invalid_argument
// otherwise).
[[nodiscard]] QString ComposeSearchQuery(const SearchTermList& terms, SearchMode mode,
                                         bool partialMatch, VerseCodeBounds bounds);
