#pragma once

#include "core/search/bookrange.h"
#include "core/search/strongsnumber.h"

#include <QList>
#include <QString>
#include <QStringList>

// A search as a value: what to look for, how the words combine and in which
// books. A Bible module answers it (core/modules/biblesearch.h), whichever
// way it stores its words; nothing of how it is answered shows here.

// Numbered as the radio buttons of the Search page.
enum class SearchMode : qint32 {
    EveryWord = 0,
    AnyWords = 1,
    Phrase = 2,
};

struct SearchRequest {
    // As typed, case and accents kept: matching ignores both
    // (searchfolding.h). A phrase is one entry, its words joined by single
    // blanks. Typed "%", "_" and "\" stand for themselves.
    QStringList words;
    // When not empty, the verses these numbers tag are looked for instead of
    // words; the mode combines them as it combines words, a phrase as every
    // number. Each number keeps to the books of its lexicon (StrongsBounds).
    QList<StrongsNumber> strongsNumbers;
    SearchMode mode = SearchMode::EveryWord;
    // A word may stand inside a longer one; otherwise it stands between
    // blanks, punctuation or the ends of the verse.
    bool partialMatch = true;
    VerseCodeBounds bounds;

    friend bool operator==(const SearchRequest&, const SearchRequest&) = default;
};

// The verses a search found, in canonical order. A search lists at most
// SearchHitLimit verses, the first ones in canonical order, and leaves the
// rest unread: the list stays short enough to page through and cheap to
// hold.
inline constexpr qsizetype SearchHitLimit = 15000;
using SearchHits = QList<quint32>;
