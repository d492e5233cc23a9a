#pragma once

#include "core/search/searchrequest.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

// A search of words as the word index (wordindex.h) answers it.
//
// Each form of each word (wordforms.h) becomes needles for the word list,
// from the literal of its LIKE pattern (wordpattern.h): "lord" for a partial
// match, " lord " for a whole word, and the verses of the words that hold it
// are exactly those whose words the pattern matches. A literal with blanks
// inside (a phrase) is one needle for each of its words, with the blanks
// that stand beside that word: "the lord said" becomes "the ", " lord " and
// " said", and a verse holds the phrase when words that hold them stand
// there one after another. Only a literal with two blanks in a row cannot be
// told so, since no verse's words have them: the verses that hold all its
// needles anywhere are then checked against their words.

struct WordFormNeedles {
    std::vector<QByteArray> needles;
    // A verse holds the form when words holding the needles stand in it one
    // after another. Else the verses that hold all of them anywhere include
    // those that hold the form, and others.
    bool exact = true;
};

struct WordIndexQuery {
    // Per word of the request, its forms: a verse answers a word when it
    // answers one of its forms.
    QList<QList<WordFormNeedles>> words;
    bool everyWord = true; // else any word
    // False when the verses found must still be checked against their words.
    bool exact = true;
};

// Nothing for a search the index cannot answer: one of Strong's numbers,
// and one with a word whose pattern has nothing to look for (empty or blanks
// only), is longer than any word of a verse, or holds a character that LIKE
// reads otherwise than UTF-8 holds it (half a surrogate pair, U+FFFD to
// U+FFFF, a NUL). The words of every verse answer those as they always did.
[[nodiscard]] std::optional<WordIndexQuery> PlanWordIndexQuery(const SearchRequest& request);
