#pragma once

#include "core/style/stylesheet.h"
#include "core/chapter/chaptertext.h"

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
};

// Marks the active verse in the style sheet's colours: the background
// HighLight, the label ActiveVerse, the search words SearchHighLight. Gives
// the position to bring into view: behind the last mark made, or the start
// when none was.
qint32 MarkActiveVerse(ChapterText& chapter, const ActiveVerseMarks& marks,
                       const StyleSheet& style);

// Gives the verse's label the colour; false when the verse has none.
bool ColourLabel(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour);

// Sets bold in the colour every occurrence of every term inside the verse,
// label included, ignoring case; occurrences of one term do not overlap. A
// phrase that does not occur as it stands (a Strong's number between its
// words) has each of its words marked instead. Gives the end of the last
// mark made.
std::optional<qint32> MarkSearchTerms(ChapterText& chapter, const ChapterVerse& verse,
                                      std::span<const QString> terms, ColourValue colour);
