#pragma once

#include "core/style/stylesheet.h"
#include "core/chapter/chaptertext.h"
#include "core/search/strongsnumber.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include <optional>

// A reader's highlight among the chapter's verses: the whole verse, or
// words firstWord..lastWord of it as VerseWords counts them (versewords.h).
struct HighlightMark {
    quint32 verseCode = 0;
    // One of the scheme's highlights (ColourSet::highlights), counted from 1
    // as the study file numbers its colours.
    qint32 colour = 1;
    qint32 firstWord = 0; // 0: the whole verse
    qint32 lastWord = 0;

    [[nodiscard]] bool WholeVerse() const { return firstWord == 0; }
};

// The reader's highlights of a chapter, for what leaves the screen (a copy,
// printed pages); an empty function stands for none.
using HighlightsOfChapter = std::function<QList<HighlightMark>(qint32 book, qint32 chapter)>;

// What a chapter is shown with: gathered by the reading session from its
// mark sources each time a chapter is shown, and applied here.
struct ChapterMarks {
    // Its label always gets the active colour; its background only when
    // asked for (not when the chapter was chosen in the book tree).
    quint32 activeVerse = 0;
    bool activeBackground = false;
    // Marked inside the active verse: the words searched for, and the words
    // that carry the Strong's numbers searched for.
    QStringList searchTerms;
    QList<StrongsNumber> strongsNumbers;
    // The reader's bookmarks, notes and highlights among the chapter's verses.
    QList<quint32> bookmarked;
    QList<quint32> noted;
    // In the order they are laid on: a later one covers an earlier.
    QList<HighlightMark> highlights;
};

// Marks the chapter in the style sheet's colours: the active verse's
// background highlight, its label activeVerse, the search words and the
// words of the Strong's numbers (taggedwords.h; a number only in the books
// of its lexicon) searchHighlight. Gives the position to bring into view:
// behind the last mark made, or the start when none was. A bookmarked
// verse's label is bold and underlined in searchHighlight (MarkBookmark),
// in the active colour when it is the active verse. A verse with a note has
// its label italic and overlined (MarkNote). Highlights are laid over the
// active verse's background in the scheme's highlight colours
// (MarkHighlight).
qint32 MarkChapter(ChapterText& chapter, const ChapterMarks& marks, const StyleSheet& style);

// Gives the verse's label the colour; false when the verse has none.
bool ColourLabel(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour);

// Sets the verse's label bold and underlined in the colour: a mark that
// changes no character of the text, so positions and copies stay as the
// module has them. False when the verse has no label.
bool MarkBookmark(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour);

// Sets the verse's label italic and overlined, a mark that changes no
// character of the text. False when the verse has no label.
bool MarkNote(ChapterText& chapter, const ChapterVerse& verse);

// Gives the highlighted verse, or its highlighted words, the background of
// the mark's colour among `colours` (counted from 1). False when nothing is
// marked: a colour outside them, or words the verse does not have (a word
// range reaching past its last word is cut there).
bool MarkHighlight(ChapterText& chapter, const ChapterVerse& verse, const HighlightMark& mark,
                   const std::array<ColourValue, 5>& colours);

// Lays every highlight on its verse of the chapter, in order (MarkHighlight).
void MarkHighlights(ChapterText& chapter, const QList<HighlightMark>& highlights,
                    const std::array<ColourValue, 5>& colours);

// Sets bold in the colour every occurrence of every term inside the verse,
// label included, ignoring case and accents as the search does
// (searchfolding.h), so the accented words themselves are marked;
// occurrences of one term do not overlap. A
// phrase that does not occur as it stands (a Strong's number between its
// words) has each of its words marked instead. Gives the end of the last
// mark made.
std::optional<qint32> MarkSearchTerms(ChapterText& chapter, const ChapterVerse& verse,
                                      const QStringList& terms, ColourValue colour);

// Sets bold in the colour the words of the verse that carry the number.
// Gives the end of the last mark made.
std::optional<qint32> MarkStrongsWords(ChapterText& chapter, const ChapterVerse& verse,
                                       const StrongsNumber& strongs, ColourValue colour);
