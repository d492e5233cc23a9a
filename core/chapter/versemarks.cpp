/*
 * Lays marks over a chapter by changing the format of character ranges, never the characters, so
 * the positions of verses and words hold from one mark to the next. MarkChapter sets the order:
 * the active verse's background, the reader's highlights, notes and bookmarks, then the active
 * label, the search terms and the Strong's words. Where two marks set the same property the later
 * one wins; different properties add up. The functions that mark words return where their last
 * mark ended, from which MarkChapter picks the position to show.
 */
#include "core/chapter/versemarks.h"

#include "core/chapter/taggedwords.h"
#include "core/chapter/versewords.h"
#include "core/search/searchfolding.h"

#include <algorithm>

namespace {

void MarkBold(ChapterText& chapter, qint32 start, qint32 end, ColourValue colour)
{
    chapter.Format(start, end, [colour](CharacterFormat& format) {
        format.bold = true;
        format.colour = colour;
    });
}

// The term is found in the folded verse and marked on the characters it
// was folded from.
std::optional<qint32> MarkTerm(ChapterText& chapter, const ChapterVerse& verse,
                               const FoldedText& verseText, const QString& term,
                               ColourValue colour)
{
    std::optional<qint32> lastEnd;
    const QString folded = FoldForSearch(term);
    // An empty term would match at once, and the scan, which steps by the term's length, would
    // never move on.
    if (folded.isEmpty())
        return lastEnd;
    const QList<qsizetype>& origins = verseText.origins;
    // A match at position 0 ends the scan like a miss, as it always has: only
    // the very first verse of a chapter could hold one, and there it is the
    // label.
    for (qsizetype found = verseText.text.indexOf(folded);
         found >= 0 && verse.start + origins[found] > 0;
         found = verseText.text.indexOf(folded, found + folded.size())) {
        const auto start = qint32(verse.start + origins[found]);
        const qsizetype past = found + folded.size();
        // Behind the last folded unit's character, with its combining marks.
        qsizetype endUnit = past;
        // One character can fold to several units that share an origin. A match that ends inside
        // such a group is stretched to its end, so the character is marked whole.
        while (endUnit < verseText.text.size() && origins[endUnit] == origins[past - 1])
            ++endUnit;
        // endUnit may equal the size of the folded text, so origins needs a closing entry there
        // that gives the end of the verse.
        const auto end = qint32(verse.start + origins[endUnit]);
        MarkBold(chapter, start, end, colour);
        lastEnd = end;
    }
    return lastEnd;
}

} // namespace

bool ColourLabel(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour)
{
    if (!verse.HasLabel())
        return false;
    chapter.Format(verse.start, verse.labelEnd,
                   [colour](CharacterFormat& format) { format.colour = colour; });
    return true;
}

std::optional<qint32> MarkSearchTerms(ChapterText& chapter, const ChapterVerse& verse,
                                      const QStringList& terms, ColourValue colour)
{
    // Folded once for all the terms; its origins count from the start of the verse, which is why
    // MarkTerm adds verse.start to them.
    const FoldedText verseText = FoldKeepingPositions(
        QStringView(chapter.Text()).sliced(verse.start, verse.end - verse.start));
    std::optional<qint32> lastEnd;
    const auto mark = [&](const QString& term) {
        // The last term that matched decides, even when an earlier term has a match further on in
        // the verse.
        if (const std::optional<qint32> end = MarkTerm(chapter, verse, verseText, term, colour))
            lastEnd = end;
    };
    for (const QString& term : terms) {
        // The phrase "God created" is not found in "God <430> created", so "God" and "created" are
        // marked one by one.
        if (term.contains(u' ') && !verseText.text.contains(FoldForSearch(term))) {
            for (const QString& word : term.split(u' ', Qt::SkipEmptyParts))
                mark(word);
        } else {
            mark(term);
        }
    }
    return lastEnd;
}

bool MarkBookmark(ChapterText& chapter, const ChapterVerse& verse, ColourValue colour)
{
    if (!verse.HasLabel())
        return false;
    chapter.Format(verse.start, verse.labelEnd, [colour](CharacterFormat& format) {
        format.bold = true;
        format.underline = true;
        format.colour = colour;
    });
    return true;
}

bool MarkNote(ChapterText& chapter, const ChapterVerse& verse)
{
    if (!verse.HasLabel())
        return false;
    chapter.Format(verse.start, verse.labelEnd, [](CharacterFormat& format) {
        format.italic = true;
        format.overline = true;
    });
    return true;
}

