#include "core/chapter/versemarks.h"

#include "core/chapter/taggedwords.h"
#include "core/search/searchfolding.h"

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
        while (endUnit < verseText.text.size() && origins[endUnit] == origins[past - 1])
            ++endUnit;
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
    const FoldedText verseText = FoldKeepingPositions(
        QStringView(chapter.Text()).sliced(verse.start, verse.end - verse.start));
    std::optional<qint32> lastEnd;
    const auto mark = [&](const QString& term) {
        if (const std::optional<qint32> end = MarkTerm(chapter, verse, verseText, term, colour))
            lastEnd = end;
    };
    for (const QString& term : terms) {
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

qint32 MarkChapter(ChapterText& chapter, const ChapterMarks& marks, const StyleSheet& style)
{
    for (const quint32 code : marks.bookmarked) {
        if (const ChapterVerse* bookmarked = chapter.FindVerse(code))
            MarkBookmark(chapter, *bookmarked, style.searchHighlight);
    }
    const ChapterVerse* found = chapter.FindVerse(marks.activeVerse);
    if (found == nullptr)
        return 0;
    const ChapterVerse verse = *found;
    qint32 inView = 0;
    if (marks.activeBackground) {
        chapter.Format(verse.start, verse.end,
                       [&style](CharacterFormat& format) { format.background = style.highlight; });
        inView = verse.end;
    }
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
    if (tagged.lower > tagged.upper)
        return std::nullopt;
    std::optional<qint32> lastEnd;
    for (const TaggedWords& words :
         FindTaggedWords(chapter.Text(), verse.labelEnd, verse.end, strongs.number)) {
        MarkBold(chapter, words.start, words.end, colour);
        lastEnd = words.end;
    }
    return lastEnd;
}
