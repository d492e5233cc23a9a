#pragma once

#include "core/style/stylesheet.h"
#include "core/chapter/chaptertext.h"
#include "core/search/strongsquery.h"

#include <QString>

#include <optional>
#include <span>

// How the active verse is marked: its label always, its background unless
// the chapter was chosen in the book tree, the search words when it was
// reached from the search hits.
struct ActiveVerseMarks {
    quint32 code = 0;
    bool background = false;
    std::span<const QString> searchTerms; // empty: none marked
    std::optional<StrongsNumber> strongs; // its words marked as the search terms
};

// Marks the active verse in the style sheet's colours: the background
// highlight, the label activeVerse, the search words searchHighlight. Gives
// the position to bring into view: behind the last mark made, or the start
// when none was. A Strong's number marks the words that carry it
// (taggedwords.h), when the verse's book belongs to its lexicon.
qint32 MarkActiveVerse(ChapterText& chapter, const ActiveVerseMarks& marks,
                       const StyleSheet& style);

// Gives the verse's label the colour; false when the verse has none.
bool ColourLabel(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour);

// Sets bold in the colour every occurrence of every term inside the verse,
// label included, ignoring case and accents as the search does
// (searchfolding.h), so the accented words themselves are marked;
// occurrences of one term do not overlap. A
// phrase that does not occur as it stands (a Strong's number between its
// words) has each of its words marked instead. Gives the end of the last
// mark made.
std::optional<qint32> MarkSearchTerms(ChapterText& chapter, const ChapterVerse& verse,
                                      std::span<const QString> terms, ColourValue colour);

// Sets bold in the colour the words of the verse that carry the number.
// Gives the end of the last mark made.
std::optional<qint32> MarkStrongsWords(ChapterText& chapter, const ChapterVerse& verse,
                                       const StrongsNumber& strongs, ColourValue colour);