bool MarkHighlight(ChapterText& chapter, const ChapterVerse& verse, const HighlightMark& mark,
                   const std::array<ColourValue, 5>& colours)
{
    // Colours below 1 are refused before the cast, which would turn a negative one into a huge
    // index. With five colours, 1 to 5 pass.
    if (mark.colour < 1 || size_t(mark.colour) > colours.size())
        return false;
    qint32 start = verse.start;
    qint32 end = verse.end;
    if (!mark.WholeVerse()) {
        const QList<WordPlace> words = WordPlaces(chapter, verse);
        // In a verse of 10 words, a mark on words 8 to 12 is cut to 8 to 10, and one on 11 to 12
        // is refused because 11 lies past the cut end. A range given backwards, such as 5 to 3,
        // fails the same test, and so does any range in a verse without words.
        const qint32 last = std::min(mark.lastWord, qint32(words.size()));
        if (mark.firstWord < 1 || mark.firstWord > last)
            return false;
        start = words[mark.firstWord - 1].start;
        end = words[last - 1].end;
    }
    const ColourValue colour = colours[size_t(mark.colour) - 1];
    chapter.Format(start, end, [colour](CharacterFormat& format) { format.background = colour; });
    return true;
}

void MarkHighlights(ChapterText& chapter, const QList<HighlightMark>& highlights,
                    const std::array<ColourValue, 5>& colours)
{
    for (const HighlightMark& highlight : highlights) {
        if (const ChapterVerse* verse = chapter.FindVerse(highlight.verseCode))
            MarkHighlight(chapter, *verse, highlight, colours);
    }
}

namespace {

// What the reader keeps of their own, laid over the active verse's
// background so that the colour chosen shows on the verse being read.
void MarkStudy(ChapterText& chapter, const ChapterMarks& marks, const StyleSheet& style)
{
    MarkHighlights(chapter, marks.highlights, ColoursOf(style.scheme).highlights);
    for (const quint32 code : marks.noted) {
        if (const ChapterVerse* noted = chapter.FindVerse(code))
            MarkNote(chapter, *noted);
    }
    // A verse both noted and bookmarked shows both on its label: one sets italic and overline, the
    // other bold, underline and colour.
    for (const quint32 code : marks.bookmarked) {
        if (const ChapterVerse* bookmarked = chapter.FindVerse(code))
            MarkBookmark(chapter, *bookmarked, style.searchHighlight);
    }
}

} // namespace

qint32 MarkChapter(ChapterText& chapter, const ChapterMarks& marks, const StyleSheet& style)
{
    const ChapterVerse* found = chapter.FindVerse(marks.activeVerse);
    if (found != nullptr && marks.activeBackground) {
        chapter.Format(found->start, found->end,
                       [&style](CharacterFormat& format) { format.background = style.highlight; });
    }
    // The study marks are laid even when the active verse is not in this chapter; just the marks
    // inside that verse are then left out.
    MarkStudy(chapter, marks, style);
    if (found == nullptr)
        return 0;
    const ChapterVerse verse = *found;
    // Each later step that marks something replaces this position: the label's end, then the last
    // search term, then the last Strong's word. The verse's end stays only when the background was
    // asked for and nothing else was marked.
    qint32 inView = marks.activeBackground ? verse.end : 0;
    // Comes after the bookmarks, so the active colour replaces theirs on this label while the bold
    // and underline remain.
    if (ColourLabel(chapter, verse, style.activeVerse))
        inView = verse.labelEnd;
    if (const auto lastMark =
            MarkSearchTerms(chapter, verse, marks.searchTerms, style.searchHighlight))
        inView = *lastMark;
    for (const StrongsNumber& strongs : marks.strongsNumbers) {
        if (const auto lastMark =
                MarkStrongsWords(chapter, verse, strongs, style.searchHighlight))
            inView = *lastMark;
    }
    return inView;
}

std::optional<qint32> MarkStrongsWords(ChapterText& chapter, const ChapterVerse& verse,
                                       const StrongsNumber& strongs, ColourValue colour)
{
    const VerseCodeBounds verseOnly{verse.code, verse.code};
    const VerseCodeBounds tagged = StrongsBounds(strongs, verseOnly);
    // Bounds narrowed to this one verse come out crossed when the number does not apply to its
    // book, and nothing is marked.
    if (tagged.lower > tagged.upper)
        return std::nullopt;
    std::optional<qint32> lastEnd;
    // The search starts behind the label, so the label cannot be taken for words of the first
    // number. For 7225 in "In the beginning <7225> God <430>", "In the beginning" turns bold and
    // the number itself keeps its format.
    for (const TaggedWords& words :
         FindTaggedWords(chapter.Text(), verse.labelEnd, verse.end, strongs.number)) {
        MarkBold(chapter, words.start, words.end, colour);
        lastEnd = words.end;
    }
    return lastEnd;
}
